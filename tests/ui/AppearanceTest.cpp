// Font size and colours: the size box, the two colour items and the colours
// of the desktop scheme.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "core/navigation/ChapterSteps.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/SystemColors.h"
#include "platform/TextPane.h"

using namespace ormenta;
using testing::TestWindows;

namespace {

using testing::VerseLine;

QColor Role(QWidget* w, QPalette::ColorRole role) {
  return w->palette().color(role);
}

}  // namespace

class AppearanceTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<TestWindows>();
    QVERIFY(window_->Open());
    f_ = window_->form;
    f_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f_));
  }
  // Resetting the pointer destroys the TestWindows, and with it the windows of the test, so a size
  // or colour set by one test never reaches the next.
  void cleanup() { window_.reset(); }

  // The zero timer fires only once events are processed, and the checks after the key click expect
  // it to have fired during the reformat: by then the pane was hidden and the fourth panel showed
  // the notice, and afterwards the pane is back and the notice cleared.
  void choosingASizeReformatsTheWholeText() {
    // What the screen shows while the work runs.
    bool paneHidden = false;
    QString notice;
    QTimer::singleShot(0, f_, [&] {
      paneHidden = f_->ui.r->isHidden();
      notice = f_->ui.SB[3]->text();
    });
    f_->ui.FontSize->setFocus();
    // The box starts at "9", the size that theSizeBoxTakesNoTyping also expects to stay.
    QTest::keyClick(f_->ui.FontSize, Qt::Key_Down);  // "9" to "10"
    QVERIFY(paneHidden);
    QCOMPARE(notice, QStringLiteral("Идет форматирование текста"));
    QCOMPARE(f_->ui.FontSize->currentText(), QStringLiteral("10"));
    QCOMPARE(f_->ui.r->font().pointSize(), 10);
    QVERIFY(f_->ui.r->isVisible());
    QCOMPARE(f_->ui.SB[3]->text(), QString());
  }

  // A new size or text colour leaves the reader where he was: the caret and
  // the selection, the verse at the top of the pane, and so the place that
  // the caption and the status bar name.
  void aChangeOfLookKeepsThePlace_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("selected");
    QTest::newRow("size 14, caret") << 0 << false;
    QTest::newRow("size 8, selection") << 1 << true;
    QTest::newRow("text colour, caret") << 2 << false;
    QTest::newRow("text colour, selection") << 2 << true;
  }
  // Change 0 picks size 14, change 1 picks size 8, and change 2 picks a new text colour through
  // the menu item.
  void aChangeOfLookKeepsThePlace() {
    QFETCH(int, change);
    QFETCH(bool, selected);
    const int32_t verse = VerseLine(51, 6, 9);  // Мф. 6:9
    f_->ScrollToPlace(verse, verse);
    if (selected) f_->ui.r->SetSelection(verse + 30, verse + 4);  // from the right, the caret at its start
    f_->ShowPlace();
    // Taken after ShowPlace, so that the panels and the caption already name the verse scrolled
    // to.
    const QStringList place = {f_->ui.SB[0]->text(), f_->ui.SB[1]->text(), f_->ui.SB[2]->text(),
                               f_->windowTitle()};
    // The chapter panel's text keeps two trailing spaces, so the panels are compared raw, not
    // simplified.
    QCOMPARE(place.mid(0, 3),
             QStringList({QStringLiteral("Мф."), QStringLiteral("Гл.6  "), QStringLiteral("Ст.9")}));
    const int32_t anchor = f_->ui.r->AnchorPosition();
    const int32_t caret = f_->ui.r->CaretPosition();
    QCOMPARE(f_->ui.r->TopLineStart(), verse);

    // The answers queued here are given to the colour dialog that the menu item opens, in place of
    // a user's choice.
    Dialogs::TestAnswers answers;
    switch (change) {
      case 0:
      case 1: {
        const int item = f_->ui.FontSize->findText(change == 0 ? QStringLiteral("14") : QStringLiteral("8"));
        f_->ui.FontSize->setCurrentIndex(item);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it itself to run the handler that a choice runs.
        emit f_->ui.FontSize->activated(item);
        QCOMPARE(f_->ui.r->font().pointSize(), change == 0 ? 14 : 8);
        break;
      }
      default:
        answers.QueueColor(QColor(0, 90, 0));
        // Item 1 of PopupMenu4 is the text colour, as textColour shows, and item 0 is the
        // background.
        f_->ui.PopupMenu4->actions().at(1)->trigger();
        QCOMPARE(f_->ui.r->TextColor(), QColor(0, 90, 0));
        break;
    }
    QCOMPARE(f_->ui.r->AnchorPosition(), anchor);
    QCOMPARE(f_->ui.r->CaretPosition(), caret);
    // The top line is retried while events run, since the pane may scroll back only once its
    // layout settles.
    QTRY_COMPARE(f_->ui.r->TopLineStart(), verse);
    f_->ShowPlace();  // as the next caret move does: the same place
    QCOMPARE(
        QStringList({f_->ui.SB[0]->text(), f_->ui.SB[1]->text(), f_->ui.SB[2]->text(), f_->windowTitle()}),
        place);
  }

  // The search mark goes when the text colour of the whole pane changes.
  void aNewTextColourTakesTheSearchMarkOff() {
    // The mark covers 5 characters from p, so p lies inside it and p + 10 lies past it; neither
    // may be marked after the change.
    const int32_t p = VerseLine(54, 3, 16) + 12;
    f_->ScrollToPlace(p, p);
    f_->ui.r->MarkRange(p, p + 5, QColor(255, 0, 0));
    const auto lookAt = [&](int32_t pos) { return f_->ui.r->MarkAt(pos); };
    QVERIFY(lookAt(p).has_value());
    Dialogs::TestAnswers answers;
    answers.QueueColor(QColor(0, 0, 120));
    f_->ui.PopupMenu4->actions().at(1)->trigger();
    QVERIFY(!lookAt(p).has_value());
    QVERIFY(!lookAt(p + 10).has_value());
  }

  // Each case tries a way of entering text: typing digits or letters, deleting, and pasting with
  // Ctrl+V, Shift+Insert or a middle click. After each one, the box must still read "9" and the
  // pane's font must stay at size 9.
  void theSizeBoxTakesNoTyping() {
    struct Case {
      const char* what;
      std::function<void(QComboBox*)> act;
    } cases[] = {
        {"digits", [](QComboBox* box) { QTest::keyClicks(box, QStringLiteral("12")); }},
        {"letters", [](QComboBox* box) { QTest::keyClicks(box->lineEdit(), QStringLiteral("abc")); }},
        {"backspace",
         [](QComboBox* box) {
           QTest::keyClick(box->lineEdit(), Qt::Key_End);
           QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
         }},
        {"paste",
         [](QComboBox* box) {
           QGuiApplication::clipboard()->setText(QStringLiteral("14"));
           // The selection clipboard is what a middle click pastes, so it holds a different value
           // than the one Ctrl+V would paste.
           QGuiApplication::clipboard()->setText(QStringLiteral("15"), QClipboard::Selection);
           QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
           QTest::keyClick(box->lineEdit(), Qt::Key_Insert, Qt::ShiftModifier);
           QTest::mouseClick(box->lineEdit(), Qt::MiddleButton);
         }},
    };
    for (const Case& c : cases) {
      f_->ui.FontSize->setFocus();
      c.act(f_->ui.FontSize);
      QVERIFY2(f_->ui.FontSize->currentText() == QStringLiteral("9"), c.what);
      QVERIFY2(f_->ui.r->font().pointSize() == 9, c.what);
    }
  }

  void backgroundColour() {
    Dialogs::TestAnswers answers;
    answers.QueueColorCancel();
    // ToQColor(0x80000016) is the starting background, which colourValues maps to the palette's
    // Window colour made darker by 105.
    f_->ui.PopupMenu4->actions().at(0)->trigger();  // cancelled: nothing changes
    QCOMPARE(Role(f_->ui.r, QPalette::Base), ToQColor(0x80000016));
    answers.QueueColor(QColor(10, 20, 30));
    // The list is hidden before the change, so the check at the end shows that a list which is not
    // visible still takes the colour once it is shown.
    f_->ui.Prl->hide();
    f_->ui.PopupMenu4->actions().at(0)->trigger();
    for (QWidget* w : {static_cast<QWidget*>(f_->ui.r), static_cast<QWidget*>(f_->ui.T),
                       static_cast<QWidget*>(f_->ui.Prl)})
      QCOMPARE(Role(w, QPalette::Base), QColor(10, 20, 30));
    QCOMPARE(f_->ui.r->BackgroundColor(), QColor(10, 20, 30));
    // Before any choice the dialog opens on the colour in use, then on the
    // colour last chosen.
    QCOMPARE(answers.shown().at(0).initial, ToQColor(0x80000016));
    QCOMPARE(answers.shown().at(1).initial, ToQColor(0x80000016));
    answers.QueueColorCancel();
    f_->ui.PopupMenu4->actions().at(1)->trigger();
    QCOMPARE(answers.shown().at(2).initial, QColor(10, 20, 30));
    // The list shown later shows the colour.
    f_->ui.ParalBut->click();
    QCOMPARE(Role(f_->ui.Prl, QPalette::Base), QColor(10, 20, 30));
    window_->Close();
    // The background takes the first four bytes of Settings.dat, red first: 10, 20 and 30 give 0A
    // 14 1E, then a zero byte.
    QCOMPARE(window_->Read("Settings.dat").substr(0, 4), std::string("\x0A\x14\x1E\x00", 4));
  }

  void textColour() {
    const int32_t p = VerseLine(1, 1, 3) + 4;
    f_->ScrollToPlace(p, p + 10);
    Dialogs::TestAnswers answers;
    answers.QueueColorCancel();
    // The focus is on the contents tree, so the checks show where the focus goes: to the pane
    // after a cancel, and back to the tree after a choice.
    f_->ui.T->setFocus();
    f_->ui.PopupMenu4->actions().at(1)->trigger();
    // Cancelled: the pane took the focus first, nothing else changed.
    QVERIFY(f_->ui.r->hasFocus());
    QCOMPARE(f_->ui.r->SelEnd(), p + 10);
    QCOMPARE(f_->ui.r->TextColor(), ToQColor(0x80000008));
    QCOMPARE(window_->state->settings.TextColor, 0x80000008u);
    QCOMPARE(answers.shown().at(0).initial, ToQColor(0x80000008));  // the colour in use

    answers.QueueColor(QColor(200, 0, 100));
    f_->ui.PopupMenu4->actions().at(1)->trigger();
    QVERIFY(f_->ui.T->hasFocus());
    QCOMPARE(f_->ui.r->SelStart(), p);
    QCOMPARE(f_->ui.r->SelEnd(), p + 10);
    for (QWidget* w : {static_cast<QWidget*>(f_->ui.r), static_cast<QWidget*>(f_->ui.T),
                       static_cast<QWidget*>(f_->ui.Prl)})
      QCOMPARE(Role(w, QPalette::Text), QColor(200, 0, 100));
    QCOMPARE(f_->ui.r->TextColor(), QColor(200, 0, 100));
    // A plain colour packs red in the low byte: red 200 (C8), green 0 and blue 100 (64) give
    // 0x006400C8. The settings file stores this at offset 8, low byte first.
    QCOMPARE(window_->state->settings.TextColor, 0x006400C8u);
    window_->Close();
    QCOMPARE(window_->Read("Settings.dat").substr(8, 4), std::string("\xC8\x00\x64\x00", 4));
  }

  // With the top bit clear, a value holds red, green and blue from the low byte up. With the top
  // bit set, the low byte selects a palette role of the active group, and an unknown index falls
  // back to Window.
  void colourValues() {
    const QPalette palette = QGuiApplication::palette();
    struct Case {
      uint32_t value;
      QColor colour;
    } cases[] = {
        {0x000000FF, QColor(255, 0, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0x00000000, QColor(0, 0, 0)},
        {0x80000008, palette.color(QPalette::Active, QPalette::Text)},
        {0x80000005, palette.color(QPalette::Active, QPalette::Base)},
        {0x8000000F, palette.color(QPalette::Active, QPalette::Button)},
        {0x8000000D, palette.color(QPalette::Active, QPalette::Highlight)},
        {0x80000016, palette.color(QPalette::Active, QPalette::Window).darker(105)},
        {0x80000018, palette.color(QPalette::Active, QPalette::ToolTipBase)},
        {0x800000FF, palette.color(QPalette::Active, QPalette::Window)},  // unknown index
    };
    for (const Case& c : cases) {
      QCOMPARE(ToQColor(c.value), c.colour);
      // Only plain values are checked in reverse, since a palette colour converts back to its red,
      // green and blue, not to its index.
      if ((c.value & 0x80000000u) == 0) QCOMPARE(FromQColor(c.colour), c.value);
    }
  }

 private:
  // A new instance is made in init for each test, and f_ points at its main form.
  std::unique_ptr<TestWindows> window_;
  TMainForm* f_ = nullptr;
};

QTEST_MAIN(AppearanceTest)
#include "AppearanceTest.moc"
