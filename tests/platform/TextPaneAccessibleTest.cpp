// What a screen reader reads of the text pane: the text around an offset by
// characters, words, sentences, wrapped lines and text lines, the caret and
// the selection, the places of characters, and the caret's moves reported.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

#include "core/text/Cp1251.h"
#include "fixtures/RealText.h"
#include "platform/TextPane.h"

using namespace ormenta;

namespace {

// A header, a short verse, a verse long enough to wrap several times in a
// narrow pane (two sentences), an empty line and a last verse.
const char* const kFixture =
    "\t\tБЫТИЕ\r\n"
    "Гл.1\r\n"
    "\t1\tКороткий стих.\r\n"
    "\t2\tПервое предложение стиха. Слово за словом слово за словом слово за словом слово за словом "
    "слово за словом слово за словом слово за словом слово за словом конец стиха.\r\n"
    "\r\n"
    "\t3\tПоследний стих.\r\n";

// Returns the byte offset of each line start followed by one last entry for the total length,
// which closes the last line. For example, "a\r\nb\r\n" (6 bytes) gives {0, 3, 6}.
std::vector<int32_t> LineStartsOf(std::string_view bytes) {
  std::vector<int32_t> starts{0};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A '\n' that is the last byte starts no further line, so the text does not end in an empty
    // line.
    if (bytes[i] == '\n' && i + 1 < bytes.size()) starts.push_back(static_cast<int32_t>(i + 1));
  }
  starts.push_back(static_cast<int32_t>(bytes.size()));
  return starts;
}

// Qt's own answers over a plain string: they read the whole text, which is
// what the pane's interface must not do, and are the reference for the units
// both give alike (characters and text lines).
class WholeText : public QAccessibleTextInterface {
 public:
  // Only text() and characterCount() carry data. The other overrides are inert stubs. Ask calls
  // the inherited textAtOffset, textBeforeOffset and textAfterOffset, which this class does not
  // override.
  explicit WholeText(QString text) : text_(std::move(text)) {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return text_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(text_.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // Reports no attribute run, with both bounds at -1.
  QString attributes(int, int* start, int* end) const override {
    *start = *end = -1;
    return {};
  }

 private:
  QString text_;
};

// One answer from a text interface: the unit's text and its half-open bounds [start, end). The -1
// defaults are what an answer with no unit carries.
struct Unit {
  QString text;
  int start = -1;
  int end = -1;
  // The defaulted comparison checks text and both bounds, so an answer with the right text but
  // shifted bounds still fails.
  bool operator==(const Unit&) const = default;
};

enum class Where { At, Before, After };

// Sends the same question to either interface (WholeText or the pane's), so the two answers can be
// compared field by field.
Unit Ask(QAccessibleTextInterface& text, Where where, int offset, QAccessible::TextBoundaryType type) {
  Unit unit;
  switch (where) {
    case Where::At:
      unit.text = text.textAtOffset(offset, type, &unit.start, &unit.end);
      break;
    case Where::Before:
      unit.text = text.textBeforeOffset(offset, type, &unit.start, &unit.end);
      break;
    case Where::After:
      unit.text = text.textAfterOffset(offset, type, &unit.start, &unit.end);
      break;
  }
  return unit;
}

// Escapes '\n' and '\t' so a failure message stays on one line. For example, Unit{"\t1", 10, 12}
// shows as [10,12) "\t1", with a literal backslash-t.
QString Show(const Unit& unit) {
  QString shown = unit.text;
  shown.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
  return QStringLiteral("[%1,%2) \"%3\"").arg(unit.start).arg(unit.end).arg(shown);
}

// The events a screen reader would get.
std::vector<QAccessible::Event>* heard = nullptr;

// Installed as the accessibility update handler. It records only the event type, and only while
// heard points at a live vector.
void Hear(QAccessibleEvent* event) {
  if (heard != nullptr) heard->push_back(event->type());
}

}  // namespace

// Qt Test calls init before and cleanup after each private slot, so every test gets a freshly
// loaded pane.
class TextPaneAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // bytes_ keep the CR LF line ends. starts_ are byte offsets into them.
    bytes_ = Utf8ToCp1251(kFixture);
    starts_ = LineStartsOf(bytes_);
    // shown_ is the text as the interface reports it, with one '\n' per line end. Its offsets are
    // the interface's offsets, so every expected answer below is cut from it.
    shown_ = QString::fromUtf8(kFixture).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown_.chop(1);  // the last line end is not part of the document
    pane_ = std::make_unique<TextPane>();
    // The narrow width makes verse 2 wrap several times. The low height leaves the last verse
    // below the view, which the caret and scrolling tests rely on.
    pane_->resize(260, 120);
    pane_->LoadText(bytes_, starts_, Cp1251Table());
    pane_->show();
    // Geometry must be real before any character rectangle or scroll position is compared.
    QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
    iface_ = QAccessible::queryAccessibleInterface(pane_.get());
    QVERIFY(iface_ != nullptr);
    text_ = iface_->textInterface();
    QVERIFY(text_ != nullptr);
  }
  void cleanup() { pane_.reset(); }

  void readsAsAReadOnlyMultiLineText() {
    // The pane reports the EditableText role, yet its state must read as read-only and not
    // editable.
    QCOMPARE(iface_->role(), QAccessible::EditableText);
    const QAccessible::State state = iface_->state();
    QVERIFY(state.readOnly && state.multiLine && state.selectableText && state.focusable);
    QVERIFY(!state.editable);
    pane_->setFocus();
    QTRY_VERIFY(iface_->state().focused);
    // The character count equals shown_'s length, so a CR LF counts as one character here.
    QCOMPARE(text_->characterCount(), shown_.size());
    // An end of -1 asks for everything to the end.
    QCOMPARE(text_->text(0, -1), shown_);
    QCOMPARE(text_->text(3, 40), shown_.mid(3, 37));
  }

  // Characters and text lines as Qt's own interface reads them from the
  // whole text, at every offset, in a pane wide enough not to wrap.
  void charactersAndParagraphsAsQtReadsThem() {
    // With no wrapping, the pane's lines coincide with text lines, which is all Qt's line
    // boundaries know.
    pane_->resize(2000, 300);
    WholeText whole(shown_);
    for (const auto type :
         {QAccessible::CharBoundary, QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
      for (const Where where : {Where::At, Where::Before, Where::After}) {
        // The offset runs up to and including the length, so answers at the very end are compared
        // too.
        for (int offset = 0; offset <= shown_.size(); ++offset) {
          const Unit expected = Ask(whole, where, offset, type);
          const Unit got = Ask(*text_, where, offset, type);
          QVERIFY2(got == expected, qPrintable(QStringLiteral("type %1, %2 offset %3: %4, Qt %5")
                                                   .arg(int(type))
                                                   .arg(int(where))
                                                   .arg(offset)
                                                   .arg(Show(got), Show(expected))));
        }
      }
    }
  }

  // Each kind of unit tiles the text: from the first, the one after ends
  // where the next starts, up to the end, and back again by the one before;
  // at every offset the unit there holds it.
  void unitsTileTheText() {
    for (const auto type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
      // Each next unit is asked for after the current unit's start, not its end. The answer must
      // therefore step over the whole current unit.
      std::vector<Unit> forward{Ask(*text_, Where::At, 0, type)};
      // If a unit came back empty, the QVERIFY2 failure would end the test instead of looping
      // forever.
      while (forward.back().end < shown_.size()) {
        const Unit next = Ask(*text_, Where::After, forward.back().start, type);
        QVERIFY2(
            next.start == forward.back().end && next.end > next.start,
            qPrintable(
                QStringLiteral("type %1 after %2: %3").arg(int(type)).arg(Show(forward.back()), Show(next))));
        forward.push_back(next);
      }
      QString joined;
      for (const Unit& unit : forward) joined += unit.text;
      // Joining the units back into shown_ proves there are no gaps or overlaps, and that each
      // unit's text matches its bounds.
      QCOMPARE(joined, shown_);
      std::vector<Unit> backward{Ask(*text_, Where::At, forward.back().start, type)};
      while (backward.back().start > 0)
        backward.push_back(Ask(*text_, Where::Before, backward.back().start, type));
      // Walking back from the last unit by "before" must visit exactly the same units in reverse
      // order.
      QCOMPARE(std::vector<Unit>(backward.rbegin(), backward.rend()), forward);
      for (const Unit& unit : forward) {
        // Every offset inside a unit, not only its start, must name that whole unit.
        for (int offset = unit.start; offset < unit.end; ++offset) {
          QVERIFY2(
              Ask(*text_, Where::At, offset, type) == unit,
              qPrintable(QStringLiteral("type %1 at %2: %3").arg(int(type)).arg(offset).arg(Show(unit))));
        }
      }
    }
  }

  // Around an offset given by a piece of text and a step into it.
  void textAroundAnOffset_data() {
    // Type and where are stored as int columns and cast back in textAroundAnOffset.
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("where");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* place, int step, QAccessible::TextBoundaryType type,
                        Where where, const char* expected) {
      QTest::newRow(name) << QString::fromUtf8(place) << step << int(type) << int(where)
                          << QString::fromUtf8(expected);
    };
    const auto W = QAccessible::WordBoundary;
    const auto S = QAccessible::SentenceBoundary;
    const auto P = QAccessible::ParagraphBoundary;
    row("word inside a word", "Первое", 2, W, Where::At, "Первое");
    // After a word comes the space alone, as a unit of its own.
    row("word after a word is the gap", "Первое", 2, W, Where::After, " ");
    // Before the verse's first word is the tab that precedes it.
    row("word before a word", "Первое", 0, W, Where::Before, "\t");
    // Step 5 lands on the '\n', which is a word by itself.
    row("word at a line end", "стих.\n", 5, W, Where::At, "\n");
    row("word before a line end", "стих.\n", 5, W, Where::Before, ".");
    row("word after a line end starts the next line", "стих.\n", 5, W, Where::After, "\t");
    // The sentence starts with the verse number and its tabs, and keeps its trailing space.
    row("sentence inside the first", "Первое", 3, S, Where::At, "\t2\tПервое предложение стиха. ");
    row("sentence after the first", "Первое", 3, S, Where::After,
        "Слово за словом слово за словом слово за словом слово за словом слово за словом слово за словом "
        "слово за словом слово за словом конец стиха.");
    row("sentence at a line end", "конец стиха.\n", 12, S, Where::At, "\n");
    row("paragraph across a wrapped verse", "конец", 0, P, Where::At,
        "\t2\tПервое предложение стиха. Слово за словом слово за словом слово за словом слово за словом "
        "слово за словом слово за словом слово за словом слово за словом конец стиха.\n");
    // Step 1 into "\n\n" is the empty line, whose paragraph is just its '\n'.
    row("paragraph of an empty line", "\n\n", 1, P, Where::At, "\n");
    row("paragraph after an empty line is the last", "\n\n", 1, P, Where::After, "\t3\tПоследний стих.");
    // Step 1 is still on the first line, which has no paragraph before it, so the expected text is
    // empty.
    row("paragraph before the first line is none", "\t\t", 1, P, Where::Before, "");
  }
  void textAroundAnOffset() {
    QFETCH(QString, place);
    QFETCH(int, step);
    QFETCH(int, type);
    QFETCH(int, where);
    QFETCH(QString, expected);
    // indexOf returns the first occurrence. If the place is missing, indexOf gives -1, so the
    // offset is step - 1 and the check below fails.
    const int offset = static_cast<int>(shown_.indexOf(place)) + step;
    QVERIFY(offset >= step);
    const Unit got =
        Ask(*text_, static_cast<Where>(where), offset, static_cast<QAccessible::TextBoundaryType>(type));
    QCOMPARE(got.text, expected);
    // An empty answer must also carry -1 bounds, as the Unit defaults do.
    if (expected.isEmpty()) {
      QCOMPARE(got.start, -1);
      QCOMPARE(got.end, -1);
    } else {
      QCOMPARE(shown_.mid(got.start, got.end - got.start), expected);
    }
  }

  // The long verse read by lines: the lines the pane wraps it into, each
  // read whole from any offset in it, the last one with the verse's '\n',
  // one under another on the screen.
  void linesAreThePanesWrappedLines() {
    const int verse = static_cast<int>(shown_.indexOf(QStringLiteral("\t2\t")));
    // verseEnd lies just past the verse's '\n', where the last wrapped line must end.
    const int verseEnd = static_cast<int>(shown_.indexOf(u'\n', verse)) + 1;
    std::vector<Unit> lines{Ask(*text_, Where::At, verse, QAccessible::LineBoundary)};
    while (lines.back().end < verseEnd)
      lines.push_back(Ask(*text_, Where::After, lines.back().start, QAccessible::LineBoundary));
    // This depends on the 260-pixel width set in init.
    QVERIFY2(lines.size() >= 4, "the verse should wrap several times");
    QCOMPARE(lines.back().end, verseEnd);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Unit& line = lines[i];
      // The pane's own view of the wrapped piece, in text positions. Its text lacks the line end,
      // so the '\n' is added for the verse's last line only.
      const PositionSpan piece = pane_->LineOf(pane_->TextPosition(line.start));
      const QString expected =
          pane_->Text(piece.start, piece.end) + (i + 1 == lines.size() ? QStringLiteral("\n") : QString());
      QCOMPARE(line.text, expected);
      QCOMPARE(line.start, pane_->DocumentPosition(piece.start));
      // A stride of 7 samples offsets across each line rather than every one.
      for (int offset = line.start; offset < line.end; offset += 7) {
        QCOMPARE(Ask(*text_, Where::At, offset, QAccessible::LineBoundary), line);
      }
      if (i > 0) {
        // Asking from one past the line start, inside the line, must still give the previous
        // wrapped line.
        QCOMPARE(Ask(*text_, Where::Before, line.start + 1, QAccessible::LineBoundary), lines[i - 1]);
        QVERIFY(text_->characterRect(line.start).top() > text_->characterRect(lines[i - 1].start).top());
      }
    }
  }

  // The caret set by a screen reader is the pane's caret, brought into
  // view; a selection set, read and taken off.
  void caretAndSelectionAreThePanes() {
    const int last = static_cast<int>(shown_.indexOf(QStringLiteral("Последний")));
    // Confirms the target starts out of view, so the check below shows that the pane scrolled.
    QVERIFY(!pane_->viewport()->rect().contains(pane_->PositionRect(pane_->TextPosition(last))));
    QSignalSpy placed(pane_.get(), &TextPane::caretPlaced);
    text_->setCursorPosition(last);
    QCOMPARE(pane_->CaretPosition(), pane_->TextPosition(last));
    QCOMPARE(pane_->SelStart(), pane_->SelEnd());
    QCOMPARE(text_->cursorPosition(), last);
    QVERIFY(pane_->viewport()->rect().contains(pane_->CaretRect()));
    // Setting the caret through the interface emits caretPlaced exactly once.
    QCOMPARE(placed.count(), 1);
    // At a line end.
    const int lineEnd = static_cast<int>(shown_.indexOf(u'\n'));
    text_->setCursorPosition(lineEnd);
    QCOMPARE(pane_->CaretPosition(), static_cast<int32_t>(bytes_.find('\r')));
    QCOMPARE(text_->cursorPosition(), lineEnd);

    const int start = static_cast<int>(shown_.indexOf(QStringLiteral("Короткий")));
    const int end = static_cast<int>(shown_.indexOf(QStringLiteral("Первое")));
    // Selection index 0 is the only selection. Setting it puts the caret at its end.
    text_->setSelection(0, start, end);
    QCOMPARE(text_->selectionCount(), 1);
    int from = -1, to = -1;
    text_->selection(0, &from, &to);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
    QCOMPARE(pane_->SelectedText(), shown_.mid(start, end - start));
    QCOMPARE(text_->cursorPosition(), end);
    // Removing the selection leaves the caret where it was.
    text_->removeSelection(0);
    QCOMPARE(text_->selectionCount(), 0);
    QCOMPARE(text_->cursorPosition(), end);
    // A backwards range is reported in order, start before end, but the caret goes to its first
    // argument.
    text_->addSelection(end, start);  // backwards: the caret at the start
    QCOMPARE(text_->cursorPosition(), start);
    text_->selection(0, &from, &to);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
  }

  // A character's rectangle is on the screen where the pane draws it, and
  // the point in its middle is read back as that character.
  void characterRectsAndPointsRoundTrip() {
    // The viewport in global coordinates, matching the coordinates of characterRect.
    const QRect screen(pane_->viewport()->mapToGlobal(QPoint(0, 0)), pane_->viewport()->size());
    int checked = 0;
    for (int offset = 0; offset < shown_.size(); ++offset) {
      const QRect rect = text_->characterRect(offset);
      // Every offset, including line ends and characters scrolled out of view, has a non-empty
      // rectangle.
      QVERIFY(rect.width() > 0 && rect.height() > 0);
      const QRect drawn = pane_->PositionRect(pane_->TextPosition(offset));
      QCOMPARE(rect.topLeft(), pane_->viewport()->mapToGlobal(drawn.topLeft()));
      // Only points inside the viewport are read back; a point outside yields -1, as the last
      // check shows.
      if (!screen.contains(rect.center())) continue;
      QVERIFY2(
          text_->offsetAtPoint(rect.center()) == offset,
          qPrintable(QStringLiteral("offset %1 (%2): read back %3")
                         .arg(offset)
                         .arg(shown_.mid(offset, 1), QString::number(text_->offsetAtPoint(rect.center())))));
      ++checked;
    }
    // Ensures enough characters were on screen for the round trip to mean something.
    QVERIFY(checked > 50);
    QCOMPARE(text_->offsetAtPoint(screen.topLeft() - QPoint(5, 5)), -1);
  }

  void scrollingToASubstringShowsItAndLeavesTheCaret() {
    const int last = static_cast<int>(shown_.indexOf(QStringLiteral("Последний")));
    const QRect screen(pane_->viewport()->mapToGlobal(QPoint(0, 0)), pane_->viewport()->size());
    QVERIFY(!screen.contains(text_->characterRect(last)));
    // "Последний" has 9 letters, so this spans the whole word and last + 8 is its final letter.
    text_->scrollToSubstring(last, last + 9);
    QVERIFY(screen.contains(text_->characterRect(last)));
    QVERIFY(screen.contains(text_->characterRect(last + 8)));
    // Scrolling leaves the caret at offset 0, where loading put it.
    QCOMPARE(text_->cursorPosition(), 0);
    text_->scrollToSubstring(0, 1);
    QCOMPARE(pane_->verticalScrollBar()->value(), 0);
  }

  void aMarkIsARunOfItsOwn() {
    const int word = static_cast<int>(shown_.indexOf(QStringLiteral("Короткий")));
    // Marks all 8 letters of "Короткий". Mark bounds are text positions, while attributes answers
    // in document offsets.
    pane_->MarkRange(pane_->TextPosition(word), pane_->TextPosition(word + 8), QColor(255, 0, 0));
    int start = -1, end = -1;
    // An offset inside the mark returns the whole marked run as the bounds.
    const QString marked = text_->attributes(word + 3, &start, &end);
    QCOMPARE(start, word);
    QCOMPARE(end, word + 8);
    QVERIFY2(marked.contains(QStringLiteral("color:rgb(255,0,0);")), qPrintable(marked));
    const QString plain = text_->attributes(word + 9, &start, &end);
    QCOMPARE(start, word + 8);
    // The plain run after the mark reaches one past the verse's '\n', so the line end belongs to
    // it.
    QCOMPARE(end, static_cast<int>(shown_.indexOf(u'\n', word)) + 1);
    QVERIFY2(!plain.contains(QStringLiteral("rgb(255,0,0)")), qPrintable(plain));
  }

  // With no screen reader listening (offscreen there is no accessibility
  // bridge), the caret's moves send nothing: what a listening reader hears
  // is checked on the real bus, in the gui test.
  void caretMovesSendNothingUnheard() {
    // Offscreen, accessibility is inactive, so there is no listener.
    QVERIFY(!QAccessible::isActive());
    std::vector<QAccessible::Event> events;
    // heard is set before the handler is installed and cleared after it is removed, so Hear never
    // writes into this local vector once it is gone.
    heard = &events;
    QAccessible::installUpdateHandler(Hear);
    pane_->setFocus();
    // Down moves the caret, Shift+End changes the selection, and setCursorPosition moves the caret
    // again. None of these may send caret or selection events; other event types are allowed.
    QTest::keyClick(pane_.get(), Qt::Key_Down);
    QTest::keyClick(pane_.get(), Qt::Key_End, Qt::ShiftModifier);
    text_->setCursorPosition(3);
    // Passing nullptr restores Qt's default update handler.
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    QCOMPARE(text_->cursorPosition(), 3);
    QVERIFY(std::none_of(events.begin(), events.end(), [](QAccessible::Event event) {
      return event == QAccessible::TextCaretMoved || event == QAccessible::TextSelectionChanged;
    }));
  }

  // On the real text in the middle of the Psalms, each answer is a matter of
  // microseconds: printed, not asserted.
  void realTextAnswersAtOnce() {
    const BibleText& bible = testing::RealText();
    TextPane pane;
    pane.resize(1000, 700);
    pane.LoadText(bible.Bytes(), bible.LineStarts(), Cp1251Table());
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const int32_t psalm = testing::VerseLine(22, 77, 3);
    QVERIFY(psalm > 0);
    // The caret is placed 10 positions into that verse line, with no selection.
    pane.SetSelection(psalm + 10, psalm + 10);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&pane)->textInterface();
    const int caret = text->cursorPosition();
    QCOMPARE(caret, pane.DocumentPosition(psalm + 10));
    int start = -1, end = -1;
    const QString line = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    const PositionSpan piece = pane.LineOf(psalm + 10);
    // The piece's text must be a prefix of the answer, because the answer also ends in '\n' when
    // the piece is its verse's last.
    QVERIFY(line.startsWith(pane.Text(piece.start, piece.end)));
    QCOMPARE(start, pane.DocumentPosition(piece.start));

    // Each timing is the mean over kRuns calls, converted from nanoseconds to microseconds.
    constexpr int kRuns = 2000;
    const auto time = [&](const char* what, const auto& ask) {
      QElapsedTimer timer;
      timer.start();
      for (int i = 0; i < kRuns; ++i) ask(i);
      qInfo("%-36s %8.2f us", what, static_cast<double>(timer.nsecsElapsed()) / kRuns / 1000.0);
    };
    time("textAtOffset(Line)", [&](int i) {
      // Cycles through the 50 offsets after the caret, so most calls hit lines already laid out.
      const int at = caret + i % 50;
      text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
    });
    time("textAfterOffset(Line)", [&](int i) {
      const int at = caret + i % 50;
      text->textAfterOffset(at, QAccessible::LineBoundary, &start, &end);
    });
    time("textAtOffset(Paragraph)", [&](int i) {
      const int at = caret + i % 50;
      text->textAtOffset(at, QAccessible::ParagraphBoundary, &start, &end);
    });
    time("textAtOffset(Word)", [&](int i) {
      const int at = caret + i % 50;
      text->textAtOffset(at, QAccessible::WordBoundary, &start, &end);
    });
    time("textAtOffset(Sentence)", [&](int i) {
      const int at = caret + i % 50;
      text->textAtOffset(at, QAccessible::SentenceBoundary, &start, &end);
    });
    time("characterRect", [&](int i) {
      const int at = caret + i % 50;
      text->characterRect(at);
    });
    const QPoint point = text->characterRect(caret).center();
    time("offsetAtPoint", [&](int) { text->offsetAtPoint(point); });
    time("attributes", [&](int i) {
      const int at = caret + i % 50;
      text->attributes(at, &start, &end);
    });
    time("cursorPosition", [&](int) { text->cursorPosition(); });
    // Lines not laid out yet, all over the Psalms: each is laid out once.
    const int from = pane.DocumentPosition(testing::VerseLine(22, 1, 1));
    const int to = pane.DocumentPosition(testing::VerseLine(22, 150, 1));
    time("textAtOffset(Line), far apart", [&](int i) {
      text->textAtOffset(from + (to - from) / kRuns * i, QAccessible::LineBoundary, &start, &end);
    });
    // The whole text is read once for comparison, which is the cost the interface avoids for each
    // call.
    QElapsedTimer whole;
    whole.start();
    const QString all = text->text(0, text->characterCount());
    qInfo("%-36s %8.2f us (%lld characters)", "the whole text, for comparison",
          static_cast<double>(whole.nsecsElapsed()) / 1000.0, static_cast<long long>(all.size()));
  }

 private:
  std::string bytes_;
  std::vector<int32_t> starts_;
  QString shown_;
  std::unique_ptr<TextPane> pane_;
  // iface_ and text_ refer to pane_'s accessible interface. They are fetched anew in each init and
  // are meaningful only while pane_ exists.
  QAccessibleInterface* iface_ = nullptr;
  QAccessibleTextInterface* text_ = nullptr;
};

// Creates the QApplication and runs each private slot between init and cleanup.
QTEST_MAIN(TextPaneAccessibleTest)
#include "TextPaneAccessibleTest.moc"
