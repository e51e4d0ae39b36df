#pragma once

class QDialog;
class QListWidget;
class QPushButton;

namespace ormenta {

// The go-to dialog's widgets under the names the design gives them.
struct TGotoFormUi {
  QListWidget* kniga = nullptr;    // the books
  QListWidget* glava = nullptr;    // the chosen book's chapters
  QListWidget* stih = nullptr;     // the chosen chapter's verses
  QPushButton* GO = nullptr;       // "OK": goes to the place chosen
  QPushButton* BitBtn2 = nullptr;  // "Отмена": hides the dialog

  // Builds the widgets above and lays out form with them.
  void SetupUi(QDialog& form);
};

}  // namespace ormenta
