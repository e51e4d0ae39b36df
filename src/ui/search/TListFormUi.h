#pragma once

class QAction;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QWidget;

namespace ormenta {

// The found-places window's widgets under the names the design gives them.
struct TListFormUi {
  QFrame* Panel1 = nullptr;         // the frame round the list
  QListView* LB = nullptr;          // the found places, one line each
  QLabel* Suggestions = nullptr;    // words offered when nothing was found
  QMenu* ListMenu = nullptr;        // the list's context menu
  QAction* Distribution = nullptr;  // "Распределение по книгам": the chart

  // Builds the widgets above, the list without its model, and lays out
  // form with them.
  void SetupUi(QWidget& form);
};

}  // namespace ormenta
