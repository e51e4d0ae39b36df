#pragma once
#include <QObject>
#include <vector>

namespace ormenta {

// Key combinations caught in the program's own windows, where the session
// lets no program take keys for the whole desktop (Wayland): a registered
// combination acts while any window of the program has the focus, before
// the windows' own shortcuts and the focused widget see it, and in any
// keyboard layout (a letter is also known by its key's place).
class WindowHotKeys : public QObject {
  Q_OBJECT

 public:
  explicit WindowHotKeys(QObject* parent = nullptr);
  ~WindowHotKeys() override;

  // `key` a Qt key code, `modifiers` any of Shift, Control, Alt and Meta,
  // matched exactly.
  void Register(int key, Qt::KeyboardModifiers modifiers);
  void UnregisterAll();

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // A registered combination was pressed; key and modifiers as registered.
  void Activated(int key, Qt::KeyboardModifiers modifiers);

 private:
  struct Combination {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  const Combination* Match(const QEvent* event) const;

  std::vector<Combination> combinations_;
};

}  // namespace ormenta
