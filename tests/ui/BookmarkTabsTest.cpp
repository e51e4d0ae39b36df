// The bookmark tabs: setting, opening, deleting, showing and hiding, and the
// tab strip they live in.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "core/navigation/ChapterSteps.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/TabStrip.h"
#include "platform/TextPane.h"

using namespace ormenta;
using testing::BookmarkRecord;
using testing::TestWindows;

namespace {

using testing::VerseLine;

QStringList Captions(const TabStrip& strip) {
  QStringList captions;
  for (int i = 0; i < strip.Count(); ++i) captions << strip.Caption(i);
  return captions;
}

// A press and release of a button at a point of the strip.
void Press(TabStrip* strip, Qt::MouseButton button, const QPoint& at) {
  QTest::mouseClick(strip, button, {}, at);
}

QPoint TabCentre(const TabStrip* strip, int index) {
  return strip->TabRect(index).center();
}

// A right click on the strip as the window system delivers it: the press
// goes through the window, which opens the strip's context menu.
void RightClick(TabStrip* strip, const QPoint& at) {
  QWidget* window = strip->window();
  const QPoint inWindow = strip->mapTo(window, at);
  QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, inWindow);
  QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, inWindow);
}

// A point of the strip right of its last tab.
QPoint EmptyPart(const TabStrip* strip) {
  return {strip->TabRect(strip->Count() - 1).right() + 20, strip->TabHeight() / 2};
}

}  // namespace

class BookmarkTabsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<TestWindows>();
    places_ = {VerseLine(1, 1, 3), VerseLine(51, 5, 3), VerseLine(77, 22, 21)};
  }
  void cleanup() { window_.reset(); }

  void settingABookmarkWhileTheStripIsHidden() {
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    Place(places_[0] + 5);
    window_->state->ClickPosition = places_[0] + 5;
    QVERIFY(f.ui.Zakl->isHidden());
    QSignalSpy changes(f.ui.Zakl, &TabStrip::currentChanged);
    f.ui.Zakladka->trigger();
    QVERIFY(f.ui.Zakl->isVisible());
    QCOMPARE(Captions(*f.ui.Zakl), QStringList({"Быт. 1  :3"_q}));
    QCOMPARE(f.ui.Zakl->CurrentIndex(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.ui.r->SelStart(), places_[0] + 5);  // the caret stays where it was
    QCOMPARE(window_->state->bookmarks.Slot(1).Position, places_[0] + 5);
    QCOMPARE(window_->state->bookmarks.NextBookmark(), 2);
    // The same place again: a second tab with the same caption.
    f.ui.Zakladka->trigger();
    QCOMPARE(Captions(*f.ui.Zakl), QStringList({"Быт. 1  :3"_q, "Быт. 1  :3"_q}));
    QCOMPARE(f.ui.Zakl->CurrentIndex(), 1);
  }

  void aBookmarkOnATitleLineEndsWithTheColon() {
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    Place(VerseLine(1, 1, 3));
    Place(BookStarts[1] + 2);  // the title line of the second book
    QCOMPARE(f.ui.SB[1]->text(), QString());
    window_->state->ClickPosition = BookStarts[1] + 2;
    f.ui.Zakladka->trigger();
    QVERIFY(f.ui.Zakl->Caption(0).endsWith(QLatin1Char(':')));
    QCOMPARE(window_->state->place.PlaceVerse, std::string());
  }

  void theTabRulesWithOneTab() {
    Files({places_[1]});
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    f.ui.Zakl->show();
    QTest::qWait(20);
    // No tab is current yet: a press on the empty part opens nothing.
    Press(f.ui.Zakl, Qt::LeftButton, EmptyPart(f.ui.Zakl));
    QCOMPARE(f.ui.r->SelStart(), 0);
    struct Step {
      const char* what;
      Qt::MouseButton button;
      bool onTab;
      bool opens;
    } steps[] = {
        {"left on the tab", Qt::LeftButton, true, true},
        {"left on the current tab again", Qt::LeftButton, true, true},
        {"left on the empty part", Qt::LeftButton, false, true},
        {"middle on the tab", Qt::MiddleButton, true, true},
        {"right on the tab", Qt::RightButton, true, false},
    };
    for (const Step& step : steps) {
      Place(places_[0]);
      Press(f.ui.Zakl, step.button, step.onTab ? TabCentre(f.ui.Zakl, 0) : EmptyPart(f.ui.Zakl));
      QVERIFY2(f.ui.r->SelStart() == (step.opens ? places_[1] : places_[0]), step.what);
      if (step.opens) {
        QCOMPARE(f.ui.r->SelEnd(), places_[1] + 1);  // one character selected
        QCOMPARE(f.ui.r->TopLineStart(), f.ui.r->LineOf(places_[1]).start);
        QCOMPARE(f.ui.SB[2]->text(), QStringLiteral("Ст.3"));
        QVERIFY(f.ui.r->hasFocus());
      }
    }
    QCOMPARE(int(window_->state->history.HistoryHead), 0);  // opening records nothing
  }

  void theTabRulesWithThreeTabs() {
    Files(places_);
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    f.ui.Zakl->show();
    QTest::qWait(20);
    struct Step {
      const char* what;
      Qt::MouseButton button;
      int tab;  // -1: the empty part
      int32_t caret;
    } steps[] = {
        {"a first tab opens", Qt::LeftButton, 1, places_[1]},
        {"the current tab does nothing", Qt::LeftButton, 1, -1},
        {"another tab opens", Qt::LeftButton, 2, places_[2]},
        {"the empty part does nothing", Qt::LeftButton, -1, -1},
        {"middle on another tab does nothing", Qt::MiddleButton, 0, -1},
        {"right on another tab does nothing", Qt::RightButton, 0, -1},
        {"back to the first", Qt::LeftButton, 0, places_[0]},
    };
    for (const Step& step : steps) {
      Place(VerseLine(20, 2, 2));
      const int32_t before = f.ui.r->SelStart();
      Press(f.ui.Zakl, step.button, step.tab >= 0 ? TabCentre(f.ui.Zakl, step.tab) : EmptyPart(f.ui.Zakl));
      QVERIFY2(f.ui.r->SelStart() == (step.caret >= 0 ? step.caret : before), step.what);
    }
    QCOMPARE(f.ui.Zakl->CurrentIndex(), 0);
    // The keyboard changes the current tab too, and opens it.
    f.ui.Zakl->setFocus();
    QTest::keyClick(f.ui.Zakl, Qt::Key_Right);
    QCOMPARE(f.ui.Zakl->CurrentIndex(), 1);
    QCOMPARE(f.ui.r->SelStart(), places_[1]);
  }

  void deletingNeedsACurrentTab() {
    Files(places_);
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    f.ui.Zakl->show();
    QTest::qWait(20);
    Dialogs::TestAnswers answers;
    DelZakl()->trigger();
    QCOMPARE(answers.Texts(), QStringList({"Необходимо прежде выбрать закладку"_q}));
    QCOMPARE(f.ui.Zakl->Count(), 3);
    // The right press that opens the menu leaves the current tab as it is.
    Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, 2));
    Press(f.ui.Zakl, Qt::RightButton, TabCentre(f.ui.Zakl, 0));
    DelZakl()->trigger();
    QCOMPARE(answers.Texts().size(), 1);
    QCOMPARE(f.ui.Zakl->Count(), 2);
    QCOMPARE(window_->state->bookmarks.Slot(1).Position, places_[0]);
    QCOMPARE(window_->state->bookmarks.Slot(2).Position, places_[1]);
    QCOMPARE(f.ui.Zakl->CurrentIndex(), -1);
  }

  // "Удалить закладку" from the strip's menu deletes the tab the menu was
  // opened on; from the keyboard or the empty part, the current tab.
  void deletingTheTabTheMenuWasOpenedOn() {
    enum How { kRightClick, kMenuKey };
    struct Case {
      const char* what;
      int current;  // made current by a click first; -1: none
      How how;
      int tab;      // right-clicked (-1: the empty part); for the menu key, where the menu shows
      int deleted;  // -1: nothing, the message instead
    } cases[] = {
        {"right click on the first, the third current", 2, kRightClick, 0, 0},
        {"right click on the second, the third current", 2, kRightClick, 1, 1},
        {"right click on the third, the current one", 2, kRightClick, 2, 2},
        {"right click on the first, none current", -1, kRightClick, 0, 0},
        {"right click on the third, the first current", 0, kRightClick, 2, 2},
        {"right click on the empty part, the second current", 1, kRightClick, -1, 1},
        {"right click on the empty part, none current", -1, kRightClick, -1, -1},
        {"menu key, the second current", 1, kMenuKey, 0, 1},
        {"menu key, none current", -1, kMenuKey, 0, -1},
    };
    const QStringList captions = {"Быт. 1  :3"_q, "Мф. 5  :3"_q, "Откр. 22 :21"_q};
    for (const Case& c : cases) {
      window_.reset();  // the folder of the one before is left first
      window_ = std::make_unique<TestWindows>();
      Files(places_);
      QVERIFY(Open());
      TMainForm& f = *window_->form;
      f.ui.Zakl->show();
      QTest::qWait(20);
      if (c.current >= 0) Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, c.current));
      Place(VerseLine(20, 2, 2));
      const QPoint at = c.tab >= 0 ? TabCentre(f.ui.Zakl, c.tab) : EmptyPart(f.ui.Zakl);
      if (c.how == kRightClick) {
        RightClick(f.ui.Zakl, at);
      } else {
        f.ui.Zakl->setFocus();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, f.ui.Zakl->mapToGlobal(at));
        QApplication::sendEvent(f.ui.Zakl, &menuKey);
      }
      QVERIFY2(f.ui.PopupMenu2->isVisible(), c.what);
      Dialogs::TestAnswers answers;
      QTest::keyClick(f.ui.PopupMenu2, Qt::Key_Down);
      QTest::keyClick(f.ui.PopupMenu2, Qt::Key_Return);
      QVERIFY2(!f.ui.PopupMenu2->isVisible(), c.what);

      QStringList left = captions;
      std::vector<int32_t> places = places_;
      if (c.deleted >= 0) {
        left.removeAt(c.deleted);
        places.erase(places.begin() + c.deleted);
      }
      QVERIFY2(Captions(*f.ui.Zakl) == left, c.what);
      if (c.deleted < 0) {
        QVERIFY2(answers.Texts() == QStringList({"Необходимо прежде выбрать закладку"_q}), c.what);
      } else {
        // Nothing asked first: the status bar names the bookmark that went.
        QVERIFY2(answers.Texts().isEmpty(), c.what);
        QVERIFY2(f.ui.SB[3]->text() == "Закладка «"_q + captions[c.deleted] + "» удалена"_q, c.what);
      }
      QCOMPARE(window_->state->bookmarks.Count(), int(places.size()));
      // The others still open their own places.
      for (int i = int(places.size()) - 1; i >= 0; --i) {
        if (f.ui.Zakl->CurrentIndex() == i) continue;  // a press on the current tab opens nothing
        Place(VerseLine(20, 2, 2));
        Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, i));
        QVERIFY2(f.ui.r->SelStart() == places[static_cast<std::size_t>(i)], c.what);
      }
    }
  }

  void deleteTheFirstOfThreeThenAddOne() {
    Files(places_);
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    f.ui.Zakl->show();
    QTest::qWait(20);
    Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, 0));
    DelZakl()->trigger();
    QCOMPARE(Captions(*f.ui.Zakl), QStringList({"Мф. 5  :3"_q, "Откр. 22 :21"_q}));
    QCOMPARE(f.ui.Zakl->CurrentIndex(), -1);
    QCOMPARE(window_->state->bookmarks.NextBookmark(), 3);
    // The remaining tabs still open their own places.
    Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, 1));
    QCOMPARE(f.ui.r->SelStart(), places_[2]);
    Press(f.ui.Zakl, Qt::LeftButton, TabCentre(f.ui.Zakl, 0));
    QCOMPARE(f.ui.r->SelStart(), places_[1]);
    // The next bookmark takes slot 3 and tab index 2.
    Place(VerseLine(1, 1, 3));
    window_->state->ClickPosition = VerseLine(1, 1, 3);
    f.ui.Zakladka->trigger();
    QCOMPARE(f.ui.Zakl->CurrentIndex(), 2);
    QCOMPARE(window_->state->bookmarks.Slot(3).Position, VerseLine(1, 1, 3));
    QCOMPARE(window_->state->bookmarks.NextBookmark(), 4);
    window_->Close();
    QCOMPARE(window_->Read("BibleBookmarks.dat"), BookmarkRecord(places_[1], "Мф. 5  :3") +
                                                      BookmarkRecord(places_[2], "Откр. 22 :21") +
                                                      BookmarkRecord(VerseLine(1, 1, 3), "Быт. 1  :3"));
  }

  // The pane's context menu opened from the keyboard: the bookmark takes the
  // position of the last mouse press in the pane, not the caret's.
  void keyboardMenuUsesTheLastMousePress() {
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    struct Case {
      const char* what;
      bool pressFirst;
    } cases[] = {{"no press since start-up", false}, {"after a press", true}};
    int32_t pressed = 0;
    for (const Case& c : cases) {
      Place(VerseLine(1, 1, 3));
      if (c.pressFirst) {
        const QPoint at = f.ui.r->CaretRect().center();
        QTest::mouseClick(f.ui.r->viewport(), Qt::LeftButton, {}, at);
        pressed = f.ui.r->SelStart();
        QVERIFY(pressed > 0);
      }
      QTest::keyClick(f.ui.r, Qt::Key_PageDown);
      QTest::keyClick(f.ui.r, Qt::Key_Down);
      QVERIFY(f.ui.r->SelStart() != pressed);
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, f.ui.r->CaretRect().center(),
                                f.ui.r->mapToGlobal(f.ui.r->CaretRect().center()));
      QApplication::sendEvent(f.ui.r, &menuKey);
      QVERIFY(f.ui.PopupMenu1->isVisible());
      f.ui.Zakladka->trigger();
      f.ui.PopupMenu1->hide();
      QVERIFY2(window_->state->bookmarks.Records().back().Position == pressed, c.what);
    }
  }

  void showingAndHidingTheStrip() {
    QVERIFY(Open());
    TMainForm& f = *window_->form;
    const int paneHeight = f.ui.r->height();
    struct Step {
      const char* what;
      bool byButton;
      bool shown;
      QString caption;
    } steps[] = {
        {"the button shows", true, true, "Скрыть закладки"_q},
        {"the menu hides", false, false, "Показать закладки"_q},
        {"the menu shows", false, true, "Скрыть закладки"_q},
        {"the button hides", true, false, "Показать закладки"_q},
    };
    for (const Step& step : steps) {
      if (step.byButton) {
        f.ui.ToolButton6->click();
      } else {
        f.ui.HideZakl->trigger();
      }
      QTest::qWait(20);
      QVERIFY2(f.ui.Zakl->isVisible() == step.shown, step.what);
      QCOMPARE(f.ui.r->height(), step.shown ? paneHeight - f.ui.Zakl->height() : paneHeight);
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, f.ui.r->CaretRect().center(),
                                f.ui.r->mapToGlobal(f.ui.r->CaretRect().center()));
      QApplication::sendEvent(f.ui.r, &menuKey);
      QCOMPARE(f.ui.HideZakl->text(), step.caption);
      f.ui.PopupMenu1->hide();
    }
  }

  void theStripLooksAsItShould() {
    TabStrip strip;
    strip.setFont(QFont(QStringLiteral("Sans Serif"), 9));
    strip.resize(600, 24);
    const QStringList captions = {"Быт. 1  :1"_q, "Откр. 22 :21"_q, "Мф. 5  :3"_q};
    for (const QString& caption : captions) strip.AddTab(caption);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QCOMPARE(strip.CurrentIndex(), -1);
    QVERIFY(!strip.font().bold());
    for (int i = 0; i < strip.Count(); ++i) {
      const QRect tab = strip.TabRect(i);
      QCOMPARE(tab.height(), 17);
      QCOMPARE(tab.top(), 0);
      // The whole caption, not stretched to the strip's width.
      QVERIFY(tab.width() > strip.fontMetrics().horizontalAdvance(captions[i]));
      QVERIFY(tab.width() < strip.width() / 2);
      QCOMPARE(strip.TabAt(tab.center()), i);
    }
    // Hot tracking.
    QTest::mouseMove(&strip, strip.TabRect(1).center());
    QCOMPARE(strip.HotIndex(), 1);
    QTest::mouseMove(&strip, strip.TabRect(2).center());
    QCOMPARE(strip.HotIndex(), 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&strip, &leave);
    QCOMPARE(strip.HotIndex(), -1);
    // The program's own choice is no change; a press on another tab is.
    QSignalSpy changes(&strip, &TabStrip::currentChanged);
    strip.SetCurrentIndex(1);
    QCOMPARE(changes.count(), 0);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(1).center());
    QCOMPARE(changes.count(), 0);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(2).center());
    QCOMPARE(changes.count(), 1);
    strip.RemoveTab(0);
    QCOMPARE(strip.CurrentIndex(), -1);
    // Many tabs: the strip scrolls them, the current one comes into sight.
    for (int i = 0; i < 40; ++i) strip.AddTab(QStringLiteral("Вар. %1 :%2").arg(i).arg(i));
    strip.SetCurrentIndex(strip.Count() - 1);
    QVERIFY(strip.TabRect(strip.Count() - 1).isValid());
    QVERIFY(strip.TabRect(strip.Count() - 1).right() < strip.width());
  }

  // Many tabs: set at once or one by one, they lie side by side as wide as
  // their captions, are hit where they are drawn, scroll the current one into
  // sight, and are measured again for a new font.
  void manyTabsLieWhereTheyAreHit() {
    QStringList captions;
    for (int i = 0; i < 500; ++i)
      captions << QStringLiteral("Вар. %1 :%2").arg(i * 37 % 1000).arg(QString(i % 9, QLatin1Char('x')));
    TabStrip bulk;
    TabStrip single;
    bulk.SetTabs(captions);
    for (const QString& caption : captions) single.AddTab(caption);
    const int arrows = 2 * bulk.TabHeight();
    for (TabStrip* strip : {&bulk, &single}) {
      strip->setFont(QFont(QStringLiteral("Sans Serif"), 9));
      strip->resize(600, 24);
      strip->show();
      QVERIFY(QTest::qWaitForWindowExposed(strip));
    }
    const auto check = [&](const char* what, bool justScrolled = false) {
      const QFontMetrics metrics = bulk.fontMetrics();
      int first = 0;
      while (!bulk.TabRect(first).isValid()) ++first;
      QVERIFY2(bulk.TabRect(first).left() == 2, what);
      for (int i = first; i < bulk.Count() && bulk.TabRect(i).left() < bulk.width() - arrows; ++i) {
        const QRect tab = bulk.TabRect(i);
        QVERIFY2(tab == single.TabRect(i), what);
        QVERIFY2(tab.width() == metrics.horizontalAdvance(captions[i]) + 12, what);
        if (i > first) QVERIFY2(tab.left() == bulk.TabRect(i - 1).right() + 1, what);
        for (const QPoint at : {tab.topLeft(), tab.center(), tab.bottomRight()}) {
          QVERIFY2(bulk.TabAt(at) == (at.x() < bulk.width() - arrows ? i : -1), what);
        }
        QVERIFY2(bulk.TabAt(tab.bottomLeft() + QPoint(0, 1)) == -1, what);
      }
      QVERIFY2(bulk.TabAt({1, 5}) == -1, what);
      QVERIFY2(bulk.TabAt({bulk.width() - arrows, 5}) == -1, what);
      // The current tab whole in sight, the first tab shown as far left as that allows.
      const int current = bulk.CurrentIndex();
      if (current >= 0) {
        QVERIFY2(bulk.TabRect(current).right() < bulk.width() - arrows, what);
        if (justScrolled && first > 0) {
          int across = 2;
          for (int i = first - 1; i <= current; ++i) across += metrics.horizontalAdvance(captions[i]) + 12;
          QVERIFY2(across - 1 >= bulk.width() - arrows, what);
        }
      }
      QVERIFY2(!bulk.grab().isNull(), what);
    };
    check("at the start");
    for (const int current : {499, 250, 3}) {
      bulk.SetCurrentIndex(current);
      single.SetCurrentIndex(current);
      // From the left, the strip scrolls no further than it must; from the right, the tab comes first.
      check("a current tab brought into sight", current == 499);
    }
    for (TabStrip* strip : {&bulk, &single}) strip->setFont(QFont(QStringLiteral("Sans Serif"), 14));
    check("a larger font");
    bulk.RemoveTab(1);
    single.RemoveTab(1);
    captions.removeAt(1);
    check("a tab removed");
    // The tab a context menu is for: the one under the mouse; none from the keyboard.
    struct Menu {
      QContextMenuEvent::Reason reason;
      QPoint at;
      int tab;
    } menus[] = {
        {QContextMenuEvent::Mouse, bulk.TabRect(5).center(), 5},
        {QContextMenuEvent::Mouse, {bulk.width() - 1, 5}, -1},
        {QContextMenuEvent::Keyboard, bulk.TabRect(5).center(), -1},
    };
    for (const Menu& menu : menus) {
      QContextMenuEvent event(menu.reason, menu.at, bulk.mapToGlobal(menu.at));
      QApplication::sendEvent(&bulk, &event);
      QCOMPARE(bulk.MenuTab(), menu.tab);
    }
  }

 private:
  bool Open() { return window_->Open(); }
  void Files(const std::vector<int32_t>& positions) {
    const char* captions[] = {"Быт. 1  :3", "Мф. 5  :3", "Откр. 22 :21"};
    std::string bytes;
    for (std::size_t i = 0; i < positions.size(); ++i) bytes += BookmarkRecord(positions[i], captions[i]);
    window_->Write("BibleBookmarks.dat", bytes);
  }
  // Moves the caret as a jump does and names the place.
  void Place(int32_t p) {
    window_->form->ScrollToPlace(p, p);
    window_->form->ShowPlace();
  }
  QAction* DelZakl() const { return window_->form->ui.PopupMenu2->actions().at(0); }

  std::unique_ptr<TestWindows> window_;
  std::vector<int32_t> places_;
};

QTEST_MAIN(BookmarkTabsTest)
#include "BookmarkTabsTest.moc"
