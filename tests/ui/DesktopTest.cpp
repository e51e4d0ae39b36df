// The tray's minimise command, the tray menu, the help window and the hot
// keys' actions, driven offscreen. The offscreen platform has no tray host,
// so the minimise command takes the task-bar way there; the tray itself is
// tried under Xvfb (tests/gui/desktop.sh).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <memory>

#include "core/ReaderState.h"
#include "core/desktop/HotKeyTable.h"
#include "core/navigation/ChapterSteps.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "ui/app/TMainForm.h"
#include "ui/desktop/HelpWindow.h"
#include "ui/desktop/HotKeys.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/TGotoForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

// Counts the close requests that reach a window.
class CloseCounter : public QObject {
 public:
  // Reset to zero in init after the filter is installed, so close events from setting up are never
  // counted.
  int closes = 0;
  // Returns false so the close event still reaches the window and its close query runs; the filter
  // only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++closes;
    return false;
  }
};

// Reads the help document from the path the build supplies in ORMENTA_HELP_FILE; gives an empty
// string when the file cannot be opened, which the help-document test rejects.
QString ReadHelp() {
  QFile file(QStringLiteral(ORMENTA_HELP_FILE));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Each test starts with no Ormenta.hlp in the working directory: the missing-help test relies
    // on this, and the help-window test copies the file in itself.
    QFile::remove(QStringLiteral("Ormenta.hlp"));
    windows_.Create();
    state_ = windows_.state.get();
    form_ = &windows_.windows->Main();
    list_ = &windows_.windows->List();
    find_ = &windows_.windows->Find();
    goto_ = &windows_.windows->Goto();
    tolkov_ = &windows_.windows->Tolkov();
    // Shown maximised so the restore half of the minimise command can be checked to bring back the
    // maximised state.
    form_->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // The tray and hot keys are found as children of the main form; the test stops here if either
    // is absent.
    tray_ = form_->findChild<TrayIcon*>();
    hotKeys_ = form_->findChild<HotKeys*>();
    QVERIFY(tray_ != nullptr && hotKeys_ != nullptr);
    form_->installEventFilter(&closes_);
    closes_.closes = 0;
  }
  void cleanup() { windows_.Destroy(); }

  // The windows in the order the minimise command walks them.
  void minimiseCommandTakesTheOpenToolWindowsAlong_data() {
    QTest::addColumn<QList<bool>>("open");  // list, find, go-to, commentary
    QTest::newRow("find and commentary") << QList<bool>{false, true, false, true};
    QTest::newRow("none") << QList<bool>{false, false, false, false};
    QTest::newRow("all four") << QList<bool>{true, true, true, true};
    QTest::newRow("the list alone") << QList<bool>{true, false, false, false};
  }
  void minimiseCommandTakesTheOpenToolWindowsAlong() {
    QFETCH(QList<bool>, open);
    const QList<QWidget*> windows = Windows();
    // Visibility is set directly before the command, so the command itself must note which tool
    // windows were open.
    for (int i = 0; i < 4; ++i) windows[i]->setVisible(open[i]);

    // First trigger: the main form is minimised and all four tool windows are hidden, whichever
    // were open.
    N1()->trigger();
    QVERIFY(!tray_->MainFormShown());
    QVERIFY(form_->isMinimized());  // no tray host: the task bar keeps it
    for (QWidget* w : windows) QVERIFY(!w->isVisible());

    // Second trigger restores: each tool window returns only if it was open, e.g. the "the list
    // alone" row brings back the list and leaves the other three hidden, and all four carry the
    // stays-on-top flag.
    N1()->trigger();
    QVERIFY(tray_->MainFormShown());
    QVERIFY(form_->isMaximized());
    for (int i = 0; i < 4; ++i) QCOMPARE(windows[i]->isVisible(), open[i]);
    for (QWidget* w : windows) QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
  }

  // After one full round, closing the commentary must change what the next round restores: find
  // returns, the commentary does not.
  void aWindowClosedInBetweenStaysClosed() {
    find_->show();
    tolkov_->show();
    N1()->trigger();
    N1()->trigger();
    tolkov_->close();
    N1()->trigger();
    N1()->trigger();
    QVERIFY(find_->isVisible());
    QVERIFY(!tolkov_->isVisible());
  }

  void toolWindowsComeBackWhereTheyWere() {
    // A set geometry, and a wait for exposure, so the rectangle compared is the one the platform
    // placed; a minimise and restore round must leave it unchanged.
    find_->setGeometry(300, 200, 240, 90);
    find_->show();
    QVERIFY(QTest::qWaitForWindowExposed(find_));
    const QRect before = find_->geometry();
    N1()->trigger();
    N1()->trigger();
    QCOMPARE(find_->geometry(), before);
  }

  // The title bar's minimise button reaches the same command.
  void windowManagersMinimiseHidesTheToolWindows() {
    find_->show();
    // Sets the window state directly, as a window manager would, instead of using the tray
    // command; QTRY_VERIFY waits because the reaction can arrive through the event loop.
    form_->setWindowState(form_->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(!find_->isVisible());
    QVERIFY(!tray_->MainFormShown());
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    QTRY_VERIFY(find_->isVisible());
    QVERIFY(tray_->MainFormShown());
  }

  void trayMenuNamesWhatItsFirstItemWillDo() {
    // aboutToShow is emitted by hand since offscreen the menu is never popped; the first item's
    // label is set on each showing from the current state, and it alternates as MinimiseCommand
    // hides and shows the form.
    emit form_->ui.PopupMenu3->aboutToShow();
    QCOMPARE(N1()->text(), QStringLiteral("Свернуть"));
    tray_->MinimiseCommand();
    emit form_->ui.PopupMenu3->aboutToShow();
    QCOMPARE(N1()->text(), QStringLiteral("Развернуть"));
    tray_->MinimiseCommand();
    emit form_->ui.PopupMenu3->aboutToShow();
    QCOMPARE(N1()->text(), QStringLiteral("Свернуть"));
  }

  void trayIconHasItsHintAndMenu() {
    // The tray icon object exists and holds its hint, menu and picture even where the platform has
    // no tray host.
    QCOMPARE(tray_->RxTrayIcon1()->toolTip(), QStringLiteral("Ормента 1.4"));
    QCOMPARE(tray_->RxTrayIcon1()->contextMenu(), form_->ui.PopupMenu3);
    QVERIFY(!tray_->RxTrayIcon1()->icon().isNull());
    QStringList shortcuts;
    // Shortcut texts are taken in menu order, and comparing whole lists checks the count too: five
    // items, with only the first and the last carrying a shortcut.
    for (QAction* a : form_->ui.PopupMenu3->actions()) shortcuts << a->shortcut().toString();
    QCOMPARE(shortcuts, QStringList({QStringLiteral("Ctrl+O"), QString(), QString(), QString(),
                                     QStringLiteral("Ctrl+Alt+X")}));
  }

  // Every way out runs the close query once, also while hidden.
  void everyWayOutClosesOnce_data() {
    // way names the route: a button's object name, a tray item's name, or the words hotkey and
    // close.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("hiddenFirst");
    QTest::newRow("exit button") << QStringLiteral("ToolButton5") << false;
    QTest::newRow("tray menu Выйти") << QStringLiteral("N2") << false;
    QTest::newRow("tray menu Выйти while hidden") << QStringLiteral("N2") << true;
    QTest::newRow("Ctrl+Alt+X") << QStringLiteral("hotkey") << false;
    QTest::newRow("close box") << QStringLiteral("close") << false;
  }
  void everyWayOutClosesOnce() {
    QFETCH(QString, way);
    QFETCH(bool, hiddenFirst);
    // When hiddenFirst is set, the form is minimised to the tray first, so the exit item must
    // still run the close query exactly once.
    if (hiddenFirst) tray_->MinimiseCommand();
    if (way == QLatin1String("ToolButton5")) form_->ui.ToolButton5->click();
    if (way == QLatin1String("N2")) Item("N2")->trigger();
    if (way == QLatin1String("hotkey")) hotKeys_->WMHotKey(kHotKeyControl | kHotKeyAlt, 'X');
    if (way == QLatin1String("close")) form_->close();
    // The short wait lets a deferred second close arrive before the count is compared.
    QTest::qWait(50);
    QCOMPARE(closes_.closes, 1);
    QVERIFY(!form_->isVisible());
  }

  // The hot-key message's actions, as the X grab delivers them.
  void hotKeysActOnlyWhereTheyApply() {
    // These are hot-key modifier masks built from the kHotKey constants, not Qt modifiers;
    // WMHotKey takes a mask and an uppercase letter.
    constexpr uint16_t kCtrl = kHotKeyControl, kCtrlAlt = kHotKeyControl | kHotKeyAlt;
    // Adding Shift makes an unassigned combination, so the find window stays closed.
    hotKeys_->WMHotKey(kCtrl | kHotKeyShift, 'F');
    QVERIFY(!find_->isVisible());
    hotKeys_->WMHotKey(kCtrl, 'F');
    QVERIFY(find_->isVisible());
    find_->hide();
    hotKeys_->WMHotKey(kCtrl, 'G');
    QVERIFY(goto_->isVisible());
    goto_->hide();

    // Ctrl+O is the minimise command; while the form is hidden, the combinations that follow must
    // open nothing and close nothing.
    hotKeys_->WMHotKey(kCtrl, 'O');
    QVERIFY(!tray_->MainFormShown());
    // Hidden: only Ctrl+O acts.
    hotKeys_->WMHotKey(kCtrl, 'F');
    hotKeys_->WMHotKey(kCtrl, 'G');
    hotKeys_->WMHotKey(kCtrlAlt, 'X');
    QVERIFY(!find_->isVisible());
    QVERIFY(!goto_->isVisible());
    QCOMPARE(closes_.closes, 0);
    // The second Ctrl+O restores the form; find was hidden before minimising, so it stays hidden.
    hotKeys_->WMHotKey(kCtrl, 'O');
    QVERIFY(tray_->MainFormShown());
    QVERIFY(!find_->isVisible());
  }

  // Where keys cannot be taken for the whole desktop: the combinations typed
  // into a window of the reader, by key and, in a Cyrillic layout, by the
  // key's place; the window's own Ctrl+F item must not fire as well.
  void hotKeysInsideTheWindowsWhereTheyCannotBeGlobal_data() {
    // A scanCode of 0 means a plain key click; otherwise a hand-made event carries that native
    // scan code. shown says whether the main form is visible, and action is the expected
    // HotKeyAction, or kNone for no signal.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("action");
    const int ctrl = Qt::ControlModifier, ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const auto none = static_cast<int>(HotKeyAction::kNone);
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << 0u << true
                            << static_cast<int>(HotKeyAction::kFindClick);
    // The key code here is not Qt::Key_F, yet the expected action is still kFindClick, so this row
    // is recognised only through its scan code.
    QTest::newRow("Ctrl+F, Russian layout")
        << 0x0410 << ctrl << 41u << true << static_cast<int>(HotKeyAction::kFindClick);
    QTest::newRow("Ctrl+Shift+F") << int(Qt::Key_F) << (ctrl | int(Qt::ShiftModifier)) << 0u << true << none;
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << ctrl << 0u << true
                            << static_cast<int>(HotKeyAction::kShowGoto);
    QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C) << ctrlAlt << 0u << true
                                << static_cast<int>(HotKeyAction::kCopyVerse);
    QTest::newRow("Ctrl+Alt+X") << int(Qt::Key_X) << ctrlAlt << 0u << true
                                << static_cast<int>(HotKeyAction::kCloseMainWindow);
    QTest::newRow("Ctrl+O hidden") << int(Qt::Key_O) << ctrl << 0u << false
                                   << static_cast<int>(HotKeyAction::kMinimiseCommand);
    QTest::newRow("Ctrl+F hidden") << int(Qt::Key_F) << ctrl << 0u << false << none;
    QTest::newRow("Ctrl+Alt+X hidden") << int(Qt::Key_X) << ctrlAlt << 0u << false << none;
  }
  void hotKeysInsideTheWindowsWhereTheyCannotBeGlobal() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(bool, shown);
    QFETCH(int, action);
    // A second HotKeys object limited to the windows; OnlyInside confirms it listens inside the
    // reader's windows instead of grabbing keys desktop-wide.
    HotKeys keys(*tray_, nullptr, HotKeys::Reach::kWindows);
    QVERIFY(keys.OnlyInside());
    keys.RegisterHotKeys();
    QList<int> actions;
    // Every activated signal is recorded, so a key that fired twice would show as two entries.
    connect(&keys, &HotKeys::activated, this, [&](HotKeyAction a) { actions << static_cast<int>(a); });
    int findItem = 0;
    // Counts the form's own Find item, to show that a key taken as a hot key does not also trigger
    // it.
    connect(form_->ui.Find, &QAction::triggered, this, [&] { ++findItem; });
    // For hidden rows the minimise command hides the form first; the key is still sent to the
    // reader pane.
    if (!shown) N1()->trigger();
    QCOMPARE(tray_->MainFormShown(), shown);

    const auto press = [&] {
      const auto mods = static_cast<Qt::KeyboardModifiers>(modifiers);
      if (scanCode == 0) {
        QTest::keyClick(form_->ui.r, static_cast<Qt::Key>(key), mods);
      } else {
        // Built by hand because QTest::keyClick cannot set a native scan code.
        QKeyEvent event(QEvent::KeyPress, key, mods, scanCode, 0, 0, QStringLiteral("а"));
        QCoreApplication::sendEvent(form_->ui.r, &event);
      }
      // Lets any queued handling run before the recorded actions are compared.
      QCoreApplication::processEvents();
    };
    press();
    QCOMPARE(actions, action == static_cast<int>(HotKeyAction::kNone) ? QList<int>{} : QList<int>{action});
    if (key == Qt::Key_F && modifiers == Qt::ControlModifier) QCOMPARE(findItem, 0);

    // Switched off, the keys are the windows' own again.
    keys.ReleaseHotKeys();
    // After ReleaseHotKeys the same press must produce no activation at all.
    actions.clear();
    press();
    QVERIFY(actions.isEmpty());
    // Only the shown, plain Ctrl+F row now expects the window's own Find item to fire, exactly
    // once.
    if (shown && key == Qt::Key_F && modifiers == Qt::ControlModifier && scanCode == 0) QCOMPARE(findItem, 1);
  }

  void ctrlAltCCopiesTheVerseOnlyOnAVerse() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // The caret is put on the title line and ShowPlace updates the current place, which Ctrl+Alt+C
    // reads; an unchanged clipboard shows nothing was copied off a verse.
    form_->ui.r->SetSelection(0, 0);  // the first book's title line
    form_->ShowPlace();               // as a caret move does
    hotKeys_->WMHotKey(kHotKeyControl | kHotKeyAlt, 'C');
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    // LocateJump finds book 1, chapter 1, verse 3 in the real text; the caret goes five characters
    // past p2, and the copy must start with the reference prefix.
    const auto verse = LocateJump(testing::RealText(), ChapterTarget(1, 1, 3));
    QVERIFY(verse.has_value());
    form_->ui.r->SetSelection(verse->p2 + 5, verse->p2 + 5);
    form_->ShowPlace();
    hotKeys_->WMHotKey(kHotKeyControl | kHotKeyAlt, 'C');
    QVERIFY2(clipboard->text().startsWith(QStringLiteral("[Быт.1:3] ")), qPrintable(clipboard->text()));

    // Hidden in the tray, the combination does nothing.
    clipboard->setText(QStringLiteral("before"));
    // Once minimised to the tray, the same combination leaves the clipboard as set just before.
    tray_->MinimiseCommand();
    hotKeys_->WMHotKey(kHotKeyControl | kHotKeyAlt, 'C');
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
  }

  void helpWithoutItsFileSaysSo() {
    find_->show();
    // TestAnswers records the texts of the messages the dialogs would show, and Texts() reads them
    // back.
    Dialogs::TestAnswers answers;
    // Three routes to help: the tool button, tray item N4 and the About action. Without the file,
    // each gives the same message, no help window is made, and the other windows stay as they
    // were.
    form_->ui.ToolButton3->click();
    Item("N4")->trigger();
    form_->ui.About->trigger();
    const QString message = QStringLiteral("Не удается обнаружить файл помощи Ormenta.hlp");
    QCOMPARE(answers.Texts(), QStringList({message, message, message}));
    QVERIFY(HelpWindow::Current() == nullptr);
    QVERIFY(find_->isVisible());
    QVERIFY(tray_->MainFormShown());
  }

  void helpOpensInItsWindowWithoutTheFocus() {
    // Copies the document into the working directory under the name the program looks for; init
    // removes it again before the next test.
    QVERIFY(QFile::copy(QStringLiteral(ORMENTA_HELP_FILE), QStringLiteral("Ormenta.hlp")));
    Dialogs::TestAnswers answers;
    form_->ui.ToolButton3->click();
    HelpWindow* help = HelpWindow::Current();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    // WA_ShowWithoutActivating lets the help window appear without taking the focus from the
    // reader.
    QVERIFY(help->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(help->windowTitle(), QStringLiteral("Ормента 1.4 — справка"));
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Клавиши и горячие клавиши")));
    // A second opening uses the same window.
    form_->ui.About->trigger();
    QCOMPARE(HelpWindow::Current(), help);
    // It goes with the main window.
    cleanup();
    QVERIFY(HelpWindow::Current() == nullptr);
    QVERIFY(answers.Texts().isEmpty());
  }

  // Every link of the contents leads to a section of the document, and the
  // credit lines the licences ask for are there.
  void helpDocumentHoldsItsLinksAndCredits() {
    const QString html = ReadHelp();
    QVERIFY(!html.isEmpty());
    QSet<QString> ids;
    // Collects every id value; each in-page href below must name one of them, and at least one
    // link must exist.
    for (const auto& m : QRegularExpression(QStringLiteral("id=\"([^\"]+)\"")).globalMatch(html))
      ids << m.captured(1);
    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
      QVERIFY2(ids.contains(m.captured(1)), qPrintable(m.captured(1)));
      ++links;
    }
    QVERIFY(links > 0);
    const QStringList credits = {
        QStringLiteral("Parallel passages: cross-reference data from OpenBible.info (www.openbible.info), "
                       "licensed under Creative Commons Attribution (CC BY)."),
        QStringLiteral("Bible places: Bible Geocoding Data from OpenBible.info (www.openbible.info/geo), "
                       "licensed under Creative Commons Attribution (CC BY 4.0)."),
        QStringLiteral("Указатель чтений составлен по таблицам библиотеки OrthodoxCalendar "
                       "(© 2024 Владимир Абрамов, лицензия MIT)"),
        QStringLiteral("Permission is hereby granted, free of charge"),
    };
    // simplified folds line breaks and runs of spaces into single spaces, so credits wrapped
    // across lines in the HTML still match the one-line strings.
    const QString flat = html.simplified();
    for (const QString& credit : credits) QVERIFY2(flat.contains(credit), qPrintable(credit));
  }

 private:
  // Same order as the data column of the minimise test: list, find, go-to, commentary.
  QList<QWidget*> Windows() const { return {list_, find_, goto_, tolkov_}; }
  // Looks up a tray menu action by object name; returns nullptr when no action has that name.
  QAction* Item(const char* name) const {
    for (QAction* a : form_->ui.PopupMenu3->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  // The tray menu's first item, which both minimises and restores.
  QAction* N1() const { return Item("N1"); }

  // Declared before windows_, so it is destroyed after the windows it filters, since members are
  // destroyed in reverse order of declaration.
  CloseCounter closes_;
  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* form_ = nullptr;
  TListForm* list_ = nullptr;
  TFindForm* find_ = nullptr;
  TGotoForm* goto_ = nullptr;
  TTolkovForm* tolkov_ = nullptr;
  TrayIcon* tray_ = nullptr;
  HotKeys* hotKeys_ = nullptr;
};

// QTEST_MAIN creates the application and runs the slots in order, with init and cleanup around
// each test.
QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
