#pragma once
#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QToolButton;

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

  // Components, named as the layout names them.
  QWidget* P1 = nullptr;
  TGBEdit* E = nullptr;
  QPushButton* B1 = nullptr;
  QPushButton* B2 = nullptr;
  QCheckBox* CB1 = nullptr;
  QToolButton* B3 = nullptr;
  QWidget* P2 = nullptr;
  QGroupBox* GB = nullptr;
  QComboBox* Ot_ = nullptr;
  QComboBox* Do_ = nullptr;
  // Checkable items of the search field's context menu.
  QAction* AllForms = nullptr;
  QAction* YoAsE = nullptr;

 public slots:
  void B1Click();
  void B2Click();
  void B3Click();
  void EMouseMove();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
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
