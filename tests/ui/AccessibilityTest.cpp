// What a screen reader gets from the program's windows: a name for every
// control, a description for the tool buttons, status panels that read the
// place, context menus and dialog fields that the keyboard reaches.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "core/ReaderState.h"
#include "fixtures/TestWindows.h"
#include "platform/TextPane.h"
#include "ui/app/AccessibleNames.h"
#include "ui/app/TMainForm.h"
#include "ui/desktop/HelpWindow.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/TGotoForm.h"
#include "ui/search/BookChart.h"
#include "ui/search/TChartForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

// Controls a user works with or reads, as opposed to frames and panels.
bool IsControl(const QWidget& w) {
  if (qobject_cast<const QHeaderView*>(&w) != nullptr) return false;
  if (qobject_cast<const QLabel*>(&w) != nullptr) return qobject_cast<QStatusBar*>(w.parentWidget());
  return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
         qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
         qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
         qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QStatusBar*>(&w) ||
         w.inherits("ormenta::TabStrip") || w.inherits("ormenta::TextPane");
}

// The controls of a window, without those of its pop-ups (menus, a list's
// drop-down), which are windows of their own.
QList<QWidget*> Controls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() == &window && IsControl(*w)) controls << w;
  }
  return controls;
}

QString Text(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(kind) : QStringLiteral("<no interface>");
}

QAccessibleActionInterface* Actions(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->actionInterface() : nullptr;
}

// The widget that ends up with the focus when `w` is given it.
QWidget* FocusTarget(QWidget* w) {
  while (w->focusProxy() != nullptr) w = w->focusProxy();
  return w;
}

QString Describe(const QWidget& w) {
  return QStringLiteral("%1 \"%2\" in %3")
      .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), w.window()->objectName());
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    AccessibleNames::Install(*qApp);
    windows_.Create();
    main_ = &windows_.windows->Main();
    find_ = &windows_.windows->Find();
    list_ = &windows_.windows->List();
    goto_ = &windows_.windows->Goto();
    tolkov_ = &windows_.windows->Tolkov();
    main_->resize(1000, 700);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }
  void cleanupTestCase() { windows_.Destroy(); }

  void everyControlHasANameAndToolButtonsADescription() {
    for (QWidget* window : Windows()) {
      const QList<QWidget*> controls = Controls(*window);
      QVERIFY2(!controls.isEmpty(), qPrintable(window->objectName()));
      for (QWidget* w : controls) {
        QVERIFY2(!Text(w, QAccessible::Name).trimmed().isEmpty(), qPrintable(Describe(*w)));
        if (qobject_cast<QToolButton*>(w) != nullptr && w->parentWidget() == main_->ui.ToolBar1) {
          QVERIFY2(!Text(w, QAccessible::Description).isEmpty(), qPrintable(Describe(*w)));
        }
      }
    }
  }

  void namesAndDescriptionsComeFromTheTableAndTheHints() {
    const struct {
      QWidget* window;
      const char* object;
      QString name, description;
    } cases[] = {
        {main_, "ToolButton4", QStringLiteral("Следующая глава"), QStringLiteral("Следующая глава")},
        // A hint on two lines is read as one.
        {main_, "ToolButton8", QStringLiteral("Копировать"),
         QStringLiteral("Копировать выделенный фрагмент в буфер")},
        {main_, "r", QStringLiteral("Текст Библии"), {}},
        {main_, "T", QStringLiteral("Содержание"), {}},
        {find_, "Edit", QStringLiteral("Искать текст"), {}},
        {find_, "B1", QStringLiteral("Найти"), {}},
        {list_, "LB", QStringLiteral("Найденные места"), {}},
        {goto_, "stih", QStringLiteral("Стих"), {}},
        {tolkov_, "TolR", QStringLiteral("Текст материала"), {}},
    };
    for (const auto& c : cases) {
      auto* w = c.window->findChild<QWidget*>(QString::fromLatin1(c.object));
      QVERIFY2(w != nullptr, c.object);
      QCOMPARE(Text(w, QAccessible::Name), c.name);
      if (!c.description.isEmpty()) QCOMPARE(Text(w, QAccessible::Description), c.description);
      QVERIFY2(!Text(w, QAccessible::Description).isEmpty(), c.object);
    }
  }

  // The panels read what they show, or their meaning while empty. (That a
  // jump reports their new names is seen on the accessibility bus, in the
  // gui test: offscreen there is no bridge to send events to.)
  void statusPanelsReadThePlace() {
    main_->JumpToPlace(ChapterTarget(2, 3, 5));
    const QStringList roles = {QStringLiteral("Книга"), QStringLiteral("Глава"), QStringLiteral("Стих"),
                               QStringLiteral("Примечание")};
    for (int i = 0; i < 4; ++i) {
      QLabel* panel = main_->ui.SB[i];
      const QString shown = panel->text().simplified();
      QCOMPARE(Text(panel, QAccessible::Name), shown.isEmpty() ? roles[i] : shown);
      QCOMPARE(Text(panel, QAccessible::Description), roles[i]);
      QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::StaticText);
    }
    QCOMPARE(Text(main_->ui.SB[0], QAccessible::Name), QStringLiteral("Исх."));
    QCOMPARE(Text(main_->ui.SB[1], QAccessible::Name), QStringLiteral("Гл.3"));
    QCOMPARE(Text(main_->ui.SB[2], QAccessible::Name), QStringLiteral("Ст.5"));
    QCOMPARE(Text(main_->ui.SB[3], QAccessible::Name), QStringLiteral("Примечание"));
  }

  // The panes expose their text, so that a screen reader can read it and
  // follow the caret.
  void panesExposeTheirText() {
    for (QWidget* pane :
         {static_cast<QWidget*>(main_->ui.r), tolkov_->findChild<QWidget*>(QStringLiteral("TolR"))}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pane);
      QVERIFY(iface != nullptr);
      QVERIFY2(iface->textInterface() != nullptr, qPrintable(pane->objectName()));
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(main_->ui.r)->textInterface();
    QCOMPARE(text->characterCount(), main_->ui.r->DocumentLength());
    QCOMPARE(text->cursorPosition(), main_->ui.r->DocumentPosition(main_->ui.r->CaretPosition()));
    QVERIFY(QAccessible::queryAccessibleInterface(main_->ui.r)->state().readOnly);
  }

  // A screen reader placing the caret moves the pane's caret into view, and
  // the status bar follows it as it follows a key.
  void aScreenReaderPlacingTheCaretMovesTheStatusBar() {
    TextPane& pane = *main_->ui.r;
    main_->JumpToPlace(ChapterTarget(2, 3, 5));
    const int32_t verse = pane.CaretPosition() + 3;
    main_->JumpToPlace(ChapterTarget(1, 1, 1));
    QCOMPARE(main_->ui.SB[0]->text().simplified(), QStringLiteral("Быт."));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&pane)->textInterface();
    text->setCursorPosition(pane.DocumentPosition(verse));
    QCOMPARE(pane.CaretPosition(), verse);
    QVERIFY(pane.viewport()->rect().contains(pane.CaretRect()));
    QCOMPARE(main_->ui.SB[0]->text().simplified(), QStringLiteral("Исх."));
    QCOMPARE(main_->ui.SB[1]->text().simplified(), QStringLiteral("Гл.3"));
    QCOMPARE(main_->ui.SB[2]->text().simplified(), QStringLiteral("Ст.5"));
  }

  // Shift+F10 and the Menu key (which the platform turns into a keyboard
  // context-menu request) open a pane's menu, at its caret.
  void contextMenusOpenFromTheKeyboard_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("reading pane, Shift+F10") << "MainForm"
                                             << "r" << false;
    QTest::newRow("reading pane, Menu") << "MainForm"
                                        << "r" << true;
    QTest::newRow("commentary pane, Shift+F10") << "TolkovForm"
                                                << "TolR" << false;
    QTest::newRow("commentary pane, Menu") << "TolkovForm"
                                           << "TolR" << true;
  }
  void contextMenusOpenFromTheKeyboard() {
    QFETCH(QString, window);
    QFETCH(QString, pane);
    QFETCH(bool, menuKey);
    QWidget* owner = window == QLatin1String("MainForm") ? static_cast<QWidget*>(main_) : tolkov_;
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
    auto* target = owner->findChild<QAbstractScrollArea*>(pane);
    auto* menu = owner->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(target != nullptr && menu != nullptr);
    target->setFocus();
    if (owner == main_) {
      // Into the text of a verse, where the verse-copy item is offered.
      main_->JumpToPlace(ChapterTarget(2, 3, 5));
      QTest::keyClick(target, Qt::Key_End);
      QTest::keyClick(target, Qt::Key_Left);
    }
    if (menuKey) {
      const QPoint at = target->rect().center();
      QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
      QCoreApplication::sendEvent(target, &request);
    } else {
      QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QRect(target->mapToGlobal(QPoint(0, 0)), target->size()).intersects(menu->geometry()));
    if (owner == main_) {
      // The verse-copy item follows the caret, which a jump put into a verse.
      QAction* copyVerse = main_->findChild<QAction*>(QStringLiteral("N11"));
      QVERIFY(copyVerse->isEnabled());
      QVERIFY2(copyVerse->text().startsWith(QStringLiteral("Копировать стих: ")),
               qPrintable(copyVerse->text()));
    }
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
    if (owner != main_) owner->hide();
  }

  // Tab from each dialog's first field visits every field.
  void dialogFieldsAreReachedByTab_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("find") << "FindForm" << QStringLiteral("CB1 Edit B1 B2 B3 Ot_ Do_").split(u' ');
    QTest::newRow("go to") << "GotoForm" << QStringLiteral("kniga glava stih GO BitBtn2").split(u' ');
  }
  void dialogFieldsAreReachedByTab() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, fields);
    QWidget* window = dialog == QLatin1String("FindForm") ? static_cast<QWidget*>(find_) : goto_;
    window->show();
    if (dialog == QLatin1String("FindForm")) {
      // The range lists show once the range panel is folded out.
      auto* fold = find_->findChild<QToolButton*>(QStringLiteral("B3"));
      if (!fold->isChecked()) fold->click();
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* first = window->findChild<QWidget*>(fields.first());
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QStringList reached;
    for (int i = 0; i < 2 * fields.size(); ++i) {
      reached << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    window->hide();
    for (const QString& field : fields) {
      QVERIFY2(reached.contains(field), qPrintable(field + QStringLiteral(" not in ") + reached.join(u' ')));
    }
  }

  // Every window is read as a window (a frame or a dialog), named by its
  // title; a plain widget made a window was read as a filler without a name.
  void everyWindowIsReadAsAWindowByItsTitle() {
    TChartForm chart(list_);
    HelpWindow& help = HelpWindow::Of(main_);
    tolkov_->setWindowTitle(QStringLiteral("Дидахе (Учение двенадцати апостолов)"));
    const struct {
      QWidget* window;
      QAccessible::Role role;
    } cases[] = {
        {main_, QAccessible::Window},  {find_, QAccessible::Dialog},   {list_, QAccessible::Window},
        {goto_, QAccessible::Dialog},  {tolkov_, QAccessible::Window}, {&help, QAccessible::Window},
        {&chart, QAccessible::Window},
    };
    for (const auto& c : cases) {
      QVERIFY2(c.window->isWindow(), qPrintable(c.window->objectName()));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.window);
      QVERIFY2(iface != nullptr, qPrintable(c.window->objectName()));
      QVERIFY2(iface->role() == c.role,
               qPrintable(QStringLiteral("%1: role %2").arg(c.window->objectName()).arg(int(iface->role()))));
      QVERIFY2(!c.window->windowTitle().isEmpty(), qPrintable(c.window->objectName()));
      QCOMPARE(iface->text(QAccessible::Name), c.window->windowTitle());
      // The window still lists its controls, and they name it as parent.
      QVERIFY2(iface->childCount() > 0, qPrintable(c.window->objectName()));
      QAccessibleInterface* child = iface->child(0);
      QVERIFY(child != nullptr);
      QCOMPARE(child->parent(), iface);
      QCOMPARE(iface->indexOfChild(child), 0);
    }
    // A later title is the new name.
    help.setWindowTitle(QStringLiteral("Справка"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&help)->text(QAccessible::Name),
             QStringLiteral("Справка"));
    // A plain widget inside a window stays a client area.
    QAccessibleInterface* chartArea = QAccessible::queryAccessibleInterface(chart.Chart);
    QVERIFY(chartArea->role() != QAccessible::Window);
  }

  // The focus action (a screen reader's grabFocus) of every control that
  // takes the focus moves the focus there; Qt's item views and combo boxes
  // had none.
  void everyFocusableControlTakesTheFocusThroughItsAction() {
    main_->ui.ParalBut->click();  // the parallel list among them
    QVERIFY(main_->ui.Prl->isVisible());
    auto* fold = find_->findChild<QToolButton*>(QStringLiteral("B3"));
    if (!fold->isChecked()) fold->click();  // and the find dialog's range lists
    QStringList reached;
    for (QWidget* window : Windows()) {
      window->show();
      window->activateWindow();
      QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(window->objectName()));
      for (QWidget* w : Controls(*window)) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || !w->isEnabled()) continue;
        QAccessibleActionInterface* actions = Actions(w);
        QVERIFY2(actions != nullptr, qPrintable(Describe(*w)));
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()),
                 qPrintable(Describe(*w) + QStringLiteral(": ") + actions->actionNames().join(u',')));
        // From elsewhere in the window, so that the action has something to move.
        window->setFocus();
        if (QApplication::focusWidget() == FocusTarget(w)) QApplication::focusWidget()->clearFocus();
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY2(QApplication::focusWidget() == FocusTarget(w), qPrintable(Describe(*w)));
        QVERIFY2(QAccessible::queryAccessibleInterface(w)->state().focused, qPrintable(Describe(*w)));
        QVERIFY2(QAccessible::queryAccessibleInterface(w)->state().focusable, qPrintable(Describe(*w)));
        reached << w->objectName();
      }
      if (window != main_) window->hide();
    }
    for (const char* name : {"T", "Prl", "LB", "FontSize", "r", "Edit", "Ot_", "kniga", "TolR"}) {
      QVERIFY2(reached.contains(QLatin1String(name)), name);
    }
    main_->ui.ParalBut->click();
  }

  // The focus action brings the control's window to the front when another
  // of the program's windows is active, as a screen reader moving there
  // expects; the list view's cells still name it as their parent.
  void theFocusActionActivatesTheControlsWindow() {
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    list_->show();
    auto* lb = list_->findChild<QAbstractItemView*>(QStringLiteral("LB"));
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QVERIFY(Actions(lb) != nullptr);
    Actions(lb)->doAction(QAccessibleActionInterface::setFocusAction());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lb));
    QVERIFY(list_->isActiveWindow());
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(main_->ui.T);
    QVERIFY(tree->childCount() > 0);
    QCOMPARE(tree->child(0)->parent(), tree);
    QVERIFY(tree->tableInterface() != nullptr);
    list_->hide();
  }

  // The parallel-passage button, however it is pressed (mouse, keyboard, a
  // screen reader's toggle action, the program itself), switches the list:
  // the pressed state, the list and the saved ParallelsShown agree. The
  // toggle action used to press the button and leave the list off.
  void everyWayOfPressingTheParallelButtonSwitchesTheList_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"mouse", "space", "toggle action", "setChecked"}) QTest::newRow(way) << way;
  }
  void everyWayOfPressingTheParallelButtonSwitchesTheList() {
    QFETCH(QString, way);
    testing::TestWindows w;
    QVERIFY(w.Open());
    TMainForm& f = *w.form;
    f.JumpToPlace(ChapterTarget(1, 1, 3));  // a verse with parallels
    QToolButton* button = f.ui.ParalBut;
    const auto press = [&] {
      if (way == QLatin1String("mouse")) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else if (way == QLatin1String("space")) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
      } else if (way == QLatin1String("toggle action")) {
        QAccessibleActionInterface* actions = Actions(button);
        QVERIFY(actions != nullptr);
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
                 qPrintable(actions->actionNames().join(u',')));
        actions->doAction(QAccessibleActionInterface::toggleAction());
      } else {
        button->setChecked(!button->isChecked());
      }
    };
    for (bool on : {true, false, true}) {
      press();
      QCOMPARE(button->isChecked(), on);
      QTRY_COMPARE(f.ui.Prl->isVisible(), on);
      QCOMPARE(QAccessible::queryAccessibleInterface(button)->state().checked, on);
      // Switched on, the list holds the places of the verse at the caret.
      if (on) QVERIFY(f.ui.Prl->count() > 0);
    }
    w.Close();
    QCOMPARE(w.Read("Settings.dat").at(5), '\x01');
  }

  // The find dialog's range button, pressed by a screen reader's toggle
  // action, folds the range out and in as a click does (it used to be
  // pressed with the range left folded).
  void theRangeButtonsToggleActionFoldsTheRange() {
    find_->show();
    auto* fold = find_->findChild<QToolButton*>(QStringLiteral("B3"));
    auto* range = find_->findChild<QWidget*>(QStringLiteral("GB"));
    QVERIFY(fold != nullptr && range != nullptr);
    QAccessibleActionInterface* actions = Actions(fold);
    QVERIFY(actions != nullptr);
    for (int i = 0; i < 2; ++i) {
      const bool on = !fold->isChecked();
      actions->doAction(QAccessibleActionInterface::toggleAction());
      QCOMPARE(fold->isChecked(), on);
      QCOMPARE(range->isVisible(), on);
      QCOMPARE(fold->text(), on ? QStringLiteral("<<") : QStringLiteral(">>"));
    }
    find_->hide();
  }

 private:
  QList<QWidget*> Windows() const { return windows_.windows->All(); }

  testing::TestWindows windows_;
  TMainForm* main_ = nullptr;
  TFindForm* find_ = nullptr;
  TListForm* list_ = nullptr;
  TGotoForm* goto_ = nullptr;
  TTolkovForm* tolkov_ = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
