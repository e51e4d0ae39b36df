#pragma once
#include <QDialog>

#include "ui/search/TFindFormUi.h"

namespace ormenta {

struct ReaderState;
class TGBEdit;
class TListForm;
class TTolkovForm;

// The find dialog: a small tool window above the others with the search
// field, the case box and a panel that folds out to choose the books. It is
// only ever shown and hidden; closing it hides it.
class TFindForm : public QDialog {
  Q_OBJECT

 public:
  // mainForm: the main window, whose visibility chooses what B1 searches.
  TFindForm(ReaderState& state, QWidget& mainForm, QWidget* parent = nullptr);
  ~TFindForm() override;

  // The windows created after this one.
  void AttachWindows(TListForm* listForm, TTolkovForm* tolkovForm);

  // Shows the dialog, or brings it to the front when it is already shown.
  void ShowDialog();
  // Height of the whole window as the layout counts it: the client area and
  // a 27-pixel frame (110 folded, 148 with the range panel).
  int WindowHeight() const;

  // The widgets, under their design names.
  TFindFormUi ui;

 public slots:
  void B1Click();     // "Найти": the search runs, the list shows the places
  void B2Click();     // "Отмена": the dialog hides
  void B3Click();     // ">>": the book range folds out or in
  void EMouseMove();  // the mouse over E: the field takes the focus

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Which handler each widget's events go to.
  void Connect();
  void FormCreate();
  void FormShow();
  // Appends the 77 book abbreviations to the list of that name (any case).
  void Content(const QString& name);
  void Find();
  void FindPril();
  void SetWindowHeight(int height);

  ReaderState& state_;
  QWidget& mainForm_;
  TListForm* listForm_ = nullptr;
  TTolkovForm* tolkovForm_ = nullptr;
};

}  // namespace ormenta
