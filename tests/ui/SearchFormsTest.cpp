// The find dialog, the found-words list and the captioned field, driven
// through their widgets and handlers on the real text.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <optional>

#include "core/ReaderState.h"
#include "core/navigation/ChapterSteps.h"
#include "core/search/BibleSearch.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/CommentaryPane.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/TMainForm.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/search/SearchCommands.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

// The mark's colour at a text position of the pane, or none.
std::optional<QColor> FormatAt(const TextPane& r, int32_t pos) {
  return r.MarkAt(pos);
}

bool Marked(const std::optional<QColor>& mark) {
  // Only this exact pure red counts as the found-place mark; no mark at all, or any other colour,
  // gives false.
  return mark == QColor(255, 0, 0);
}

// A word of at least four letters on a verse line, in the text's bytes.
std::string WordOfVerse(const BibleText& text, int32_t lineStart) {
  // At most 200 bytes are read from the line start, and substr clamps this at the end of the text.
  const std::string_view line = text.Bytes().substr(static_cast<std::size_t>(lineStart), 200);
  // The word is taken after the first tab. If there is no tab, npos + 1 wraps to 0 and the scan
  // starts at the line start.
  std::size_t i = line.find('\t') + 1;
  while (i < line.size()) {
    std::size_t j = i;
    while (j < line.size() && static_cast<unsigned char>(line[j]) >= 0xC0) ++j;
    if (j - i >= 4) return std::string(line.substr(i, j - i));
    // Skipping j + 1 steps over the byte that ended the run, so each pass starts at the next
    // possible word.
    i = j + 1;
  }
  // An empty string means no run of four letters was found within the 200 bytes.
  return {};
}

}  // namespace

// Drives the find dialog, the found-words list, the commentary window and the captioned field
// through one shared window set. The Search and Open helpers below do what the reader would do
// with the widgets.
class SearchFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windows_.Create();
    state_ = windows_.state.get();
    main_ = &windows_.windows->Main();
    find_ = &windows_.windows->Find();
    list_ = &windows_.windows->List();
    tolkov_ = &windows_.windows->Tolkov();
    main_->resize(1000, 700);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }
  void cleanupTestCase() { windows_.Destroy(); }
  void init() {
    // The three tool windows start each test hidden, so the visibility checks begin from a known
    // state. The main window stays shown.
    tolkov_->hide();
    find_->hide();
    list_->hide();
  }

  // ---- the captioned field ----

  void captionedFieldKeepsItsHeightAndMinimumWidth() {
    const struct {
      QSize asked, got;
      int editWidth;
    } cases[] = {{{50, 80}, {70, 42}, 60}, {{253, 42}, {253, 42}, 243}, {{300, 10}, {300, 42}, 290}};
    for (const auto& c : cases) {
      TGBEdit box;
      box.show();
      box.resize(c.asked);
      // Processing events lets the resize and its layout take effect before the sizes are read.
      QCoreApplication::processEvents();
      QCOMPARE(box.size(), c.got);
      QCOMPARE(box.Edit()->width(), c.editWidth);
      QCOMPARE(box.Edit()->pos(), QPoint(5, 13));
    }
  }

  void captionedFieldForwardsKeysWithItselfAsSender() {
    QWidget window;
    // The window owns the box as its parent and deletes it when the window goes out of scope.
    auto* box = new TGBEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->SetFocus();
    QVERIFY(box->Edit()->hasFocus());
    QObject* downSender = nullptr;
    QObject* pressSender = nullptr;
    // The handlers take the key and the character by reference. Setting the key to 0 swallows it,
    // so Left leaves the caret at 3 below.
    box->OnKeyDown = [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
      downSender = sender;
      if (key == Qt::Key_Left) key = 0;
    };
    // Clearing 'x' drops it and 'q' is replaced by 'Q', so typing "axbq" leaves "abQ" in the
    // field.
    box->OnKeyPress = [&](QObject* sender, QChar& c) {
      pressSender = sender;
      if (c == QLatin1Char('x')) c = QChar();
      if (c == QLatin1Char('q')) c = QLatin1Char('Q');
    };
    QTest::keyClicks(box->Edit(), QStringLiteral("axbq"));
    QCOMPARE(box->Text(), QStringLiteral("abQ"));
    // Both handlers must see the box as the sender, not the line edit inside it.
    QCOMPARE(downSender, box);
    QCOMPARE(pressSender, box);
    QTest::keyClick(box->Edit(), Qt::Key_Left);
    QCOMPARE(box->Edit()->cursorPosition(), 3);
    box->SetText(QString());
    QCOMPARE(box->Text(), QString());
  }

  // ---- the find dialog ----

  void dialogLayoutAndBookLists() {
    find_->ShowDialog();
    QVERIFY(QTest::qWaitForWindowActive(find_));
    QCOMPARE(find_->windowTitle(), QStringLiteral("Поиск"));
    QCOMPARE(find_->ui.E->title(), QStringLiteral("Искать текст"));
    QCOMPARE(find_->ui.E->size(), QSize(253, 42));
    QCOMPARE(find_->ui.E->Edit()->width(), 243);
    QCOMPARE(find_->ui.B1->text(), QStringLiteral("Найти"));
    QVERIFY(find_->ui.B1->isDefault());
    QCOMPARE(find_->ui.B2->text(), QStringLiteral("Отмена"));
    QCOMPARE(find_->ui.CB1->text(), QStringLiteral("С учётом регистра"));
    for (QComboBox* books : {find_->ui.Ot_, find_->ui.Do_}) {
      // Both lists hold 77 books, with indices 0 to 76, from Быт. to Откр.
      QCOMPARE(books->count(), 77);
      QCOMPARE(books->itemText(0), QStringLiteral("Быт."));
      QCOMPARE(books->itemText(76), QStringLiteral("Откр."));
    }
    QCOMPARE(QApplication::focusWidget(), find_->ui.E->Edit());
    // The mouse over the field's caption puts the caret back into the field.
    find_->ui.B2->setFocus();
    // The point (120, 4) lies in the caption strip above the edit, which starts at y 13 in the
    // box.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 4), find_->ui.E->mapToGlobal(QPointF(120, 4)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(find_->ui.E, &move);
    QCOMPARE(QApplication::focusWidget(), find_->ui.E->Edit());
    // The cancel handler hides the dialog.
    find_->B2Click();
    QVERIFY(find_->isHidden());
  }

  void foldOutPanelSetsTheWindowHeight() {
    find_->ShowDialog();
    // The window is 110 high with the panel folded and 148 with it open. B3 switches between the
    // two and its text shows which way the next click goes.
    QCOMPARE(find_->WindowHeight(), 110);
    QTest::mouseClick(find_->ui.B3, Qt::LeftButton);
    QCOMPARE(find_->WindowHeight(), 148);
    QVERIFY(find_->ui.P2->isVisible() && find_->ui.GB->isVisible());
    QCOMPARE(find_->ui.B3->text(), QStringLiteral("<<"));
    QTest::mouseClick(find_->ui.B3, Qt::LeftButton);
    QCOMPARE(find_->WindowHeight(), 110);
    QVERIFY(find_->ui.P2->isHidden() && find_->ui.GB->isHidden());
    QCOMPARE(find_->ui.B3->text(), QStringLiteral(">>"));
  }

  // Tool windows with a fixed border: the reader cannot resize them, the
  // dialog's fold-out panel alone changes its height.
  void findAndListWindowsKeepTheirSize() {
    find_->ShowDialog();
    // A search first, so that the list window is shown and both windows can be checked.
    Search("Бог", true, -1, -1);
    for (QWidget* window : std::initializer_list<QWidget*>{find_, list_}) {
      QCOMPARE(window->windowType(), Qt::Tool);
      // Equal minimum and maximum sizes fix the size, so the resize below must change nothing.
      QCOMPARE(window->minimumSize(), window->maximumSize());
      const QSize size = window->size();
      window->resize(size + QSize(60, 60));
      QCOMPARE(window->size(), size);
    }
    // The first click opens the panel to 148 and the second folds it back to 110; the size stays
    // fixed after each.
    for (const int height : {148, 110}) {
      QTest::mouseClick(find_->ui.B3, Qt::LeftButton);
      QCOMPARE(find_->WindowHeight(), height);
      QCOMPARE(find_->minimumSize(), find_->maximumSize());
    }
  }

  void caseBoxFollowsTheCommentaryWindow() {
    const struct {
      bool commentaryOpen, before, ticked, enabled;
    } cases[] = {{false, true, false, true}, {false, false, false, true}, {true, false, true, false}};
    for (const auto& c : cases) {
      find_->hide();
      tolkov_->setVisible(c.commentaryOpen);
      find_->ui.CB1->setChecked(c.before);
      find_->ui.CB1->setEnabled(true);
      find_->ShowDialog();
      QCOMPARE(find_->ui.CB1->isChecked(), c.ticked);
      QCOMPARE(find_->ui.CB1->isEnabled(), c.enabled);
    }
    // With the main window hidden, the box is left as it is.
    find_->hide();
    tolkov_->hide();
    main_->hide();
    find_->ui.CB1->setChecked(true);
    find_->ui.CB1->setEnabled(false);
    find_->ShowDialog();
    QVERIFY(find_->ui.CB1->isChecked());
    QVERIFY(!find_->ui.CB1->isEnabled());
    main_->show();
    // The box is enabled again and the main window shown again for the tests that follow.
    find_->ui.CB1->setEnabled(true);
  }

  void refusedTextsStartNoSearch() {
    const struct {
      const char* text;
      bool searched;
    } cases[] = {{"Б", false},     {"Гл", false},    {" гл. ", false}, {"Пс", false},  {"ПС.", false},
                 {"3 Цар", false}, {" 3 Цар", true}, {"Бог", true},    {" пс.1", true}};
    // TestAnswers collects the message boxes; an empty list at the end means the refusals showed
    // no message.
    Dialogs::TestAnswers answers;
    for (const auto& c : cases) {
      list_->hide();
      // A "-" caption reveals whether a search gave the list a new caption.
      list_->setWindowTitle(QStringLiteral("-"));
      find_->ui.E->SetText(Q(c.text));
      find_->B1Click();
      QCOMPARE(list_->isVisible(), c.searched);
      QCOMPARE(list_->windowTitle() != QStringLiteral("-"), c.searched);
    }
    QVERIFY(answers.shown().empty());
  }

  void listLinesNameBookChapterAndVerse() {
    const BibleText& text = state_->text;
    const struct {
      int book, chapter, verse;
      const char* line;
    } cases[] = {{1, 3, 12, "Быт. 3   :12"},
                 {22, 118, 105, "Пс. 118 :105"},
                 {BookByAbbrev("1 Кор."), 13, 4, "1 Кор. 13  :4"}};
    for (const auto& c : cases) {
      // p2 of the located jump is taken as the start of the verse's line, and the line end limits
      // which hits belong to that verse.
      const int32_t start = LocateJump(text, ChapterTarget(c.book, c.chapter, c.verse))->p2;
      const int32_t end = text.LineEnd(text.LineOf(start));
      // A word of the verse is searched in its own book only (combo index = book - 1), so the
      // verse gets a row.
      Search(Cp1251ToUtf8(WordOfVerse(text, start)), true, c.book - 1, c.book - 1);
      int row = -1;
      // The first row whose place lies inside the verse's line is the one whose text is checked.
      for (int i = 0; i < state_->search.Result().Count() && row < 0; ++i) {
        const int32_t p = state_->search.Result().FoundPlaces[static_cast<std::size_t>(i)];
        if (p >= start && p < end) row = i;
      }
      QVERIFY(row >= 0);
      QCOMPARE(LineOf(row), Q(c.line));
    }
    // The first characters of a book's header line.
    const std::string_view header = text.Bytes().substr(static_cast<std::size_t>(BookStarts[0]) + 2, 5);
    Search(Cp1251ToUtf8(header), true, 0, 0);
    QVERIFY(state_->search.Result().Count() >= 1);
    // A hit in a header line is listed with no chapter and no verse number.
    QCOMPARE(LineOf(0), QStringLiteral("Быт. :"));
  }

  void fullTableKeepsItsLinesAndSays() {
    Dialogs::TestAnswers answers;
    // A case-insensitive "и " fills the table to its limit of 32737 rows and shows the
    // incomplete-search message as information.
    Search("и ", false, -1, -1);
    QCOMPARE(answers.Texts(), QStringList{Q(kSearchIncompleteMessage)});
    QCOMPARE(answers.shown()[0].kind, Dialogs::Kind::kInformation);
    QCOMPARE(list_->windowTitle(), QStringLiteral("32737 совпадений"));
    QCOMPARE(list_->ui.LB->model()->rowCount(), 32737);
    // Rows and FoundPlaces share their indices, so choosing the last row highlights the last
    // place.
    list_->ui.LB->setCurrentIndex(list_->ui.LB->model()->index(32736, 0));
    QCOMPARE(list_->HighlightPlace, state_->search.Result().FoundPlaces[32736]);
  }

  void rangesLimitTheSearch() {
    const struct {
      int from, to;
      const char* caption;
    } reversed = {76, 0, "0 совпадений"};
    Search("Бог", true, reversed.from, reversed.to);
    QCOMPARE(list_->windowTitle(), Q(reversed.caption));
    QCOMPARE(list_->ui.LB->model()->rowCount(), 0);
    // The four Gospels, chosen with the panel folded away again.
    find_->ShowDialog();
    QTest::mouseClick(find_->ui.B3, Qt::LeftButton);
    const int matthew = BookByAbbrev("Мф.") - 1, john = BookByAbbrev("Ин.") - 1;
    find_->ui.Ot_->setCurrentIndex(matthew);
    find_->ui.Do_->setCurrentIndex(john);
    QTest::mouseClick(find_->ui.B3, Qt::LeftButton);
    find_->ui.E->SetText(QStringLiteral("Иисус"));
    find_->B1Click();
    QVERIFY(state_->search.Result().Count() > 0);
    // Every place must lie from the start of Matthew up to, but not including, the start of the
    // book after John.
    for (int32_t p : state_->search.Result().FoundPlaces) {
      QVERIFY(p >= BookStarts[static_cast<std::size_t>(matthew)] &&
              p < BookStarts[static_cast<std::size_t>(john) + 1]);
    }
    // Characters outside the code page find nothing, not a "?".
    Search("Б\xF0\x9F\x98\x80?", true, -1, -1);
    QCOMPARE(list_->windowTitle(), QStringLiteral("0 совпадений"));
  }

  void listWindowStandsAtTheMainWindowsLeftAndBottom() {
    // A main window that leaves room on the screen for the rule.
    const QRect before = main_->geometry();
    // A small 640x480 window near the top left leaves room for the list below its left corner.
    main_->setGeometry(20, 20, 640, 480);
    Search("Бог", true, -1, -1);
    const QRect main = main_->frameGeometry();
    // The expected top is the main frame's height minus the list's frame height, both measured
    // from the top of the screen.
    QCOMPARE(list_->frameGeometry().topLeft(),
             QPoint(main.left(), main.height() - list_->frameGeometry().height()));
    // The main window's geometry is restored for later tests.
    main_->setGeometry(before);
  }

  // Where the rule would put part of it off the screen (a main window past
  // the screen's left edge, or taller than the screen) it stays on it, and it
  // is as wide as its caption, whatever the count.
  void listWindowStaysOnTheScreenAndShowsItsCaption() {
    const QRect before = main_->geometry();
    const QRect free = main_->screen()->availableGeometry();
    // The main window sticks 5 pixels past the left edge of the free area and is 200 pixels taller
    // than it.
    main_->setGeometry(free.left() - 5, free.top(), free.width() + 10, free.height() + 200);
    // A common word and a word with no hits give captions of different lengths, since "0
    // совпадений" is short.
    for (const char* word : {"Бог", "абырвалг"}) {
      list_->hide();
      Search(word, false, -1, -1);
      QVERIFY(list_->isVisible());
      const QRect frame = list_->frameGeometry();
      QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
      // When clamped, the window sits at the free area's left and bottom edges.
      QCOMPARE(frame.left(), free.left());
      QCOMPARE(frame.bottom(), free.bottom());
      // The caption width is measured in a bold application font, and the window must be wider
      // than that.
      QFont title = QApplication::font();
      title.setBold(true);
      QVERIFY(list_->width() > QFontMetrics(title).horizontalAdvance(list_->windowTitle()));
      QCOMPARE(list_->minimumSize(), list_->maximumSize());
    }
    // A wider caption after the window is shown widens it too.
    state_->searchOptions.allForms = true;
    Search("свет", false, -1, -1);
    state_->searchOptions.allForms = false;
    QFont title = QApplication::font();
    title.setBold(true);
    QVERIFY(list_->width() > QFontMetrics(title).horizontalAdvance(list_->windowTitle()));
    QVERIFY(free.contains(list_->frameGeometry()));
    main_->setGeometry(before);
  }

  void openingAPlaceMarksItAndTakesTheOldMarkOff() {
    // A three-letter word searched without case, so each mark covers three positions from the
    // found place.
    Search("бог", false, -1, -1);
    TextPane& r = *main_->ui.r;
    const FoundRefs& s = state_->search.Result();
    // A copy of the whole text, to check later that marking changes only the format and not the
    // letters.
    const QString before = r.Text(0, r.TextLength());
    Open(2);
    const int32_t third = s.FoundPlaces[2];
    QCOMPARE(r.SelStart(), third);
    QCOMPARE(r.SelEnd(), third + 3);
    QCOMPARE(r.TopLineStart(), r.LineOf(third).start);
    for (int32_t p = third; p < third + 3; ++p) QVERIFY(Marked(FormatAt(r, p)));
    QVERIFY(!Marked(FormatAt(r, third + 3)));
    QVERIFY(!Marked(FormatAt(r, third - 1)));
    // BookAt gives a one-based book number, hence the - 1 when indexing the abbreviations shown in
    // status panel 0.
    QCOMPARE(state_->statusPanels[0], std::string(BookAbbrevs[BookAt(third, state_->text.TextLength()) - 1]));
    // The letters stay as they stand in the text.
    QCOMPARE(r.Text(0, r.TextLength()), before);

    // A text colour chosen after the mark: taking the mark off gives the
    // place the look of the text around it.
    QPalette colours = r.palette();
    // The text colour changes after the third place has been marked.
    colours.setColor(QPalette::Text, QColor(0, 128, 0));
    r.setPalette(colours);
    Open(3);
    // The position just before the third place was never marked, so it shows the current look of
    // the text.
    const std::optional<QColor> around = FormatAt(r, third - 1);
    for (int32_t p = third; p < third + 3; ++p) QCOMPARE(FormatAt(r, p), around);
    for (int32_t p = s.FoundPlaces[3]; p < s.FoundPlaces[3] + 3; ++p) QVERIFY(Marked(FormatAt(r, p)));
    // The same line twice leaves one marked place.
    Open(3);
    // Opening the same row again goes through LBClick and must leave the mark on the fourth place
    // only.
    QCOMPARE(list_->HighlightPlace, s.FoundPlaces[3]);
    QVERIFY(Marked(FormatAt(r, s.FoundPlaces[3])));
    QCOMPARE(FormatAt(r, third), around);
  }

  void markShowsThroughWhileTheListHasTheFocus() {
    Search("Бог", true, -1, -1);
    list_->activateWindow();
    Open(5);
    QVERIFY(!main_->ui.r->hasFocus());
    // The place is opened at the top line, so the first 40 rows of the pane's image should hold
    // strongly red pixels even though the list has the focus.
    const QImage shot = main_->ui.r->viewport()->grab().toImage();
    int red = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      }
    }
    QVERIFY(red > 10);
  }

  void keyboardAndMouseOpenPlaces() {
    Search("Бог", true, -1, -1);
    list_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(list_));
    Open(0);
    // Opening a line leaves the focus in the list, so the next keys still go to it.
    QVERIFY(list_->ui.LB->hasFocus());
    QTest::keyClick(list_->ui.LB, Qt::Key_Down);
    QCOMPARE(list_->HighlightPlace, state_->search.Result().FoundPlaces[1]);
    QTest::keyClick(list_->ui.LB, Qt::Key_End);
    // End opens the last row and the mouse opens the third from last, each of them updating
    // HighlightPlace.
    QCOMPARE(list_->HighlightPlace, state_->search.Result().FoundPlaces.back());
    const QRect third =
        list_->ui.LB->visualRect(list_->ui.LB->model()->index(state_->search.Result().Count() - 3, 0));
    QTest::mouseClick(list_->ui.LB->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(list_->HighlightPlace,
             state_->search.Result().FoundPlaces[state_->search.Result().FoundPlaces.size() - 3]);
  }

  // A search leaves no line current: the list getting the focus, by its
  // window becoming active or by Tab, opens nothing.
  void focusingTheListOpensNothing() {
    for (const bool byTab : {false, true}) {
      // A recorded jump to a known place gives a history head and a selection to compare with
      // later.
      main_->ScrollToPlace(BookStarts[10], BookStarts[10]);
      main_->ShowPlace();
      main_->RecordJump();
      main_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(main_));
      if (byTab) {
        // The list window active with the focus out of the list when the
        // search refills it.
        list_->show();
        list_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list_));
        list_->ui.LB->clearFocus();
        main_->ScrollToPlace(BookStarts[10], BookStarts[10]);
        main_->ShowPlace();
      }
      Search("Бог", true, -1, -1);
      // Selection, status panels, history head and mark are all kept, so the checks can show that
      // focusing opened nothing.
      const int32_t selStart = main_->ui.r->SelStart(), selEnd = main_->ui.r->SelEnd();
      const auto panels = state_->statusPanels;
      const int head = state_->history.HistoryHead;
      const int32_t marked = list_->HighlightPlace;
      if (byTab) {
        QVERIFY(!list_->ui.LB->hasFocus());
        QTest::keyClick(list_, Qt::Key_Tab);
      } else {
        list_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list_));
      }
      // The focus moves asynchronously, so QTRY_VERIFY retries until the list has it.
      QTRY_VERIFY(list_->ui.LB->hasFocus());
      // No current index means the search left no line chosen.
      QVERIFY(!list_->ui.LB->currentIndex().isValid());
      QCOMPARE(main_->ui.r->SelStart(), selStart);
      QCOMPARE(main_->ui.r->SelEnd(), selEnd);
      QCOMPARE(state_->statusPanels, panels);
      QCOMPARE(int(state_->history.HistoryHead), head);
      QCOMPARE(list_->HighlightPlace, marked);
      // The keys still open the lines from the first.
      QTest::keyClick(list_->ui.LB, Qt::Key_Down);
      QCOMPARE(list_->HighlightPlace, state_->search.Result().FoundPlaces[0]);
      QCOMPARE(state_->history.HistoryAt(state_->history.HistoryHead),
               state_->search.Result().FoundPlaces[0]);
    }
  }

  void backReturnsToThePlaceBeforeTheOpening() {
    // The reader is placed at a book start and the jump is recorded, so Back after the opening has
    // somewhere to return to.
    main_->ScrollToPlace(BookStarts[10], BookStarts[10]);
    main_->RecordJump();
    Search("Бог", true, -1, -1);
    Open(7);
    QCOMPARE(main_->ui.r->SelStart(), state_->search.Result().FoundPlaces[7]);
    main_->UndoClick();
    QCOMPARE(main_->ui.r->SelStart(), BookStarts[10]);
  }

  // ---- the commentary search ----

  void commentarySearchFindsOnAndAsks() {
    Dialogs::TestAnswers answers;
    // The matches of "alpha" are at 0, 11 ("Alpha") and 17. The case box is ticked because the
    // commentary window is open, so only 0 and 17 are found, in that order.
    tolkov_->ReadTolk(QStringLiteral("t"), "alpha beta Alpha alpha", QColor(Qt::white));
    CommentaryPane* pane = tolkov_->ui.TolR;
    QTextCursor caret(pane->document());
    caret.setPosition(12);  // no selection: the search starts at the beginning anyway
    pane->setTextCursor(caret);
    find_->ShowDialog();
    QVERIFY(find_->ui.CB1->isChecked());
    find_->ui.E->SetText(QStringLiteral("alpha"));
    const struct {
      int start;  // -1: not found
    } steps[] = {{0}, {17}};
    for (const auto& step : steps) {
      find_->B1Click();
      QCOMPARE(pane->textCursor().selectionStart(), step.start);
      QCOMPARE(pane->textCursor().selectionEnd(), step.start + 5);
      // After a hit the button reads "Найти далее".
      QCOMPARE(find_->ui.B1->text(), QStringLiteral("Найти далее"));
    }
    // The third press finds nothing and asks whether to go on. OK keeps the dialog open and leaves
    // the selection at 17.
    answers.QueueOk();
    find_->B1Click();
    QCOMPARE(answers.Texts(), QStringList{QStringLiteral("Текст \"alpha\" не найден. Продолжить диалог?")});
    QVERIFY(find_->isVisible());
    QCOMPARE(pane->textCursor().selectionStart(), 17);
    // Cancel on the same question hides the dialog.
    answers.QueueCancel();
    find_->B1Click();
    QCOMPARE(answers.shown().size(), std::size_t{2});
    QVERIFY(find_->isHidden());
    // Shown again, the button reads "Найти" once more.
    find_->ShowDialog();
    QCOMPARE(find_->ui.B1->text(), QStringLiteral("Найти"));
  }

  void commentaryOpenersShowTheDialog() {
    tolkov_->show();
    tolkov_->ui.N1->trigger();
    QVERIFY(find_->isVisible());
    // A changed button text shows whether the dialog was shown anew, since a fresh show resets it
    // to "Найти".
    find_->ui.B1->setText(QStringLiteral("Найти далее"));
    state_->caret.CaretWord = "слово";
    // The word under the caret is copied into the search field.
    main_->Search()->FindWordClick();
    QCOMPARE(find_->ui.E->Text(), QStringLiteral("слово"));
    QCOMPARE(find_->ui.B1->text(), QStringLiteral("Найти далее"));  // already open: not shown anew
    find_->hide();
    // The toolbar button and the Find action open the dialog as well.
    main_->ui.ToolButton1->click();
    QVERIFY(find_->isVisible());
    find_->hide();
    main_->ui.Find->trigger();
    QVERIFY(find_->isVisible());
  }

 private:
  // Fills in and runs the dialog. A from or to of -1 leaves that combo with no current item; the
  // tests pass -1 for a search over every book.
  void Search(const std::string& utf8, bool matchCase, int from, int to) {
    find_->ui.E->SetText(Q(utf8));
    find_->ui.CB1->setChecked(matchCase);
    find_->ui.Ot_->setCurrentIndex(from);
    find_->ui.Do_->setCurrentIndex(to);
    find_->B1Click();
  }
  QString LineOf(int row) const { return list_->ui.LB->model()->index(row, 0).data().toString(); }
  // As the keyboard opens a line; the line already chosen opens again as a click does.
  void Open(int row) {
    const QModelIndex line = list_->ui.LB->model()->index(row, 0);
    // Setting the index that is already current changes nothing, so LBClick is called directly to
    // open that line again.
    if (list_->ui.LB->currentIndex() == line) {
      list_->LBClick();
    } else {
      list_->ui.LB->setCurrentIndex(line);
    }
  }

  // state_ and the form pointers do not own what they point to; they point into windows_ from
  // initTestCase until cleanupTestCase.
  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* main_ = nullptr;
  TFindForm* find_ = nullptr;
  TListForm* list_ = nullptr;
  TTolkovForm* tolkov_ = nullptr;
};

QTEST_MAIN(SearchFormsTest)
#include "SearchFormsTest.moc"
