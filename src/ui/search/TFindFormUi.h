#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QPushButton;
class QToolButton;
class QWidget;

namespace ormenta {

class TGBEdit;

// The find dialog's widgets under the names the design gives them.
struct TFindFormUi {
  // ---- the upper panel, always shown ----
  QWidget* P1 = nullptr;      // the upper panel
  TGBEdit* E = nullptr;       // the search field, framed "Искать текст"
  QPushButton* B1 = nullptr;  // "Найти": runs the search
  QPushButton* B2 = nullptr;  // "Отмена": hides the dialog
  QCheckBox* CB1 = nullptr;   // "С учётом регистра": case-sensitive search
  QToolButton* B3 = nullptr;  // ">>": folds the book range out or in

  // ---- the book range, folded out by B3 ----
  QWidget* P2 = nullptr;     // the lower panel
  QGroupBox* GB = nullptr;   // "Интервал поиска"
  QComboBox* Ot_ = nullptr;  // the first book searched ("От")
  QComboBox* Do_ = nullptr;  // the last book searched ("До")

  // ---- checkable items of the search field's context menu ----
  QAction* AllForms = nullptr;  // "Все формы слова": every form of the word
  QAction* YoAsE = nullptr;     // "Не различать е и ё"

  // Builds the widgets above and lays out form with them.
  void SetupUi(QDialog& form);
};

}  // namespace ormenta
