/*
 * Collects combinations with Register, then asks the desktop portal for all of them in one
 * session. Bind starts CreateSession without waiting and listens first on the request path that
 * the portal will answer on. SessionCreated takes that answer, keeps the session handle and sends
 * BindShortcuts with every combination registered so far. ShortcutActivated turns the portal's
 * Activated signals for that session back into the registered key and modifiers. Combinations
 * registered after Bind reach the portal only through a later Bind, and UnregisterAll closes the
 * session.
 */
#include "platform/PortalHotKeys.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QKeySequence>
#include <QList>
#include <QMetaObject>

namespace ormenta {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// Time limit in milliseconds for the one blocking call that IsAvailable makes.
constexpr int kAskMs = 1000;

// A shortcut as the portal takes it: (sa{sv}).
struct PortalShortcut {
  QString id;
  QVariantMap properties;
};

// Writes the structure in the portal's (sa{sv}) order: the id first, then its properties.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
  argument.beginStructure();
  argument << shortcut.id << shortcut.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
  argument.beginStructure();
  argument >> shortcut.id >> shortcut.properties;
  argument.endStructure();
  return argument;
}

// The trigger as the desktop portal takes it: "CTRL+ALT+x".
QString Trigger(int key, Qt::KeyboardModifiers modifiers) {
  // Modifiers always come in the order Shift, Ctrl, Alt, Logo; for example Control+Alt with
  // Qt::Key_X gives "CTRL+ALT+" followed by QKeySequence's "X" lowered to "x".
  QString text;
  if (modifiers & Qt::ShiftModifier) text += QStringLiteral("SHIFT+");
  if (modifiers & Qt::ControlModifier) text += QStringLiteral("CTRL+");
  if (modifiers & Qt::AltModifier) text += QStringLiteral("ALT+");
  if (modifiers & Qt::MetaModifier) text += QStringLiteral("LOGO+");
  return text + QKeySequence(key).toString(QKeySequence::PortableText).toLower();
}

}  // namespace
}  // namespace ormenta

// The declaration lets QVariant::fromValue and the D-Bus marshalling below accept the structure.
Q_DECLARE_METATYPE(ormenta::PortalShortcut)

namespace ormenta {

PortalHotKeys::PortalHotKeys(QObject* parent) : QObject(parent) {
  // Both the structure and the list have to be registered before SessionCreated marshals the list
  // of shortcuts.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
  // Listens to Activated from every portal session; ShortcutActivated keeps only the signals for
  // this object's session.
  QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                                        SLOT(ShortcutActivated(QDBusMessage)));
}

PortalHotKeys::~PortalHotKeys() {
  CloseSession();
}

bool PortalHotKeys::IsAvailable() {
  // The static lambda runs once per process, so a portal that appears later is not seen.
  static const bool available = [] {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("version");
    // An error reply or a timeout counts as no portal.
    return bus.call(ask, QDBus::Block, kAskMs).type() == QDBusMessage::ReplyMessage;
  }();
  return available;
}

void PortalHotKeys::Register(const QString& id, int key, Qt::KeyboardModifiers modifiers) {
  // Duplicates are not checked.
  combinations_.push_back({id, key, modifiers});
}

QString PortalHotKeys::RequestPath(const QString& token) const {
  // The unique bus name without its leading colon and with dots as underscores: ":1.42" and token
  // "ormenta1" give ".../request/1_42/ormenta1".
  QString sender = QDBusConnection::sessionBus().baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalHotKeys::Bind() {
  if (combinations_.empty()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Each request gets a new counter value, so each one has its own request path.
  const QString token = QStringLiteral("ormenta%1").arg(++tokens_);
  pendingRequest_ = RequestPath(token);
  // Connected before the call is sent, so a quick Response cannot come before anyone listens.
  bus.connect(kService, pendingRequest_, kRequest, QStringLiteral("Response"), this,
              SLOT(SessionCreated(uint, QVariantMap)));
  QDBusMessage create =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CreateSession"));
  create << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), token}};
  // The method's own reply is ignored; the result arrives as the Response signal connected above.
  bus.asyncCall(create);
}

void PortalHotKeys::SessionCreated(uint response, const QVariantMap& results) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.disconnect(kService, pendingRequest_, kRequest, QStringLiteral("Response"), this,
                 SLOT(SessionCreated(uint, QVariantMap)));
  // A non-zero response means the request was refused or ended; an empty list means UnregisterAll
  // ran while the request was pending.
  if (response != 0 || combinations_.empty()) return;
  session_ = results.value(QStringLiteral("session_handle")).toString();
  if (session_.isEmpty()) return;
  QList<PortalShortcut> shortcuts;
  for (const Combination& c : combinations_) {
    shortcuts.append({c.id,
                      {{QStringLiteral("description"), c.id},
                       {QStringLiteral("preferred_trigger"), Trigger(c.key, c.modifiers)}}});
  }
  QDBusMessage bind =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("BindShortcuts"));
  // Arguments: the session's object path, the shortcut list, an empty parent window identifier,
  // and options with a fresh handle token; no answer to this request is listened for.
  bind << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts) << QString()
       << QVariantMap{{QStringLiteral("handle_token"), QStringLiteral("ormenta%1").arg(++tokens_)}};
  bus.asyncCall(bind);
}

// Activated(o session, s id, t timestamp, a{sv} options).
void PortalHotKeys::ShortcutActivated(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  // Needs at least the session path and the shortcut id.
  if (arguments.size() < 2) return;
  const QString session = arguments[0].value<QDBusObjectPath>().path();
  const QString id = arguments[1].toString();
  // Drops activations when no session is open or when they come from another session.
  if (session.isEmpty() || session != session_) return;
  for (const Combination& c : combinations_) {
    if (c.id != id) continue;
    // From the event loop, as the other kinds of hot key come: the receiver
    // may open windows or end the program.
    QMetaObject::invokeMethod(
        this, [this, key = c.key, modifiers = c.modifiers] { emit Activated(key, modifiers); },
        Qt::QueuedConnection);
  }
}

void PortalHotKeys::CloseSession() {
  // Nothing is open before SessionCreated has stored a handle.
  if (session_.isEmpty()) return;
  QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
      kService, session_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
  // Cleared so that activations still arriving for the closed session are ignored.
  session_.clear();
}

void PortalHotKeys::UnregisterAll() {
  combinations_.clear();
  CloseSession();
}

}  // namespace ormenta
