// The main window driven through its widgets and handlers.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "core/ReaderState.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "fixtures/RealText.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/TMainForm.h"
#include "ui/app/TSplashScreen.h"
#include "ui/navigation/TGotoForm.h"

using namespace ormenta;

namespace {

// Offset of the first match of utf8 in the fixture text, at or after from. The tests use it as a
// position in the pane.
int32_t Find(std::string_view utf8, int32_t from = 0) {
  return testing::FindUtf8(testing::RealText(), utf8, from);
}

using testing::VerseLine;

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The data files are read and written in the current directory: a fresh
  // one for each run, so nothing left by another test is read.
  void initTestCase() {
    // Without a usable folder the tests would read and write data files in whatever directory they
    // started in.
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
  }
  void init() {
    // A new state, form and go-to dialog for each test, so carets, history and tree marks never
    // carry over. The state comes first because the form holds a reference to it.
    state_ = std::make_unique<ReaderState>();
    form_ = std::make_unique<TMainForm>(*state_, nullptr);
    // The dialog is built on the form, so it must come after the form and be destroyed before it.
    goto_ = std::make_unique<TGotoForm>(*form_);
    // Only the go-to dialog is attached. The tests that use this form never open the other
    // windows.
    form_->AttachWindows(nullptr, nullptr, goto_.get(), nullptr);
    // Taken before the first showing, which replaces the caption with the book's name, as
    // firstShowingNamesTheStartPlace expects.
    captionBeforeShow_ = form_->windowTitle();
    form_->showMaximized();
    // Geometry, focus and clicks at widget points need the window to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    // Torn down in reverse order of creation: the dialog refers to the form, and the form to the
    // state.
    goto_.reset();
    form_.reset();
    state_.reset();
  }

  void layoutFollowsTheWindowTables() {
    QCOMPARE(captionBeforeShow_, QStringLiteral("Священные книги Ветхого и Нового Завета"));
    QStringList names, hints;
    // The order is taken from the toolbar's actions, so a spacer or label that is moved changes
    // the expected list.
    for (QAction* action : form_->ui.ToolBar1->actions()) {
      QWidget* w = form_->ui.ToolBar1->widgetForAction(action);
      names << w->objectName();
      hints << w->toolTip();
    }
    QCOMPARE(names,
             QStringList({"Undo", "Redo", "Label1", "ToolButton1", "Label3", "ToolButton11", "ToolButton2",
                          "ToolButton4", "Label5", "ToolButton6", "ToolButton8", "FontSize", "ToolButton13",
                          "ParalBut", "Label6", "ToolButton3", "Label2", "ToolButton5"}));
    // The indices follow the names list: 0 is Undo, 6 ToolButton2, 10 ToolButton8, 11 FontSize and
    // 17 ToolButton5.
    QCOMPARE(hints[0], QStringLiteral("Назад"));
    QCOMPARE(hints[6], QStringLiteral("Предыдущая глава"));
    QCOMPARE(hints[10], QStringLiteral("Копировать выделенный\nфрагмент в буфер"));
    QCOMPARE(hints[11], QStringLiteral("Размер шрифта"));
    QCOMPARE(hints[17], QStringLiteral("Выход из программы"));
    // Nineteen sizes running from 8 to 26, with 9 chosen at start.
    QCOMPARE(form_->ui.FontSize->count(), 19);
    QCOMPARE(form_->ui.FontSize->itemText(0), QStringLiteral("8"));
    QCOMPARE(form_->ui.FontSize->itemText(18), QStringLiteral("26"));
    QCOMPARE(form_->ui.FontSize->currentText(), QStringLiteral("9"));
    QCOMPARE(form_->ui.ToolButton13->menu(), form_->ui.PopupMenu4);

    const int widths[] = {100, 63, 65, 200};
    // The four status panels, in the order Panels() reads them.
    for (int i = 0; i < 4; ++i) QCOMPARE(form_->ui.SB[i]->width(), widths[i]);
    QVERIFY(form_->ui.SB[0]->font().bold());
    QCOMPARE(form_->ui.SB[0]->font().pointSize(), 10);

    QStringList menu1, shortcuts;
    for (QAction* a : form_->ui.PopupMenu1->actions()) {
      if (!a->isVisible()) continue;  // an item offered only where it applies
      menu1 << (a->isSeparator() ? QStringLiteral("-") : a->text());
      shortcuts << a->shortcut().toString();
    }
    QCOMPARE(menu1,
             QStringList({"Найти слово...", "Найти текст", "-", "Перейти к ...", "-", "Установить закладку",
                          "Скрыть закладки", "-", "Копировать выделенный фрагмент в буфер", "Копировать стих",
                          "-", "О программе", "-", "Чтения дня"}));
    // The indices count the visible items, separators included: 1 is "Найти текст", 3 "Перейти к
    // ...", 8 the fragment copy and 9 the verse copy.
    QCOMPARE(shortcuts[1], QStringLiteral("Ctrl+F"));
    QCOMPARE(shortcuts[3], QStringLiteral("Ctrl+G"));
    QCOMPARE(shortcuts[8], QStringLiteral("Ctrl+C"));
    QCOMPARE(shortcuts[9], QStringLiteral("Ctrl+Alt+C"));
    QCOMPARE(form_->ui.PopupMenu2->actions().at(0)->text(), QStringLiteral("Удалить закладку"));
    QStringList menu3;
    for (QAction* a : form_->ui.PopupMenu3->actions())
      menu3 << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(menu3, QStringList({"Развернуть", "О программе", "Глобальные клавиши", "-", "Выйти"}));
    QCOMPARE(form_->ui.PopupMenu4->actions().at(1)->text(), QStringLiteral("Цвет шрифта"));

    QVERIFY(form_->ui.Prl->isHidden());
    QVERIFY(form_->ui.Zakl->isHidden());
    // The reading pane reports itself read-only to input methods.
    QVERIFY(form_->ui.r->inputMethodQuery(Qt::ImReadOnly).toBool());
    QCOMPARE(form_->ui.T->topLevelItemCount(), 3);
    // Node numbers are the tree's own indices. Node 0 is the Old Testament group and parents node
    // 50.
    QCOMPARE(form_->Tree().Node(116)->text(0), QStringLiteral("Хронология жизни апостола Павла"));
    QCOMPARE(form_->Tree().Node(50)->parent(), form_->Tree().Node(0));
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(110)), 2);
    QCOMPARE(state_->text.TextLength(), 4224282);
    QCOMPARE(form_->ui.r->DocumentLength(),
             4224282 - 38608 - 1);  // CR LF counts one there, the last none
  }

  void firstShowingNamesTheStartPlace() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Бытие"));
    // Only the book panel has text until the caret moves.
    QCOMPARE(Panels(), QStringList({"Быт.", "", "", ""}));
    QCOMPARE(form_->ui.T->currentItem(), form_->Tree().Node(1));
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(1)), 1);
    // Node 1 is Genesis, and its open-book image (1) marks it as current.
    QCOMPARE(form_->Tree().HighlightedBookNode, 1);
    QCOMPARE(form_->ui.r->SelStart(), 0);
    QCOMPARE(int(state_->history.HistoryHead), 0);
    QVERIFY(form_->ui.r->hasFocus());
  }

  void openingTreeEntries() {
    struct Case {
      // Index passed to Tree().Node().
      int node;
      bool byEnter;
      int32_t caret;  // -1: the pane does not move
      // How many entries the history head should move by.
      int historyAdded;
      QString caption;
    } cases[] = {
        {2, false, BookStarts[1], 1, "Исход"},
        {105, true, BookStarts[76], 1, "Откровение Иоанна Богослова (Апокалипсис)"},
        {52, true, BookStarts[50], 1, "Евангелие от Матфея"},
        {51, true, -1, 1, ""},  // a group: no move, still recorded
        {108, false, -1, 1, ""},
        {0, true, -1, 0, ""},     // the Old Testament group does nothing at all
        {53, true, -1, 0, ""},    // a commentary
        {110, false, -1, 0, ""},  // a map
    };
    for (const auto& c : cases) {
      // Kept so cases that must not move the pane can be checked against it.
      const int32_t before = form_->ui.r->SelStart();
      const int head = state_->history.HistoryHead;
      QTreeWidgetItem* item = form_->Tree().Node(c.node);
      // The item must be scrolled into the viewport before a click at its ItemPoint can land on
      // it.
      form_->ui.T->scrollToItem(item);
      form_->ui.T->setCurrentItem(item);
      if (c.byEnter) {
        // The key press reaches the tree only while it has focus.
        form_->ui.T->setFocus();
        QTest::keyClick(form_->ui.T, Qt::Key_Return);
      } else {
        DoubleClick(form_->ui.T->viewport(), ItemPoint(item));
      }
      QCOMPARE(form_->ui.r->SelStart(), c.caret >= 0 ? c.caret : before);
      QCOMPARE(int(state_->history.HistoryHead), head + c.historyAdded);
      if (c.historyAdded)
        QCOMPARE(state_->history.HistoryAt(state_->history.HistoryHead), form_->ui.r->SelStart());
      if (c.caret >= 0) {
        QCOMPARE(form_->windowTitle(), c.caption);
        QCOMPARE(form_->ui.r->TopLineStart(), c.caret);  // the header line at the top
        // Opening a book puts the caret on its header line, which belongs to no chapter or verse,
        // so both panels are empty.
        QCOMPARE(form_->ui.SB[1]->text(), QString());
        QCOMPARE(form_->ui.SB[2]->text(), QString());
        QCOMPARE(Q(state_->SelectedTitle), c.caption);
      }
    }
    // A double click on a book with a commentary also unfolds it.
    QVERIFY(!form_->Tree().Node(54)->isExpanded());
    form_->ui.T->scrollToItem(form_->Tree().Node(54));
    DoubleClick(form_->ui.T->viewport(), ItemPoint(form_->Tree().Node(54)));
    QVERIFY(form_->Tree().Node(54)->isExpanded());
    QCOMPARE(form_->windowTitle(), QStringLiteral("Евангелие от Марка"));
  }

  void treeMarksTheCurrentBook() {
    // Moving the pane alone does not update the tree; ShowPlace is what moves the mark to the book
    // under the caret.
    form_->ScrollToPlace(VerseLine(2, 3, 4), VerseLine(2, 3, 4));
    form_->ShowPlace();
    QCOMPARE(form_->Tree().HighlightedBookNode, 2);
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(2)), 1);
    // The mark moves: the previous book goes back to the closed image 0.
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(1)), 0);
    QCOMPARE(form_->ui.T->currentItem(), form_->Tree().Node(2));
    // Into the New Testament: its group unfolds to show the book.
    form_->Tree().Node(51)->setExpanded(false);
    form_->ScrollToPlace(VerseLine(66, 2, 1), VerseLine(66, 2, 1));
    form_->ShowPlace();
    QCOMPARE(form_->ui.T->currentItem(), form_->Tree().Node(84));
    QVERIFY(form_->Tree().Node(77)->isExpanded());
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(77)),
             1);  // groups show the open book when unfolded
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(2)), 0);
    form_->Tree().Node(77)->setExpanded(false);
    // A group shows the open image only while it is unfolded.
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(77)), 0);
    // A collapsed current book shows the closed book until the place is shown again.
    form_->ScrollToPlace(VerseLine(51, 1, 1), VerseLine(51, 1, 1));
    form_->ShowPlace();
    form_->Tree().Node(52)->setExpanded(true);
    // Folding the current book by hand drops its mark until ShowPlace draws it again.
    form_->Tree().Node(52)->setExpanded(false);
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(52)), 0);
    form_->ShowPlace();
    QCOMPARE(ContentsTreeView::NodeImage(form_->Tree().Node(52)), 1);
  }

  // Every showing of the place brings the book's node back into view, also
  // after the user folded its group or scrolled the tree away.
  void treeFollowsThePlaceAfterTheUserFoldedIt() {
    form_->JumpToPlace(ChapterTarget(66, 2, 1));
    // Undoes by hand what the jump has just shown: folds the group, scrolls away and moves the
    // current item.
    form_->Tree().Node(77)->setExpanded(false);
    form_->ui.T->scrollToTop();
    form_->ui.T->setCurrentItem(form_->Tree().Node(1));
    // A caret key in the pane shows the place again, and that alone must restore the tree.
    QTest::keyClick(form_->ui.r, Qt::Key_Down);
    QVERIFY(form_->Tree().Node(77)->isExpanded());
    QCOMPARE(form_->ui.T->currentItem(), form_->Tree().Node(84));
    const QRect row = form_->ui.T->visualItemRect(form_->Tree().Node(84));
    // The row must lie wholly inside the viewport, not merely be current.
    QVERIFY(row.top() >= 0 && row.bottom() <= form_->ui.T->viewport()->height());
  }

  // The double click folds the book first and opens it after, so the opened
  // book keeps its mark.
  void doubleClickOnAnUnfoldedBookKeepsItsMark() {
    QTreeWidgetItem* matthew = form_->Tree().Node(52);
    // Unfolded first, so the double click's first press folds it before the second opens it.
    matthew->setExpanded(true);
    form_->ui.T->scrollToItem(matthew);
    DoubleClick(form_->ui.T->viewport(), ItemPoint(matthew));
    QVERIFY(!matthew->isExpanded());
    QCOMPARE(form_->windowTitle(), QStringLiteral("Евангелие от Матфея"));
    QCOMPARE(ContentsTreeView::NodeImage(matthew), 1);
  }

  // The second press of a double click is a press like any other.
  void doubleClickInThePaneIsAPress() {
    const int32_t verse = VerseLine(1, 2, 3);
    form_->ScrollToPlace(verse, verse);
    // Reset so the check below proves the double click itself set the position.
    state_->ClickPosition = -1;
    QWidget* viewport = form_->ui.r->viewport();
    // 40 pixels right of the caret, inside the verse's text on the same line.
    const QPointF at = form_->ui.r->CaretRect().center() + QPoint(40, 0);
    // Sent directly, with no press before it, so only the double-click event can move the caret.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QVERIFY(state_->ClickPosition > verse);
    QCOMPARE(state_->ClickPosition, form_->ui.r->SelStart());
    // The panel follows the new caret: still verse 3 of chapter 2.
    QCOMPARE(form_->ui.SB[2]->text(), QStringLiteral("Ст.3"));
  }

  void statusBarFollowsKeysAndMouse() {
    const int32_t verse3 = VerseLine(1, 1, 3);
    // Five characters into verse 3, so one step right stays inside that verse.
    form_->ui.r->SetSelection(verse3 + 5, verse3 + 5);
    form_->ui.r->setFocus();
    QTest::keyClick(form_->ui.r, Qt::Key_Right);
    // The chapter panel is padded to six characters: "Гл.1" takes two spaces and "Гл.12" one.
    QCOMPARE(Panels(), QStringList({"Быт.", "Гл.1  ", "Ст.3", ""}));
    QTest::keyClick(form_->ui.r, Qt::Key_Down);
    QCOMPARE(form_->ui.SB[2]->text(), QStringLiteral("Ст.4"));
    // Heading line of chapter 12: the verse panel names no verse.
    const int32_t heading = Find("Гл.12");
    form_->ScrollToPlace(heading, heading);
    // Four pixels right of the caret, so the click lands on the heading line just after its start.
    QTest::mouseClick(form_->ui.r->viewport(), Qt::LeftButton, {},
                      form_->ui.r->CaretRect().center() + QPoint(4, 0));
    QCOMPARE(Panels(), QStringList({"Быт.", "Гл.12 ", "Ст.", ""}));
    QCOMPARE(state_->ClickPosition, form_->ui.r->SelStart());
    QVERIFY(state_->ClickPosition > heading);
    // Psalter.
    form_->ScrollToPlace(VerseLine(22, 118, 176) + 6, VerseLine(22, 118, 176) + 6);
    QTest::keyClick(form_->ui.r, Qt::Key_Left);
    QCOMPARE(Panels(), QStringList({"Пс.", "Пс.118", "Ст.176", ""}));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Псалтырь"));
  }

  void backAndForwardWalkTheJumps() {
    // Before any jump the history holds only the start place at 0, so Back leaves the caret there.
    QCOMPARE(Click(form_->ui.Undo), 0);           // nothing before the first jump
    form_->JumpToPlace(ChapterTarget(40, 3, 1));  // A
    form_->JumpToPlace(ChapterTarget(51, 5, 1));  // B
    const int32_t a = VerseLine(40, 3, 1), b = VerseLine(51, 5, 1);
    QCOMPARE(Click(form_->ui.Undo), a);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Книга пророка Михея"));
    // Going back also scrolls the place to the top line, not just the caret.
    QCOMPARE(form_->ui.r->TopLineStart(), a);
    QCOMPARE(Click(form_->ui.Undo), 0);
    QCOMPARE(Click(form_->ui.Undo), 0);  // the start place is the end of the log
    QCOMPARE(Click(form_->ui.Redo), a);
    QCOMPARE(Click(form_->ui.Redo), b);
    // Forward at the newest entry stays on B.
    QCOMPARE(Click(form_->ui.Redo), b);
    // Two jumps moved the head from 0 to 2, and walking back and forth returned it there.
    QCOMPARE(int(state_->history.HistoryHead), 2);
  }

  void chapterSteps() {
    struct Case {
      int32_t from;
      // A pointer to the ui member, so a single table can press either chapter button.
      QToolButton* TMainFormUi::*button;
      int32_t to;  // -1: nothing happens
    } cases[] = {
        {VerseLine(1, 1, 5), &TMainFormUi::ToolButton2, -1},
        {VerseLine(1, 1, 5), &TMainFormUi::ToolButton4, VerseLine(1, 2, 1)},
        {0, &TMainFormUi::ToolButton4, VerseLine(1, 2, 1)},  // from the header line, chapter "1"
        {VerseLine(1, 50, 3), &TMainFormUi::ToolButton4, VerseLine(2, 1, 1)},
        {VerseLine(2, 1, 3), &TMainFormUi::ToolButton2, VerseLine(1, 50, 1)},
        {VerseLine(22, 150, 2), &TMainFormUi::ToolButton4, VerseLine(23, 1, 1)},
        {VerseLine(22, 9, 2), &TMainFormUi::ToolButton4, VerseLine(22, 10, 1)},
        // Sirach's preface stands before chapter 1.
        {VerseLine(27, 1, 1) - 200, &TMainFormUi::ToolButton4, VerseLine(27, 1, 1)},
        {VerseLine(27, 1, 1) - 200, &TMainFormUi::ToolButton2, VerseLine(26, 19, 1)},
        {VerseLine(77, 22, 21), &TMainFormUi::ToolButton4, -1},
        {VerseLine(77, 22, 21), &TMainFormUi::ToolButton2, VerseLine(77, 21, 1)},
    };
    for (const auto& c : cases) {
      // ShowPlace after the move, so the step starts from the panels and tree of that place.
      form_->ScrollToPlace(c.from, c.from);
      form_->ShowPlace();
      const int head = state_->history.HistoryHead;
      // Pressed through the member pointer from the table.
      QTest::mouseClick(form_->ui.*c.button, Qt::LeftButton);
      QCOMPARE(form_->ui.r->SelStart(), c.to >= 0 ? c.to : c.from);
      // Each step records exactly one history entry; a step that does nothing records none.
      QCOMPARE(int(state_->history.HistoryHead), head + (c.to >= 0 ? 1 : 0));
      if (c.to >= 0) {
        // Each step lands on the first verse of its chapter.
        QCOMPARE(form_->ui.SB[2]->text(), QStringLiteral("Ст.1"));
        QCOMPARE(form_->ui.r->TopLineStart(), c.to);
      }
    }
  }

  void gotoDialogJumpsAndIsShownByItsOpeners() {
    QVERIFY(!goto_->isVisible());
    QTest::mouseClick(form_->ui.ToolButton11, Qt::LeftButton);
    QVERIFY(goto_->isVisible());
    // Rows are zero-based: book row 42, chapter row 2 and verse row 4 give book 43, chapter 3,
    // verse 5.
    goto_->ui.kniga->setCurrentRow(42);  // Zephaniah
    goto_->ui.glava->setCurrentRow(2);
    goto_->ui.stih->setCurrentRow(4);
    QTest::mouseClick(goto_->ui.GO, Qt::LeftButton);
    // The dialog closes itself after the jump.
    QVERIFY(!goto_->isVisible());
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(43, 3, 5));
    QCOMPARE(Panels(), QStringList({"Соф.", "Гл.3  ", "Ст.5", ""}));
    QCOMPARE(state_->history.HistoryAt(state_->history.HistoryHead), VerseLine(43, 3, 5));
    form_->ui.Goto_->trigger();  // the context menu's item and its Ctrl+G
    QVERIFY(goto_->isVisible());
    // The dialog keeps its lists between openings.
    QCOMPARE(goto_->ui.kniga->currentRow(), 42);  // the lists as they were left
    // A click on the book already chosen resets chapter and verse too.
    goto_->ui.kniga->setCurrentRow(0);
    goto_->ui.glava->setCurrentRow(4);
    goto_->ui.stih->setCurrentRow(2);
    QListWidget* books = goto_->ui.kniga;
    const QPoint genesis = books->visualItemRect(books->item(0)).center();
    QTest::mouseClick(books->viewport(), Qt::LeftButton, {}, genesis);
    // The double click on the book then jumps without GO, so the caret shows whether chapter and
    // verse were reset to 1.
    QTest::mouseDClick(books->viewport(), Qt::LeftButton, {}, genesis);
    QCOMPARE(form_->ui.r->SelStart(), VerseLine(1, 1, 1));
    // Reopened so GOClick below acts on a visible dialog.
    form_->ui.Goto_->trigger();
    // Book 27, chapter 1, verse 1 lands on chapter 1, not in the preface.
    goto_->ui.kniga->setCurrentRow(26);
    // GOClick is called directly instead of clicking the button.
    goto_->GOClick();
    QCOMPARE(Panels(), QStringList({"Сир.", "Гл.1  ", "Ст.1", ""}));
  }

  void contextMenuNamesWordAndVerse() {
    const int32_t verse3 = VerseLine(1, 1, 3);
    // "Бог" searched from verse 3, so the match lies in that verse.
    const int32_t god = Find("Бог", verse3);
    struct Case {
      int32_t caret;
      bool word;
      QString wordCaption;
      bool verse;
      QString verseCaption;
    } cases[] = {
        {god + 1, true, "Найти слово: \"Бог\"", true, "Копировать стих: Быт.1:3"},
        {god, false, "Найти слово:", true, "Копировать стих: Быт.1:3"},
        {verse3 + 1, false, "Найти слово:", false, "Копировать стих: "},  // on the number
        {verse3 + 2, false, "Найти слово:", false, "Копировать стих: "},  // on the tab
        {3, true, "Найти слово: \"БЫТИЕ\"", false, "Копировать стих: "},  // header line
        {Find("Гл.12") + 1, true, "Найти слово: \"Гл\"", false, "Копировать стих: "},
        {VerseLine(46, 4, 6) + 7, true, "Найти слово: \"он\"", true, "Копировать стих: Мал.4:6"},
    };
    for (const auto& c : cases) {
      form_->ui.r->SetSelection(c.caret, c.caret);
      form_->ShowPlace();  // what the right click's mouse press does
      // The popup handler sets the captions and enabled states checked here from the current
      // caret.
      form_->PopupMenu1Popup();
      QCOMPARE(form_->ui.FindWord->isEnabled(), c.word);
      QCOMPARE(form_->ui.FindWord->text(), c.wordCaption);
      QCOMPARE(form_->ui.N11->isEnabled(), c.verse);
      QCOMPARE(form_->ui.N11->text(), c.verseCaption);
    }
    // Zakl has been hidden since start, and after the popup handler runs the item offers to show
    // bookmarks instead of the "Скрыть закладки" read at construction.
    QCOMPARE(form_->ui.HideZakl->text(), QStringLiteral("Показать закладки"));
  }

  void copyingAVerseAndTheSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known value, so a copy that did nothing cannot pass by chance.
    clipboard->setText(QStringLiteral("before"));
    const int32_t verse3 = VerseLine(1, 1, 3);
    form_->ui.r->SetSelection(verse3 + 6, verse3 + 6);
    form_->ShowPlace();
    form_->PopupMenu1Popup();
    form_->ui.N11->trigger();
    // The verse goes out prefixed by its reference in brackets.
    QCOMPARE(clipboard->text(), QStringLiteral("[Быт.1:3] И сказал Бог: да будет свет. И стал свет."));
    clipboard->setText(QStringLiteral("kept"));
    // N11Click copies only what the last popup prepared, so calling it again without the menu
    // leaves the clipboard alone.
    form_->N11Click();  // a second copy without opening the menu copies nothing
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    // Ctrl+Alt+C on a header line copies nothing either.
    form_->ui.r->SetSelection(2, 2);
    form_->ShowPlace();
    form_->PopupMenu1Popup();
    QVERIFY(!form_->ui.N11->isEnabled());
    form_->N11Click();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));

    // The selection copies exactly as it stands, CR LF as one line break.
    const int32_t start = verse3 + 3, end = VerseLine(1, 1, 4) + 12;
    form_->ui.r->SetSelection(start, end);
    QTest::mouseClick(form_->ui.ToolButton8, Qt::LeftButton);
    // The expected text is built from the raw CP1251 bytes with the CRs removed, matching the
    // pane's single line break.
    const QString expected =
        Q(Cp1251ToUtf8(testing::RealText().Bytes().substr(start, end - start))).remove(QLatin1Char('\r'));
    QCOMPARE(clipboard->text(), expected);
    // The copy also puts an HTML form on the clipboard.
    QVERIFY(clipboard->mimeData()->hasHtml());
    // Cleared so the next check shows the Copy_ action itself copied the text.
    clipboard->clear();
    form_->ui.Copy_->trigger();
    QCOMPARE(clipboard->text(), expected);
  }

  void splashClosesAtTheThirdTick() {
    // On the heap because the form disposes of it. The QPointer shows when it is gone.
    auto* splash = new TSplashScreen;
    splash->show();
    QPointer<TSplashScreen> watch(splash);
    ReaderState state;
    // Its own state and form instead of the members, since this form must be given the splash.
    TMainForm form(state, splash);
    form.TmTimer();
    form.TmTimer();
    // Two ticks leave the splash up.
    QVERIFY(watch && watch->isVisible());
    form.TmTimer();
    // Runs pending deferred deletes; only after this can the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
    // The form also lets go of its timer.
    QCOMPARE(form.Tm, nullptr);
  }

 private:
  // A real double click: press and release, then the second press.
  static void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  }
  // A point on the caption of a tree node (long captions run past the viewport).
  QPoint ItemPoint(QTreeWidgetItem* item) const {
    const QRect rect = form_->ui.T->visualItemRect(item);
    return QPoint(rect.left() + 12, rect.center().y());
  }
  QStringList Panels() const {
    QStringList texts;
    // SB holds the four status panels, read here in order.
    for (QLabel* panel : form_->ui.SB) texts << panel->text();
    return texts;
  }
  // Clicks a tool button; the caret position afterwards.
  int32_t Click(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    // The caret position is what Back, Forward and the chapter buttons are judged by.
    return form_->ui.r->SelStart();
  }

  // Lives for the whole test case, since every test reads and writes in it as the current
  // directory.
  QTemporaryDir folder_;
  std::unique_ptr<ReaderState> state_;
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<TGotoForm> goto_;
  // Set in init() before the window is shown, and read only by layoutFollowsTheWindowTables.
  QString captionBeforeShow_;
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
