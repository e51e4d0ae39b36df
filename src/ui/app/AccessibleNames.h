#pragma once
#include <QObject>

class QApplication;
class QWidget;

namespace ormenta {

// What a screen reader hears: the name and description of every control of
// the program's windows, given here by the controls' object names so that
// the windows themselves stay as they are laid out. A control the table does
// not know keeps Qt's own name and gets its tool tip as description.
//
// Install() also makes Shift+F10 open a control's context menu, as the Menu
// key does, and lets the status bars' panels read their text, or the panel's
// meaning while they are empty. Every window is then read as a window named
// by its title, and every control that takes the focus takes it through its
// focus action (a screen reader's grabFocus), item views included.
class AccessibleNames : public QObject {
  Q_OBJECT

 public:
  // Once, before the windows are created: the accessible interfaces (status
  // panels, windows, focus actions), Shift+F10, and naming each window when
  // it is first shown (windows created later, such as the help window,
  // included).
  static void Install(QApplication& app);

  // Names and describes the window and all the controls it holds now.
  static void Apply(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace ormenta
