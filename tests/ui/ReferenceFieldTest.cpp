// The typed-reference field over the reading pane: Ctrl+L, completion of
// book names, jumps as the go-to dialog makes them, messages without a move.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QTest>

#include "core/ReaderState.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/TMainForm.h"
#include "ui/navigation/ReferenceField.h"

using namespace ormenta;
using testing::VerseLine;

namespace {

constexpr int kJohn = 54;
constexpr int kFirstCorinthians = 64;
constexpr int kMark = 52;

// End of a verse line, before its CR.
int32_t VerseLineEnd(int book, int chapter, int verse) {
  // The search starts at the verse's line start, so the first CR found after it is the one that
  // ends that same verse.
  const std::string_view bytes = testing::RealText().Bytes();
  return static_cast<int32_t>(bytes.find('\r', static_cast<std::size_t>(VerseLine(book, chapter, verse))));
}

// Types Cyrillic text, which QTest::keyClicks cannot send.
void Type(QWidget* widget, const QString& text) {
  // Each character goes out as its own click with Qt::Key_unknown and the character as event text,
  // so the line edit inserts it from the text and not from a key code.
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
}

}  // namespace

// All tests share one window set built in initTestCase; state_ and form_ point into it. init
// closes the field and puts the reader back at place 0 before each test, so every test starts with
// the field hidden.
class ReferenceFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windows_.Create();
    state_ = windows_.state.get();
    form_ = &windows_.windows->Main();
    form_->resize(1000, 700);
    form_->show();
    // Focus checks such as hasFocus only hold once the window is active, so the test waits for
    // that before any test runs.
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }
  void cleanupTestCase() { windows_.Destroy(); }
  void init() {
    // Closing first keeps a field left open by an earlier failure from taking the keys of the next
    // test.
    form_->Reference->Close();
    form_->ScrollToPlace(0, 0);
    form_->ShowPlace();
  }

  void ctrlLOpensAndEscapeCloses() {
    ReferenceField& field = *form_->Reference;
    QVERIFY(field.isHidden());
    // The shortcut goes to the pane itself, so it has to work while the pane holds the focus.
    QTest::keyClick(form_->ui.r, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(field.isVisible());
    QVERIFY(field.Field->hasFocus());
    // Over the top of the pane, inside it.
    QVERIFY(form_->ui.r->rect().contains(field.geometry()));
    QTest::keyClick(field.Field, Qt::Key_Escape);
    QVERIFY(field.isHidden());
    QVERIFY(form_->ui.r->hasFocus());
  }

  void enterJumpsRecordsAndNamesThePlace() {
    ReferenceField& field = *form_->Reference;
    // HistoryHead is a uint8_t, so head + 1 is cast back to uint8_t below; at 255 the expected
    // head wraps to 0.
    const uint8_t head = state_->history.HistoryHead;
    form_->Reference->Open();
    // The abbreviation and chapter are run together and the verse follows a space; the test
    // expects this to reach John 3:16.
    Type(field.Field, QStringLiteral("ин3 16"));
    QTest::keyClick(field.Field, Qt::Key_Return);
    QVERIFY(field.isHidden());
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kJohn, 3, 16));
    QCOMPARE(form_->windowTitle(), Q(BookTitles[kJohn - 1]));
    // Spaces are removed before comparing, so any padding in the status panels does not matter.
    QCOMPARE(Q(state_->statusPanels[1]).remove(QLatin1Char(' ')), QStringLiteral("Гл.3"));
    QCOMPARE(Q(state_->statusPanels[2]).remove(QLatin1Char(' ')), QStringLiteral("Ст.16"));
    QCOMPARE(state_->history.HistoryHead, static_cast<uint8_t>(head + 1));
    QCOMPARE(state_->history.HistoryAt(state_->history.HistoryHead), VerseLine(kJohn, 3, 16));
    // Back returns to where the jump came from.
    form_->UndoClick();
    // The reader started at 0 (set by init), so landing on 0 shows that the jump recorded where it
    // came from.
    QCOMPARE(form_->ui.r->SelStart(), 0);
  }

  void aStretchIsSelectedFromItsFirstVerse() {
    // Setting the text and calling Go() skips the key path; Go returns true when it jumps.
    form_->Reference->Field->setText(QStringLiteral("1 Кор 13:4-7"));
    QVERIFY(form_->Reference->Go());
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kFirstCorinthians, 13, 4));
    // The selection runs from the start of verse 4's line to the CR that ends verse 7, so the last
    // line break is left out.
    QCOMPARE(form_->ui.r->SelEnd(), VerseLineEnd(kFirstCorinthians, 13, 7));
    QCOMPARE(Q(state_->statusPanels[2]).remove(QLatin1Char(' ')), QStringLiteral("Ст.4"));
    // The first verse is at the top of the pane, not scrolled away.
    QCOMPARE(form_->ui.r->TopLineStart(), form_->ui.r->LineOf(VerseLine(kFirstCorinthians, 13, 4)).start);
  }

  void aPlaceTheBookLacksGivesAMessageAndNoMove() {
    const struct {
      const char* typed;
      const char* message;
    } cases[] = {
        {"Рим 17", "В Послании к Римлянам 16 глав"},
        {"Ин 3:99", "В 3-й главе Евангелия от Иоанна 36 стихов"},
    };
    ReferenceField& field = *form_->Reference;
    for (const auto& c : cases) {
      // Place 5 is a known non-zero start, so a failed jump that moved the caret would show up in
      // SelStart.
      form_->ScrollToPlace(5, 5);
      const uint8_t head = state_->history.HistoryHead;
      field.Open();
      field.Field->setText(QString::fromUtf8(c.typed));
      QTest::keyClick(field.Field, Qt::Key_Return);
      QVERIFY2(field.isVisible(), c.typed);
      QVERIFY(field.Message->isVisible());
      QCOMPARE(field.Message->text(), QString::fromUtf8(c.message));
      QCOMPARE(form_->ui.r->SelStart(), 5);
      QCOMPARE(state_->history.HistoryHead, head);
      // Typing again clears the message.
      QTest::keyClick(field.Field, Qt::Key_Backspace);
      QVERIFY(field.Message->isHidden());
    }
  }

  void bookNamesCompleteAsTheyAreTyped() {
    ReferenceField& field = *form_->Reference;
    field.Open();
    field.Field->clear();
    Type(field.Field, QStringLiteral("1к"));
    // The offers are read as the string list of the completer's model.
    const QStringList offered = qobject_cast<QStringListModel*>(field.Completer->model())->stringList();
    // "1к" has no space or dot, yet "1 Кор." must be offered, so an offer does not have to begin
    // with the exact typed text.
    QVERIFY(offered.contains(QStringLiteral("1 Кор.")));
    QVERIFY(field.Completer->popup()->isVisible());
    // A chapter number ends the offer.
    Type(field.Field, QStringLiteral("ор 13"));
    QVERIFY(!field.Completer->popup()->isVisible());
    QTest::keyClick(field.Field, Qt::Key_Return);
    // With no verse given, the jump lands on verse 1 of the chapter.
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kFirstCorinthians, 13, 1));

    // «Ма» and «Мар» offer Марк; chosen and followed by a place, it jumps.
    for (const QString& typed : {QStringLiteral("Ма"), QStringLiteral("Мар")}) {
      field.Open();
      field.Field->clear();
      Type(field.Field, typed);
      const QStringList names = qobject_cast<QStringListModel*>(field.Completer->model())->stringList();
      QVERIFY2(names.contains(QStringLiteral("Марк")), qPrintable(names.join(u',')));
      QVERIFY(field.Completer->popup()->isVisible());
    }
    // The popup is hidden by hand so that the Return below reaches the field and not the popup.
    field.Completer->popup()->hide();
    // setText puts the full name in the field, as choosing the offer would.
    field.Field->setText(QStringLiteral("Марк"));
    Type(field.Field, QStringLiteral(" 3:5"));
    QTest::keyClick(field.Field, Qt::Key_Return);
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(kMark, 3, 5));
  }

 private:
  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* form_ = nullptr;
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init called before
// each one.
QTEST_MAIN(ReferenceFieldTest)
#include "ReferenceFieldTest.moc"
