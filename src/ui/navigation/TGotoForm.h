#pragma once
#include <QDialog>

#include "ui/app/Navigator.h"
#include "ui/navigation/TGotoFormUi.h"

namespace ormenta {

// The go-to dialog: book, chapter and verse picked from three lists. It
// never blocks the main window and keeps its lists between showings.
class TGotoForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGotoForm(Navigator& navigator, QWidget* parent = nullptr);

  // The widgets, under their design names.
  TGotoFormUi ui;

 public slots:
  void knigaClick();    // a book chosen: its chapters, the first one's verses
  void glavaClick();    // a chapter chosen: its verses
  void GOClick();       // "OK": the reader goes to the place chosen
  void BitBtn2Click();  // "Отмена": the dialog hides

 private:
  // Which handler each widget's events go to.
  void Connect();
  void FormCreate();
  static void Fill(QListWidget* list, int count);

  Navigator& navigator_;
};

}  // namespace ormenta
