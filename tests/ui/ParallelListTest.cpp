// The parallel-passage list in the main window: switched on, it follows the
// verse at the caret; its rows jump without moving the place they belong to.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "core/ReaderState.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/TMainForm.h"

using namespace ormenta;

namespace {

using testing::VerseLine;

}  // namespace

class ParallelListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_.Create();
    state_ = windows_.state.get();
    form_ = &windows_.windows->Main();
    form_->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }
  void cleanup() { windows_.Destroy(); }

  void switchedOnItFollowsTheCaret() {
    QVERIFY(form_->ui.Prl->isHidden());
    QVERIFY(form_->ui.ParalBut->isCheckable());
    PlaceCaret(VerseLine(1, 1, 3) + 5);
    QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
    QVERIFY(form_->ui.ParalBut->isChecked());
    QVERIFY(form_->ui.Prl->isVisible());
    QCOMPARE(form_->ui.Prl->palette().color(QPalette::Base), form_->ui.r->palette().color(QPalette::Base));
    const QStringList genesis13 = Rows();
    QVERIFY(genesis13.size() > 2);
    QCOMPARE(genesis13.last(), QStringLiteral("вернуться к Быт.1:3"));
    QCOMPARE(form_->ui.Prl->currentRow(), -1);
    // A key moves the caret into the next verse: its list.
    form_->ui.r->setFocus();
    QTest::keyClick(form_->ui.r, Qt::Key_Down);
    QCOMPARE(Rows().last(), QStringLiteral("вернуться к Быт.1:4"));
    // A verse without parallels: an empty list.
    PlaceCaret(VerseLine(27, 1, 1) + 4);
    form_->ShowPlace();
    QCOMPARE(form_->ui.Prl->count(), 0);
    // Off: hidden, the place shown afresh; on again: rebuilt for the caret.
    PlaceCaret(VerseLine(1, 1, 3) + 5);
    QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
    QVERIFY(form_->ui.Prl->isHidden());
    QVERIFY(!form_->ui.ParalBut->isChecked());
    QCOMPARE(Rows(), genesis13);  // the hidden list keeps what it had
    QCOMPARE(form_->ui.SB[2]->text(), QStringLiteral("Ст.3"));
    QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
    QCOMPARE(Rows(), genesis13);
  }

  void rowsJumpAndTheReturnRowComesBack() {
    const int32_t start = VerseLine(1, 1, 3) + 5;
    PlaceCaret(start);
    QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
    const QStringList rows = Rows();
    const int head = state_->history.HistoryHead;
    ClickRow(0);
    const ParallelJump first = *state_->parallels.GotoParallel(0);
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(first.book, first.chapter, first.verse));
    QCOMPARE(Panels(), QStringList({Q(first.panel0), QStringLiteral("Гл.%1").arg(first.chapter),
                                    QStringLiteral("Ст.%1").arg(first.verse),
                                    QStringLiteral("Просмотр параллельных мест для Быт.1:3")}));
    QCOMPARE(form_->windowTitle(), Q(BookTitles[static_cast<std::size_t>(first.book - 1)]));
    QCOMPARE(Rows(), rows);  // still the verse the user started from
    QCOMPARE(int(state_->history.HistoryHead), head + 1);
    // The place kept is still Genesis 1:3: the next chapter is Genesis 2.
    QCOMPARE(state_->place.PlaceBook, std::string("Быт."));
    // Arrow keys walk the rows, each jump recorded.
    form_->ui.Prl->setFocus();
    QTest::keyClick(form_->ui.Prl, Qt::Key_Down);
    QCOMPARE(form_->ui.Prl->currentRow(), 1);
    QCOMPARE(int(state_->history.HistoryHead), head + 2);
    // The return row: back to the verse, the note gone.
    ClickRow(rows.size() - 1);
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(1, 1, 3));
    QCOMPARE(form_->ui.SB[3]->text(), QString());
    QCOMPARE(int(state_->history.HistoryHead), head + 3);
    // Back runs the place display, which rebuilds the list there.
    QTest::mouseClick(form_->ui.Undo, Qt::LeftButton);
    QCOMPARE(form_->ui.Prl->currentRow(), -1);
  }

  void nextChapterAfterAJumpGoesByTheKeptPlace() {
    PlaceCaret(VerseLine(1, 1, 3) + 5);
    QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
    ClickRow(0);
    QTest::mouseClick(form_->ui.ToolButton4, Qt::LeftButton);
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(1, 2, 1));
  }

  // A rebuilt list has no current entry: the list getting the focus, by Tab
  // or by its window becoming active again, jumps nowhere.
  void focusingTheListJumpsNowhere() {
    QWidget other;
    other.resize(100, 100);
    other.show();
    for (const bool byTab : {true, false}) {
      QVERIFY(QTest::qWaitForWindowActive(form_));
      PlaceCaret(VerseLine(1, 1, 3) + 5);
      if (!form_->ui.ParalBut->isChecked()) QTest::mouseClick(form_->ui.ParalBut, Qt::LeftButton);
      if (!byTab) {
        // The reader opened an entry, the place display rebuilt the list for
        // another verse while it kept the focus, and the reader switched to
        // another window.
        ClickRow(0);
        form_->ui.Prl->setFocus();
        PlaceCaret(VerseLine(1, 1, 1) + 5);
        QVERIFY(form_->ui.Prl->hasFocus());
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
      }
      const int32_t caret = form_->ui.r->SelStart();
      const QStringList panels = Panels();
      const QString caption = form_->windowTitle();
      const int head = state_->history.HistoryHead;
      if (byTab) {
        form_->ui.T->setFocus();
        QTest::keyClick(form_->ui.T, Qt::Key_Tab);
      } else {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
      }
      QTRY_VERIFY(form_->ui.Prl->hasFocus());
      QCOMPARE(form_->ui.Prl->currentRow(), -1);
      QCOMPARE(form_->ui.r->SelStart(), caret);
      QCOMPARE(Panels(), panels);
      QCOMPARE(form_->windowTitle(), caption);
      QCOMPARE(int(state_->history.HistoryHead), head);
      // The keys still walk the list from its first entry.
      QTest::keyClick(form_->ui.Prl, Qt::Key_Down);
      QCOMPARE(form_->ui.Prl->currentRow(), 0);
      QCOMPARE(int(state_->history.HistoryHead), head + 1);
    }
  }

  // The data files switch the list on before the text is loaded.
  void switchedOnBeforeTheTextListsOnFirstShowing() {
    ReaderState state;
    TMainForm form(state, nullptr);
    QCOMPARE(form.ui.Prl->count(), 0);
    form.ui.ParalBut->click();
    form.ScrollToPlace(VerseLine(1, 1, 3), VerseLine(1, 1, 3));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.ui.Prl->count() > 2);
  }

 private:
  void PlaceCaret(int32_t at) {
    form_->ScrollToPlace(at, at);
    form_->ShowPlace();
  }
  void ClickRow(int row) {
    QListWidget* list = form_->ui.Prl;
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < form_->ui.Prl->count(); ++i) rows << form_->ui.Prl->item(i)->text();
    return rows;
  }
  QStringList Panels() const {
    QStringList texts;
    for (QLabel* panel : form_->ui.SB) texts << panel->text();
    return texts;
  }

  // The data files are read and written in the current folder: a fresh one
  // for each run, so nothing left by another test is read.
  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* form_ = nullptr;
};

QTEST_MAIN(ParallelListTest)
#include "ParallelListTest.moc"
