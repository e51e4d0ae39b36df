#pragma once
#include <QObject>

class QAbstractButton;
class QAction;

namespace ormenta {

struct ReaderState;
class TFindForm;

// The main window's openers of the find dialog: the tool button, the pane's
// menu items "Найти текст" (Ctrl+F) and "Найти слово...".
class SearchCommands : public QObject {
  Q_OBJECT

 public:
  SearchCommands(ReaderState& state, TFindForm& findForm, QObject* parent = nullptr);

  // Connects the main window's components to the handlers below.
  void Connect(QAction* find, QAction* findWord, QAbstractButton* toolButton1);

 public slots:
  void FindClick();         // "Найти текст" (Ctrl+F): the find dialog
  void ToolButton1Click();  // the tool button "Найти текст": as FindClick
  // The word at the caret into the search field, then the dialog.
  void FindWordClick();

 private:
  ReaderState& state_;
  TFindForm& findForm_;
};

}  // namespace ormenta
