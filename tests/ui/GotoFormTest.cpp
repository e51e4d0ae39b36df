/*
 * Tests the go-to window against a navigator that only records the jumps asked of it. The tests
 * cover the book, chapter and verse lists, how choosing a book or chapter refills the lists after
 * it, how OK or a double click jumps and hides the window, and how the other ways out hide it
 * without jumping. Each test builds a fresh form over the cleared recorder in init and destroys it
 * in cleanup. ClickRow clicks the centre of a row as a user would, so the form's own click
 * handling does the work.
 */
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/text/BookCatalogue.h"
#include "ui/navigation/TGotoForm.h"

using namespace ormenta;

namespace {

// Records the jumps asked for.
class RecordingNavigator final : public Navigator {
 public:
  // The other Navigator calls are accepted and ignored; only jumps are kept.
  void ScrollToPlace(int32_t, int32_t) override {}
  void ShowPlace() override {}
  void JumpToPlace(const JumpTarget& target) override { jumps.push_back(target); }
  void RecordJump() override {}
  void SetStatusPanel(int, const std::string&) override {}
  std::vector<JumpTarget> jumps;
};

}  // namespace

class GotoFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    navigator_.jumps.clear();
    // A new form for every test, over a recorder emptied just before.
    form_ = std::make_unique<TGotoForm>(navigator_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void listsStartAtGenesisOne() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Перейти к ..."));
    // Rows are zero-based, so row 21 is the 22nd of the 77 books. At the start, the chapter list
    // holds 50 chapters and the verse list 31 verses, those of the first book's first chapter.
    QCOMPARE(form_->ui.kniga->count(), 77);
    QCOMPARE(form_->ui.kniga->item(21)->text(), QStringLiteral("Псалтырь"));
    QCOMPARE(form_->ui.kniga->item(26)->text(), QStringLiteral("Сирах*"));
    QCOMPARE(form_->ui.glava->count(), 50);
    QCOMPARE(form_->ui.stih->count(), 31);
    for (QListWidget* list : {form_->ui.kniga, form_->ui.glava, form_->ui.stih})
      QCOMPARE(list->currentRow(), 0);
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->isModal());
  }

  void choosingABookAndAChapterRefillsTheLists() {
    // book and chapter are 1-based; chapters and verses are the counts expected. For example, {22,
    // 118, 150, 176} clicks book row 21 and expects 150 chapters, then clicks chapter row 117 and
    // expects 176 verses.
    struct Case {
      int book, chapter, chapters, verses;
    } cases[] = {{22, 118, 150, 176}, {21, 41, 42, 26}, {22, 150, 150, 6}, {31, 1, 1, 72}, {77, 22, 22, 21}};
    for (const auto& c : cases) {
      ClickRow(form_->ui.kniga, c.book - 1);
      QCOMPARE(form_->ui.glava->count(), c.chapters);
      QCOMPARE(form_->ui.glava->currentRow(), 0);
      // A new book resets the verse list to that book's chapter 1.
      QCOMPARE(form_->ui.stih->count(), VerseCount(c.book, 1));
      ClickRow(form_->ui.glava, c.chapter - 1);
      QCOMPARE(form_->ui.stih->count(), c.verses);
      QCOMPARE(form_->ui.stih->currentRow(), 0);
    }
    // The keyboard changes the book as a click does.
    form_->ui.kniga->setFocus();
    // Home moves to the first book, and the chapter list refills just as after a click.
    QTest::keyClick(form_->ui.kniga, Qt::Key_Home);
    QCOMPARE(form_->ui.glava->count(), 50);
  }

  void okJumpsToTheChosenVerseAndHides() {
    ClickRow(form_->ui.kniga, 21);
    ClickRow(form_->ui.glava, 117);
    ClickRow(form_->ui.stih, 104);
    QTest::mouseClick(form_->ui.GO, Qt::LeftButton);
    QCOMPARE(navigator_.jumps.size(), size_t(1));
    // The zero-based rows 117 and 104 become chapter 118 and verse 105 in the target.
    QCOMPARE(navigator_.jumps[0], (JumpTarget{".118", "\t105", BookStarts[21]}));
    QVERIFY(!form_->isVisible());
    // Shown again, the lists are as they were left.
    form_->show();
    QCOMPARE(form_->ui.kniga->currentRow(), 21);
    QCOMPARE(form_->ui.glava->currentRow(), 117);
    QCOMPARE(form_->ui.stih->currentRow(), 104);
  }

  void doubleClickOnABookGoesToItsFirstVerse() {
    ClickRow(form_->ui.kniga, 5);
    ClickRow(form_->ui.glava, 3);
    // A single click comes before the double click, as in a real double click; only one jump, to
    // book 3 chapter 1 verse 1, is expected, whatever chapter was chosen before.
    const QRect row = form_->ui.kniga->visualItemRect(form_->ui.kniga->item(2));
    QTest::mouseClick(form_->ui.kniga->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(form_->ui.kniga->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(navigator_.jumps.size(), size_t(1));
    QCOMPARE(navigator_.jumps[0], ChapterTarget(3, 1, 1));
    QVERIFY(!form_->isVisible());
  }

  void cancelAndEscapeOnlyHide() {
    // Clicking BitBtn2 and pressing Escape both hide the window, and neither asks for a jump.
    QTest::mouseClick(form_->ui.BitBtn2, Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    form_->show();
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(!form_->isVisible());
    QVERIFY(navigator_.jumps.empty());
  }

 private:
  // Scrolls first, since an off-screen row's rectangle lies outside the viewport and the click
  // would miss it; then checks that the row became current.
  static void ClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
  }

  std::unique_ptr<TGotoForm> form_;
  RecordingNavigator navigator_;
};

QTEST_MAIN(GotoFormTest)
#include "GotoFormTest.moc"
