#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtDBus/QDBusMessage>
#include <vector>

namespace ormenta {

// System-wide key combinations through the desktop portal's global
// shortcuts (org.freedesktop.portal.GlobalShortcuts), where a Wayland
// session offers them: the combinations are asked for in one session, and
// the desktop (and its user) decide which keys trigger them.
class PortalHotKeys : public QObject {
  Q_OBJECT

 public:
  explicit PortalHotKeys(QObject* parent = nullptr);
  ~PortalHotKeys() override;

  // Whether the session bus has a portal with global shortcuts; asked once,
  // briefly, so that a missing portal does not hold up the start.
  static bool IsAvailable();

  // `id` names the combination to the desktop; `key` and `modifiers` (Qt
  // codes) are its preferred keys and come back with Activated.
  void Register(const QString& id, int key, Qt::KeyboardModifiers modifiers);
  // Asks for all the registered combinations at once.
  void Bind();
  void UnregisterAll();

 signals:
  void Activated(int key, Qt::KeyboardModifiers modifiers);

 private slots:
  void SessionCreated(uint response, const QVariantMap& results);
  void ShortcutActivated(const QDBusMessage& message);

 private:
  struct Combination {
    QString id;
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  // The path the portal will give the request made with `token`, so that
  // its answer is listened for before the request is made.
  QString RequestPath(const QString& token) const;
  void CloseSession();

  std::vector<Combination> combinations_;
  QString session_;
  QString pendingRequest_;
  int tokens_ = 0;
};

}  // namespace ormenta
