#pragma once
#include <QDialog>

#include "ui/app/Navigator.h"

class QListWidget;
class QPushButton;

namespace ormenta {

// The go-to dialog: book, chapter and verse picked from three lists. It
// never blocks the main window and keeps its lists between showings.
class TGotoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGotoForm(Navigator& navigator, QWidget* parent = nullptr);

  QListWidget* kniga = nullptr;
  QListWidget* glava = nullptr;
  QListWidget* stih = nullptr;
  QPushButton* GO = nullptr;
  QPushButton* BitBtn2 = nullptr;

 public slots:
  void knigaClick();
  void glavaClick();
  void GOClick();
  void BitBtn2Click();

 private:
  void FormCreate();
  static void Fill(QListWidget* list, int count);

  Navigator& navigator_;
};

}  // namespace ormenta
