// The pane speaks text positions: CR LF counts two, lines are those it wraps.
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceTracker.h"
#include "fixtures/FixedWidthLines.h"
#include "fixtures/RealText.h"
#include "platform/TextPane.h"
#include "ui/app/TextPaneLines.h"

using namespace ormenta;

namespace {

// A small text in the grammar of the scripture, with verses long enough to
// wrap several times in a narrow pane.
std::string FixtureBytes() {
  std::string utf8 = "\t\tБЫТИЕ\r\nГл.1\r\n";
  for (int v = 1; v <= 40; ++v) {
    utf8 += "\t" + std::to_string(v) + "\t";
    for (int w = 0; w < (v % 3 == 0 ? 25 : 3); ++w) utf8 += "слово" + std::string(w % 2 ? " и " : " ");
    utf8 += "конец.\r\n";
  }
  return Utf8ToCp1251(utf8);
}

// Selects from the end of the text back to start..end, as navigation does:
// the pane scrolls up only as far as needed.
void ScrollTo(TextPane& pane, int32_t start, int32_t end) {
  const int32_t last = pane.TextLength() - 1;
  pane.SetSelection(last, last);
  pane.ScrollCaret();
  pane.SetSelection(start, end);
  pane.ScrollCaret();
}

}  // namespace

class TextPaneTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    bytes_ = FixtureBytes();
    text_ = std::make_unique<BibleText>(bytes_);
    pane_ = std::make_unique<TextPane>();
    pane_->resize(260, 160);
    pane_->LoadText(text_->Bytes(), text_->LineStarts(), Cp1251Table());
    pane_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
  }
  void cleanup() {
    pane_.reset();
    text_.reset();
  }

  void positionsRoundTripAcrossLineEnds() {
    for (int32_t p = 0; p < text_->TextLength(); ++p) {
      const char c = text_->At(p);
      const int32_t back = pane_->TextPosition(pane_->DocumentPosition(p));
      // The LF of a line end has no place of its own in the document: it
      // stands for the end of its line, like the CR before it.
      QCOMPARE(back, c == '\n' ? p - 1 : p);
    }
    QCOMPARE(pane_->DocumentPosition(0), 0);
    const int32_t secondLine = text_->LineStart(1);
    QCOMPARE(pane_->DocumentPosition(secondLine), secondLine - 1);
    QCOMPARE(pane_->TextPosition(pane_->DocumentPosition(text_->TextLength())), text_->TextLength() - 2);
  }

  void selectionSpeaksTextPositions() {
    const int32_t start = text_->LineStart(3) + 2;
    const int32_t end = text_->LineStart(5) + 4;
    pane_->SetSelection(start, end);
    QCOMPARE(pane_->SelStart(), start);
    QCOMPARE(pane_->SelEnd(), end);
    QCOMPARE(pane_->CaretPosition(), end);  // caret at end
    const QString selected = pane_->SelectedText();
    // Two line breaks inside; the text counts four characters for them.
    QCOMPARE(selected.size(), end - start - 2);
  }

  void wrappedLinesWalkUpward() {
    const int32_t line = text_->LineOf(text_->FindText("\t3\t", 0, text_->TextLength()));
    const int32_t start = text_->LineStart(line);
    const int32_t end = text_->LineEnd(line);
    // Walk from the last character of a long verse up to its first line; the
    // pieces join up to the verse line without gaps.
    const TextPaneLines lines(*pane_);
    std::vector<PaneLine> pieces;
    for (PaneLine l = lines.LineOf(end); l.start >= start; l = lines.LineAbove(l)) {
      pieces.push_back(l);
      if (l.start == start) break;
    }
    QVERIFY2(pieces.size() >= 4, "the verse should wrap in a narrow pane");
    QCOMPARE(pieces.back().start, start);
    for (size_t i = pieces.size() - 1; i > 0; --i) QCOMPARE(pieces[i].end, pieces[i - 1].start);
    QCOMPARE(pieces.front().end, end);
    // Every position names the piece that holds it; the CR and LF the last one.
    for (int32_t p = start; p <= end + 1; ++p) {
      const PaneLine l = lines.LineOf(p);
      QVERIFY(l.start <= std::min(p, end));
      QVERIFY(p < l.end || l.end == end);
    }
    QCOMPARE(lines.LineOf(end + 1), pieces.front());
    // From a line start, the line above is the previous text line's last piece.
    const PaneLine above = lines.LineAbove(lines.LineOf(start));
    QCOMPARE(above, lines.LineOf(start - 1));
    QCOMPARE(above.end, start - 2);
    QVERIFY(!lines.LineAbove(lines.LineOf(0)).Valid());
  }

  void scrollToPlaceBringsTheLineToTheTop() {
    const int32_t target = text_->FindText("\t12\t", 0, text_->TextLength());
    ScrollTo(*pane_, target, target);
    QCOMPARE(pane_->SelStart(), target);
    QCOMPARE(pane_->TopLineStart(), target);
    // A range is selected with the caret at its end.
    const int32_t end = target + 5;
    ScrollTo(*pane_, target + 1, end);
    QCOMPARE(pane_->SelStart(), target + 1);
    QCOMPARE(pane_->SelEnd(), end);
    QCOMPARE(pane_->TopLineStart(), target);
    // Going back up works the same.
    const int32_t early = text_->FindText("\t2\t", 0, text_->TextLength());
    ScrollTo(*pane_, early, early);
    QCOMPARE(pane_->TopLineStart(), early);
  }

  void scrollToPlaceInTheLastScreenfulShowsTheEnd() {
    const int32_t last = text_->LineStart(text_->LineCount() - 1);
    ScrollTo(*pane_, last, last);
    QCOMPARE(pane_->SelStart(), last);
    QVERIFY(pane_->TopLineStart() < last);  // cannot scroll further
    QVERIFY(pane_->PositionRect(pane_->TextLength()).bottom() <=
            pane_->viewport()->height());  // the end is in view
    const QRect caret = pane_->CaretRect();
    QVERIFY(caret.top() > pane_->viewport()->height() / 3);
    QVERIFY(caret.bottom() <= pane_->viewport()->height());
  }

  void typedCharactersDoNothingKeysMove() {
    pane_->setFocus();
    pane_->SetSelection(0, 0);
    QSignalSpy down(pane_.get(), &TextPane::keyDown);
    QSignalSpy up(pane_.get(), &TextPane::keyUp);
    const QString before = pane_->Text(0, pane_->TextLength());
    QTest::keyClicks(pane_.get(), QStringLiteral("abc123 "));
    QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ы"));
    QApplication::sendEvent(pane_.get(), &cyrillic);
    QKeyEvent cyrillicUp(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ы"));
    QApplication::sendEvent(pane_.get(), &cyrillicUp);
    QTest::keyClick(pane_.get(), Qt::Key_Backspace);
    QTest::keyClick(pane_.get(), Qt::Key_Delete);
    QTest::keyClick(pane_.get(), Qt::Key_Return);
    QCOMPARE(pane_->Text(0, pane_->TextLength()), before);
    QCOMPARE(pane_->SelStart(), 0);
    QTest::keyClick(pane_.get(), Qt::Key_Down);
    QVERIFY(pane_->SelStart() > 0);
    QTest::keyClick(pane_.get(), Qt::Key_PageDown);
    QVERIFY(pane_->SelStart() > text_->LineStart(3));
    QVERIFY(down.count() >= 13);
    QCOMPARE(down.count(), up.count());
  }

  void findIsForwardAndCaseSensitive() {
    const std::string word = Utf8ToCp1251("конец.");
    const int32_t first = pane_->FindText(word, 0, text_->TextLength());
    QVERIFY(first > 0);
    QVERIFY(pane_->FindText(word, first + 1, text_->TextLength()) > first);
    QCOMPARE(pane_->FindText(Utf8ToCp1251("Конец."), 0, text_->TextLength()), -1);
    QCOMPARE(pane_->FindText(word, 0, first + 5), -1);  // the match must end in the range
  }

  // On the real text in a narrow pane, walking the pane's wrapped lines and
  // walking the text's own lines name the same place.
  void realTextWrappedWalkNamesThePlace() {
    const BibleText& text = testing::RealText();
    TextPane pane;
    pane.resize(300, 300);
    pane.LoadText(text.Bytes(), text.LineStarts(), Cp1251Table());
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const TextLines unwrapped(text);
    const TextPaneLines wrapped(pane);
    PlaceTracker a, b;
    int wrappedLines = 0;
    for (int32_t pos = 0; pos < text.TextLength(); pos += 4099) {
      const PlaceShown x = a.ShowPlace(text, wrapped, pos);
      const PlaceShown y = b.ShowPlace(text, unwrapped, pos);
      QCOMPARE(x.complete, y.complete);
      QCOMPARE(QString::fromStdString(x.panel0 + x.panel1 + x.panel2),
               QString::fromStdString(y.panel0 + y.panel1 + y.panel2));
      wrappedLines += wrapped.LineOf(pos) != unwrapped.LineOf(pos);
    }
    QVERIFY2(wrappedLines > 100, "the sample should reach continuation lines");
  }

  // A pane before any text, and one with an empty text, take every key and
  // click (an empty text is one empty line).
  void anEmptyPaneTakesKeysAndClicks() {
    const std::string none;
    const std::vector<int32_t> emptyLines = {0, 0};
    for (const bool loaded : {false, true}) {
      TextPane pane;
      pane.resize(200, 120);
      if (loaded) pane.LoadText(none, emptyLines, Cp1251Table());
      pane.show();
      QVERIFY(QTest::qWaitForWindowExposed(&pane));
      pane.setFocus();
      for (const auto& [key, modifiers] :
           std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Right, {}},
                                                                  {Qt::Key_Left, {}},
                                                                  {Qt::Key_Down, {}},
                                                                  {Qt::Key_Up, Qt::ShiftModifier},
                                                                  {Qt::Key_End, {}},
                                                                  {Qt::Key_Home, Qt::ControlModifier},
                                                                  {Qt::Key_PageDown, {}},
                                                                  {Qt::Key_PageUp, Qt::ShiftModifier},
                                                                  {Qt::Key_Right, Qt::ControlModifier},
                                                                  {Qt::Key_A, Qt::ControlModifier},
                                                                  {Qt::Key_C, Qt::ControlModifier}}) {
        QTest::keyClick(&pane, key, modifiers);
      }
      QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
      QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, QPoint(150, 100));
      pane.viewport()->repaint();
      QCOMPARE(pane.SelStart(), 0);
      QCOMPARE(pane.SelEnd(), 0);
      QCOMPARE(pane.LineOf(5).start, 0);
      QCOMPARE(pane.LineOf(5).end, 0);
      QCOMPARE(pane.Text(0, 10), QString());
      QCOMPARE(pane.DocumentLength(), 0);
    }
  }

  // Over the real text, whose line heights the pane only estimates until it
  // shows them: wherever the keys take the caret, in any font size and
  // width, the caret is on screen, and at the end the last line is at the
  // bottom.
  void theCaretIsShownWhereverTheKeysTakeIt() {
    const BibleText& text = testing::RealText();
    const int32_t psalms = text.FindText(Utf8ToCp1251("ПСАЛТЫРЬ"), 0, text.TextLength());
    QVERIFY(psalms > 0);
    for (const int points : {9, 12, 20}) {
      for (const QSize size : {QSize(300, 260), QSize(1100, 700)}) {
        TextPane pane;
        pane.resize(size);
        pane.LoadText(text.Bytes(), text.LineStarts(), Cp1251Table());
        pane.SetFontPointSize(points);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setFocus();
        const auto caretShown = [&](const char* after) {
          const QRect caret = pane.CaretRect();
          const QString where = QStringLiteral("%1 pt, %2 px wide, after %3: caret at %4..%5 of %6")
                                    .arg(points)
                                    .arg(size.width())
                                    .arg(QLatin1String(after))
                                    .arg(caret.top())
                                    .arg(caret.bottom())
                                    .arg(pane.viewport()->height());
          QVERIFY2(caret.top() >= 0 && caret.bottom() < pane.viewport()->height(), qPrintable(where));
        };
        QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
        caretShown("Ctrl+End");
        QVERIFY(pane.CaretRect().bottom() > pane.viewport()->height() - 3 * pane.fontMetrics().lineSpacing());
        QTest::keyClick(&pane, Qt::Key_PageUp);
        caretShown("Page Up");
        QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
        caretShown("Ctrl+Home");
        pane.SetSelection(psalms, psalms);
        for (int i = 0; i < 5; ++i) QTest::keyClick(&pane, Qt::Key_PageDown);
        caretShown("Page Down in the Psalms");
        for (int i = 0; i < 40; ++i) QTest::keyClick(&pane, Qt::Key_Up);
        caretShown("Up in the Psalms");
        pane.SetFontPointSize(points + 4);
        QTest::keyClick(&pane, Qt::Key_Down);
        caretShown("a larger font");
        QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
        caretShown("Ctrl+End in a larger font");
      }
    }
  }

 private:
  std::string bytes_;
  std::unique_ptr<BibleText> text_;
  std::unique_ptr<TextPane> pane_;
};

QTEST_MAIN(TextPaneTest)
#include "TextPaneTest.moc"
