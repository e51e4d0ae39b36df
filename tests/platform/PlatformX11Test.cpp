// The X11 adapters on a real X server (run by tests/gui/platform_x11.sh in a
// private Xvfb session): the Russian layout switch over keymaps set with
// setxkbmap, and global hot keys pressed with xdotool while another client,
// an xterm, has the focus.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <iterator>
#include <memory>

#include "platform/GlobalHotKeys.h"
#include "platform/KeyboardLayout.h"

// Xlib's macros clash with Qt's names: last.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace ormenta;

namespace {

// True only when the program finishes within 10 s, exits normally and returns 0; a timeout or
// crash counts as failure.
bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// Sends one xdotool key argument such as "ctrl+f" or a keysym name such as "Num_Lock".
bool Key(const QString& keys) {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// A second X client of our own: locks groups, reads the lock indicators and
// holds grabs the way another program would.
class OtherClient {
 public:
  // XOpenDisplay(nullptr) opens the display named by DISPLAY and gives null on failure, which ok()
  // reports to initTestCase.
  OtherClient() : display_(XOpenDisplay(nullptr)) {}
  ~OtherClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }

  // XSync waits until the server has handled the lock, so the next read already sees the new
  // group.
  void LockGroup(unsigned group) {
    XkbLockGroup(display_, XkbUseCoreKbd, group);
    XSync(display_, False);
  }
  unsigned Indicators() {
    // Stays 0 if the request fails.
    unsigned state = 0;
    XkbGetIndicatorState(display_, XkbUseCoreKbd, &state);
    return state;
  }
  // True when this client got the grab: nobody else held it.
  bool Grab(KeySym sym, unsigned modifiers) {
    failed_ = false;
    // The Xlib error handler is a plain function pointer, so the captureless lambda can reach only
    // the static failed_. A key already grabbed elsewhere makes XGrabKey fail with an error that
    // arrives later, so XSync forces it in while this handler is installed.
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
      failed_ = true;
      return 0;
    });
    XGrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_), False,
             GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
    // The previous handler comes back before returning, so errors elsewhere are not swallowed.
    XSetErrorHandler(previous);
    return !failed_;
  }
  // Presses the keys in order and lets them go in reverse, straight by key
  // code: the keyboard group stays as it is (xdotool would switch it).
  void Press(std::initializer_list<KeySym> syms) {
    for (KeySym sym : syms) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), True, CurrentTime);
    for (auto it = std::rbegin(syms); it != std::rend(syms); ++it) {
      XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *it), False, CurrentTime);
    }
    XSync(display_, False);
  }
  void Ungrab(KeySym sym, unsigned modifiers) {
    XUngrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_));
    XSync(display_, False);
  }

 private:
  // Static because the error handler can hold no object; shared by every OtherClient.
  static inline bool failed_ = false;
  Display* display_;
};

// Debug and info messages are ignored; every warning, critical or fatal message is kept for the
// checks at the end of the hot key tests.
QStringList warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(text);
}

}  // namespace

class PlatformX11Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The suite needs the xcb platform and a second connection of its own.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(other_.ok());
  }

  // Groups are zero-based: in "ru,us from the second" group 1 (us) is locked first and the switch
  // must lock 0. The variant ",phonetic" leaves the first layout plain and gives the second one
  // that variant.
  void russianGroupIsLocked_data() {
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<QString>("variants");
    QTest::addColumn<int>("before");  // group locked before the switch
    QTest::addColumn<int>("after");   // -1: no Russian group, the lock stays
    QTest::newRow("us,ru") << QStringLiteral("us,ru") << QString() << 0 << 1;
    QTest::newRow("ru,us from the second") << QStringLiteral("ru,us") << QString() << 1 << 0;
    QTest::newRow("us,de,ru from de") << QStringLiteral("us,de,ru") << QString() << 1 << 2;
    QTest::newRow("ru with a variant") << QStringLiteral("us,ru") << QStringLiteral(",phonetic") << 0 << 1;
    QTest::newRow("us alone") << QStringLiteral("us") << QString() << 0 << -1;
    QTest::newRow("us,de from de") << QStringLiteral("us,de") << QString() << 1 << -1;
  }
  void russianGroupIsLocked() {
    QFETCH(QString, layouts);
    QFETCH(QString, variants);
    QFETCH(int, before);
    QFETCH(int, after);
    QVERIFY(Run(QStringLiteral("setxkbmap"),
                {QStringLiteral("-layout"), layouts, QStringLiteral("-variant"), variants}));
    // The lock is set by the other client, so LockedGroup must read the server's state, not
    // anything the code under test remembered.
    other_.LockGroup(static_cast<unsigned>(before));
    QCOMPARE(KeyboardLayout::LockedGroup(), std::optional<int>(before));
    QCOMPARE(KeyboardLayout::ActivateRussian(), after >= 0);
    // With no Russian group nothing changes, so a fixed wait then a check suffices; otherwise
    // QTRY_COMPARE polls, since the lock takes effect on the server after ActivateRussian returns.
    if (after < 0) {
      QTest::qWait(100);
      QCOMPARE(KeyboardLayout::LockedGroup(), std::optional<int>(before));
    } else {
      QTRY_COMPARE(KeyboardLayout::LockedGroup(), std::optional<int>(after));
    }
  }

  void hotKeysReachTheSignalFromAnotherFocusedClient() {
    QVERIFY(Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}));
    StartXterm();
    // The handler goes in before GlobalHotKeys is made, so warnings from construction and grabbing
    // are caught too.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    // Held by pointer so it can be destroyed mid-test, to show that destruction releases its
    // grabs.
    auto hotKeys = std::make_unique<GlobalHotKeys>();
    QVERIFY(hotKeys->IsAvailable());
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_O, ctrl}, std::pair{Qt::Key_X, ctrlAlt}, std::pair{Qt::Key_F, ctrl},
          std::pair{Qt::Key_G, ctrl}, std::pair{Qt::Key_C, ctrlAlt}}) {
      QVERIFY(hotKeys->Register(key, modifiers));
    }
    QSignalSpy spy(hotKeys.get(), &GlobalHotKeys::Activated);

    // Rows with key 0 must not arrive: an extra Shift or Alt, a bare f, or ctrl+c when only
    // ctrl+alt+c is registered, so the modifiers must match exactly.
    struct Press {
      const char* keys;
      int key;  // 0: must not arrive
      Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {"ctrl+f", Qt::Key_F, ctrl},
        {"ctrl+shift+f", 0, {}},
        {"ctrl+alt+f", 0, {}},
        {"f", 0, {}},
        {"ctrl+o", Qt::Key_O, ctrl},
        {"ctrl+alt+x", Qt::Key_X, ctrlAlt},
        {"ctrl+alt+c", Qt::Key_C, ctrlAlt},
        {"ctrl+c", 0, {}},
        {"ctrl+g", Qt::Key_G, ctrl},
    };
    // Plain, with Num Lock on, with Caps Lock on too, then Num Lock off.
    const unsigned kCapsLed = 1, kNumLed = 2;
    // Toggles build on each other: nothing gives no leds, Num_Lock turns Num on, Caps_Lock adds
    // Caps, the second Num_Lock leaves Caps alone.
    const struct {
      const char* toggle;
      unsigned leds;
    } locks[] = {
        {nullptr, 0}, {"Num_Lock", kNumLed}, {"Caps_Lock", kNumLed | kCapsLed}, {"Num_Lock", kCapsLed}};
    for (const auto& lock : locks) {
      if (lock.toggle != nullptr) QVERIFY(Key(QString::fromLatin1(lock.toggle)));
      // Checked before the presses, so a toggle that failed shows here rather than as missing
      // signals.
      QCOMPARE(other_.Indicators() & (kNumLed | kCapsLed), lock.leds);
      for (const Press& press : presses) {
        const QString what = QStringLiteral("%1 with leds %2").arg(QLatin1String(press.keys)).arg(lock.leds);
        // Cleared before each press, so the counts belong to that press alone.
        spy.clear();
        QVERIFY2(Key(QLatin1String(press.keys)), qPrintable(what));
        if (press.key == 0) {
          // A signal that must not arrive has no event to wait for, so a fixed 150 ms passes
          // before the spy is checked.
          QTest::qWait(150);
          QVERIFY2(spy.isEmpty(), qPrintable(what));
        } else {
          QVERIFY2(spy.wait(3000), qPrintable(what));
          // Exactly one emission per press.
          QCOMPARE(spy.size(), 1);
          QCOMPARE(spy[0][0].toInt(), press.key);
          QCOMPARE(spy[0][1].value<Qt::KeyboardModifiers>(), press.modifiers);
        }
      }
    }
    // From Caps only, this turns Caps Lock off, leaving both locks off.
    QVERIFY(Key(QStringLiteral("Caps_Lock")));

    // The Russian layout on, as the find dialog leaves it.
    QVERIFY(Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us,ru")}));
    QVERIFY(KeyboardLayout::ActivateRussian());
    QTRY_COMPARE(KeyboardLayout::LockedGroup(), std::optional<int>(1));
    spy.clear();
    // With group 1 locked the Russian keysyms are active, yet the grab must still fire for Ctrl+O.
    other_.Press({XK_Control_L, XK_o});
    QVERIFY(spy.wait(3000));
    QCOMPARE(spy[0][0].toInt(), int(Qt::Key_O));
    // Back to the single us layout for the grab checks.
    QVERIFY(Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}));

    // Taken: another client cannot grab them; released: it can.
    QVERIFY(!other_.Grab(XK_f, ControlMask));
    // Unregistering frees the grab, so the other client can take it, and ctrl+f then gives no
    // signal.
    hotKeys->Unregister(Qt::Key_F, ctrl);
    QVERIFY(other_.Grab(XK_f, ControlMask));
    other_.Ungrab(XK_f, ControlMask);
    spy.clear();
    QVERIFY(Key(QStringLiteral("ctrl+f")));
    QTest::qWait(150);
    QVERIFY(spy.isEmpty());

    // Ctrl+G with Mod2 added is also held by the registration, which is why the presses with Num
    // Lock on still arrived; destroying the object frees it and the still registered Ctrl+O.
    QVERIFY(!other_.Grab(XK_g, ControlMask | Mod2Mask));
    hotKeys.reset();
    QVERIFY(other_.Grab(XK_g, ControlMask | Mod2Mask));
    other_.Ungrab(XK_g, ControlMask | Mod2Mask);
    QVERIFY(other_.Grab(XK_o, ControlMask));
    other_.Ungrab(XK_o, ControlMask);

    qInstallMessageHandler(previous);
    // Any collected warning fails the test and is printed.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
  }

  // The other client holds Ctrl+G first: Register must return false without a warning, while
  // Ctrl+F still works and gives the only signal.
  void aCombinationHeldElsewhereIsQuietlyNotOurs() {
    QVERIFY(other_.Grab(XK_g, ControlMask));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    GlobalHotKeys hotKeys;
    QVERIFY(!hotKeys.Register(Qt::Key_G, Qt::ControlModifier));
    QVERIFY(hotKeys.Register(Qt::Key_F, Qt::ControlModifier));
    QSignalSpy spy(&hotKeys, &GlobalHotKeys::Activated);
    QVERIFY(Key(QStringLiteral("ctrl+g")));
    QVERIFY(Key(QStringLiteral("ctrl+f")));
    QVERIFY(spy.wait(3000));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toInt(), int(Qt::Key_F));
    // The wait lets a late signal or warning from ctrl+g arrive before the handler is restored.
    QTest::qWait(100);
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // Released so the grab does not outlive the test.
    other_.Ungrab(XK_g, ControlMask);
  }

  // The xterm is killed, with up to 3 s for it to end.
  void cleanupTestCase() {
    if (xterm_) {
      xterm_->kill();
      xterm_->waitForFinished(3000);
    }
  }

 private:
  // A small window of another client that holds the focus.
  void StartXterm() {
    // A 20x4 window at 10,10; xdotool finds it by its exact title and --sync waits both for the
    // window to appear and for activation to finish.
    xterm_ = std::make_unique<QProcess>();
    xterm_->start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), QStringLiteral("20x4+10+10"),
                                            QStringLiteral("-title"), QStringLiteral("focus-holder")});
    QVERIFY(xterm_->waitForStarted(5000));
    QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                            QStringLiteral("--name"), QStringLiteral("^focus-holder$"),
                                            QStringLiteral("windowactivate"), QStringLiteral("--sync")}));
  }

  // Made with the test object, so its connection is open before initTestCase checks it.
  OtherClient other_;
  std::unique_ptr<QProcess> xterm_;
};

QTEST_MAIN(PlatformX11Test)
#include "PlatformX11Test.moc"
