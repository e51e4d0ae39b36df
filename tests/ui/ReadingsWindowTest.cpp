// "Чтения дня": Ctrl+D and the pane's menu open it with today; a day is
// shown with its dates, name and readings; the day steps; a link selects
// its stretch in the pane as a typed reference does; Escape hides it; the
// readings index of the contents tree brings it along.
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "core/ReaderState.h"
#include "core/desktop/HotKeyTable.h"
#include "core/readings/ReadingsCommand.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/TMainForm.h"
#include "ui/readings/ReadingsWindow.h"

using namespace ormenta;
using testing::VerseLine;

namespace {

constexpr int kMatthew = 51;
constexpr int kJohn = 54;
constexpr int kHebrews = 76;

// End of a verse line, before its CR.
int32_t VerseLineEnd(int book, int chapter, int verse) {
  const std::string_view bytes = testing::RealText().Bytes();
  return static_cast<int32_t>(bytes.find('\r', static_cast<std::size_t>(VerseLine(book, chapter, verse))));
}

QDate ToQDate(const CalendarDate& date) {
  return {date.year, date.month, date.day};
}

}  // namespace

class ReadingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windows_.Create();
    state_ = windows_.state.get();
    form_ = &windows_.windows->Main();
    form_->resize(1000, 700);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }
  void cleanupTestCase() { windows_.Destroy(); }
  void init() {
    form_->Readings().hide();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    form_->ScrollToPlace(0, 0);
    form_->ShowPlace();
  }

  void ctrlDOpensTodayAndEscapeHides() {
    ReadingsWindow& window = form_->Readings();
    window.ShowDay({2000, 1, 1});
    QTest::keyClick(form_, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Чтения дня"));
    QCOMPARE(window.Day(), LocalToday());
    QCOMPARE(window.DateField->date(), ToQDate(LocalToday()));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  // The last item of the pane's menu that is always offered (the map's item
  // comes after it only for a place), and Ctrl+D is no other key of the program.
  void menuItemIsLastAndItsKeyIsFree() {
    QList<QAction*> items = form_->ui.PopupMenu1->actions();
    items.removeIf([](const QAction* action) { return !action->isVisible(); });
    QCOMPARE(items.last(), form_->ui.DayReadings);
    QCOMPARE(items.last()->text(), QStringLiteral("Чтения дня"));
    const QKeySequence key(Qt::CTRL | Qt::Key_D);
    QCOMPARE(form_->ui.DayReadings->shortcut(), key);
    for (QAction* action : form_->findChildren<QAction*>()) {
      if (action != form_->ui.DayReadings) QVERIFY2(action->shortcut() != key, qPrintable(action->text()));
    }
    for (const HotKey& hotKey : kHotKeys) QVERIFY(!(hotKey.modifiers == kHotKeyControl && hotKey.key == 'D'));
    form_->ui.DayReadings->trigger();
    QVERIFY(form_->Readings().isVisible());
    QCOMPARE(form_->Readings().Day(), LocalToday());
  }

  void showsTheDatesTheNameAndTheReadings() {
    ReadingsWindow& window = form_->Readings();
    window.ShowDay({2026, 12, 16});
    QCOMPARE(window.CivilDate->text(), QStringLiteral("среда, 16 декабря 2026 г."));
    QCOMPARE(window.ChurchDate->text(), QStringLiteral("3 декабря ст. ст. (по церковному календарю)"));
    QCOMPARE(window.DayName->text(), QStringLiteral("Среда 29-й седмицы по Пятидесятнице"));
    QCOMPARE(window.Apostle->text(), QStringLiteral("<a href=\"apostle:0\">Евр. 5:11–6:8</a> (зач. 312)"));
    QCOMPARE(window.Gospel->text(), QStringLiteral("<a href=\"gospel:0\">Лк. 20:1–8</a> (зач. 99)<br><small>"
                                                   "(чтение 28-й седмицы по Пятидесятнице)</small>"));
    QCOMPARE(window.Apostle->accessibleName(), QStringLiteral("Апостол: Евр. 5:11–6:8 (зач. 312)"));
    QCOMPARE(window.Note->text(),
             QStringLiteral("Рядовые чтения; в праздники и дни памяти святых читаются и другие."));

    window.ShowDay({2026, 4, 10});
    QCOMPARE(window.DayName->text(), QStringLiteral("Великая пятница"));
    QCOMPARE(window.Apostle->text(), QStringLiteral("— (Великая пятница: Литургии нет)"));
    QVERIFY(!window.OpenLink(QStringLiteral("apostle:0")));
  }

  void daysStepAndTheFieldPicks() {
    ReadingsWindow& window = form_->Readings();
    window.OpenReadings();
    window.ShowDay({2026, 12, 31});
    QTest::mouseClick(window.NextDay, Qt::LeftButton);
    QCOMPARE(window.Day(), (CalendarDate{2027, 1, 1}));
    QCOMPARE(window.DateField->date(), QDate(2027, 1, 1));
    QTest::mouseClick(window.PreviousDay, Qt::LeftButton);
    QTest::mouseClick(window.PreviousDay, Qt::LeftButton);
    QCOMPARE(window.Day(), (CalendarDate{2026, 12, 30}));
    window.DateField->setDate(QDate(2024, 2, 25));
    QCOMPARE(window.DayName->text(), QStringLiteral("Неделя о мытаре и фарисее"));
    QTest::mouseClick(window.Today, Qt::LeftButton);
    QCOMPARE(window.Day(), LocalToday());
    // The ends of the readings years.
    window.ShowDay({2099, 12, 31});
    QVERIFY(!window.NextDay->isEnabled());
    window.ShowDay({1900, 1, 1});
    QVERIFY(!window.PreviousDay->isEnabled());
    QVERIFY(window.NextDay->isEnabled());
  }

  // A link selects its stretch, names the place and records the jump.
  void linkSelectsTheStretchAndRecordsIt() {
    ReadingsWindow& window = form_->Readings();
    window.OpenReadings();
    window.ShowDay({2026, 12, 16});
    const int head = state_->history.HistoryHead;
    // A click on the link's first letters.
    QTest::mouseClick(window.Apostle, Qt::LeftButton, {},
                      QPoint(6, window.Apostle->fontMetrics().height() / 2));
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kHebrews, 5, 11));
    QCOMPARE(form_->ui.r->SelEnd(), VerseLineEnd(kHebrews, 6, 8));
    QCOMPARE(form_->ui.SB[0]->text(), QStringLiteral("Евр."));
    QCOMPARE(form_->ui.SB[1]->text().trimmed(), QStringLiteral("Гл.5"));
    QCOMPARE(int(state_->history.HistoryHead), head + 1);
    QCOMPARE(state_->history.HistoryAt(state_->history.HistoryHead), VerseLine(kHebrews, 5, 11));
    // The reader's window takes the focus, where the selection shows; this one stays.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QVERIFY(window.isVisible());
    // Opened again, it keeps its day.
    form_->ui.DayReadings->trigger();
    QCOMPARE(window.Day(), (CalendarDate{2026, 12, 16}));
  }

  // Great Thursday's Gospel: five stretches, each a link of its own.
  void everyStretchIsALink() {
    ReadingsWindow& window = form_->Readings();
    window.ShowDay({2026, 4, 9});
    const QString text = window.Gospel->text();
    for (int i = 0; i < 5; ++i) QVERIFY(text.contains(QStringLiteral("href=\"gospel:%1\"").arg(i)));
    QVERIFY(window.OpenLink(QStringLiteral("gospel:1")));
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kJohn, 13, 3));
    QCOMPARE(form_->ui.r->SelEnd(), VerseLineEnd(kJohn, 13, 17));
    QVERIFY(window.OpenLink(QStringLiteral("gospel:4")));
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kMatthew, 26, 40));
    QCOMPARE(form_->ui.r->SelEnd(), VerseLineEnd(kMatthew, 27, 2));
    QVERIFY(!window.OpenLink(QStringLiteral("gospel:5")));
  }

  // The readings index opens as before, and the day's readings come with it.
  void readingsIndexBringsTheWindow() {
    Dialogs::TestAnswers answers;  // the material libraries are not beside the test
    const QString caption =
        QStringLiteral("Указатель Евангельских и Апостольских чтений на каждый день года");
    const QList<QTreeWidgetItem*> found =
        form_->ui.T->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    form_->ui.T->scrollToItem(found.first());
    form_->ui.T->setCurrentItem(found.first());
    form_->ui.T->setFocus();
    QTest::keyClick(form_->ui.T, Qt::Key_Return);
    QVERIFY(form_->Readings().isVisible());
    QCOMPARE(form_->Readings().Day(), LocalToday());
    QCOMPARE(answers.Texts(), QStringList{QStringLiteral("Невозможно загрузить Ravesk.so")});
  }

  // Hidden with the reader's window (as the tray hides it: offscreen there
  // is no tray to click), back with it; closed, it stays closed.
  void goesToTheTrayWithTheReader() {
    ReadingsWindow& window = form_->Readings();
    window.OpenReadings();
    form_->hide();
    QVERIFY(!window.isVisible());
    form_->show();
    QVERIFY(window.isVisible());
    window.hide();
    form_->hide();
    form_->show();
    QVERIFY(!window.isVisible());
  }

  void everyControlHasAName() {
    ReadingsWindow& window = form_->Readings();
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (child->focusPolicy() == Qt::NoFocus || !child->isVisibleTo(&window)) continue;
      if (child->parentWidget() != &window) continue;  // the parts of the date field
      QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
    }
  }

  // Nothing of the window brings its own colours: a dark desktop's palette holds.
  void takesTheDesktopsPalette() {
    ReadingsWindow& window = form_->Readings();
    window.ShowDay({2026, 12, 16});
    for (QLabel* label : window.findChildren<QLabel*>()) {
      QVERIFY2(!label->testAttribute(Qt::WA_SetPalette), qPrintable(label->objectName()));
      QVERIFY2(label->styleSheet().isEmpty(), qPrintable(label->objectName()));
    }
    QVERIFY(!window.testAttribute(Qt::WA_SetPalette));
  }

 private:
  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* form_ = nullptr;
};

QTEST_MAIN(ReadingsWindowTest)
#include "ReadingsWindowTest.moc"
