#pragma once

class QAction;
class QFrame;
class QMenu;
class QStatusBar;
class QWidget;

namespace ormenta {

class CommentaryPane;

// The material window's widgets under the names the design gives them.
struct TTolkovFormUi {
  QFrame* Panel1 = nullptr;          // the frame round the text
  CommentaryPane* TolR = nullptr;    // the commentary or supplementary text
  QStatusBar* StatusBar1 = nullptr;  // the status bar under it
  QMenu* PopupMenu1 = nullptr;       // the text's context menu
  QAction* N1 = nullptr;             // "Найти текст": the find dialog on this text

  // Builds the widgets above and lays out form with them.
  void SetupUi(QWidget& form);
};

}  // namespace ormenta
