/*
 * Shows a BibleText in a read-only QPlainTextEdit and converts positions between the text's bytes,
 * where CR LF counts two, and the document, where a block break counts one. LoadText builds the
 * document and documentLineStarts_, which DocumentPosition and TextPosition then use in both
 * directions. Selection, scrolling and wrapped-line queries convert through these two methods, so
 * they give real positions only after LoadText.
 */
#include "platform/RichPane.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>

#include "text/Cp1251.h"
#include "text/TextGrammar.h"

namespace ormenta {

RichPane::RichPane(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Read-only, yet with a caret that the keyboard moves.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setUndoRedoEnabled(false);
  // Tab stops every half inch, as rich text panes have them by default.
  setTabStopDistance(logicalDpiX() / 2.0);
}

void RichPane::LoadText(const BibleText& text) {
  text_ = &text;
  documentLineStarts_.resize(text.LineCount());
  // One document block per text line; the CR LF becomes the block break.
  const auto& table = Cp1251Table();
  // TextLength is an upper bound: each CR LF (two bytes) becomes one '\n', and the last line gets
  // no break; "ab\r\ncd" (6 bytes) becomes "ab\ncd" (5 characters), and documentLineStarts_ is {0,
  // 3}.
  QString content(text.TextLength(), Qt::Uninitialized);
  QChar* out = content.data();
  const std::string_view bytes = text.Bytes();
  int documentPos = 0;
  for (int32_t line = 0; line < text.LineCount(); ++line) {
    documentLineStarts_[line] = documentPos;
    const int32_t start = text.LineStart(line);
    const int32_t end = text.LineEnd(line);
    // Each byte maps through the table to exactly one QChar, so offsets within a line are the same
    // in both kinds of position.
    for (int32_t p = start; p < end; ++p) *out++ = QChar(table[static_cast<unsigned char>(bytes[p])]);
    documentPos += end - start;
    if (line + 1 < text.LineCount()) {
      *out++ = QLatin1Char('\n');
      ++documentPos;
    }
  }
  // Drops the unused characters that were left after the CR LF pairs were shortened.
  content.truncate(out - content.constData());
  setPlainText(content);
}

int RichPane::DocumentPosition(int32_t pos) const {
  pos = std::clamp(pos, 0, text_->TextLength());
  const int32_t line = text_->LineOf(pos);
  const int32_t offset = std::min(pos, text_->LineEnd(line)) - text_->LineStart(line);
  return documentLineStarts_.empty() ? 0 : documentLineStarts_[line] + offset;
}

int32_t RichPane::TextPosition(int documentPosition) const {
  if (documentLineStarts_.empty()) return 0;
  const auto it = std::upper_bound(documentLineStarts_.begin(), documentLineStarts_.end(), documentPosition);
  const int32_t line = std::max<int32_t>(0, static_cast<int32_t>(it - documentLineStarts_.begin()) - 1);
  const int32_t pos = text_->LineStart(line) + (documentPosition - documentLineStarts_[line]);
  // Keeps a document position beyond a line's end on that line's end.
  return std::min(pos, text_->LineEnd(line));
}

int32_t RichPane::SelStart() const { return TextPosition(textCursor().selectionStart()); }
int32_t RichPane::SelEnd() const { return TextPosition(textCursor().selectionEnd()); }

void RichPane::SetSelection(int32_t start, int32_t end) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(DocumentPosition(start));
  cursor.setPosition(DocumentPosition(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void RichPane::ScrollCaret() { ensureCursorVisible(); }

void RichPane::ScrollToPlace(int32_t start, int32_t end) {
  // Putting the caret near the end first means the second scroll moves up as little as needed,
  // which leaves the target line at the top unless it lies in the last screenful.
  const int32_t last = text_->TextLength() - kEndOffset;
  SetSelection(last, last);
  ScrollCaret();
  SetSelection(start, end);
  ScrollCaret();
}

PaneLine RichPane::LineOf(int32_t pos) const {
  const int32_t line = text_->LineOf(std::clamp(pos, 0, text_->TextLength()));
  const int32_t blockStart = text_->LineStart(line);
  const int32_t blockEnd = text_->LineEnd(line);
  const QTextBlock block = document()->findBlockByNumber(line);
  QTextLayout* layout = block.layout();
  if (layout == nullptr) return {blockStart, blockEnd};
  // A block that has not been laid out yet has no lines; asking for its bounding rectangle lays it
  // out so that lineForTextPosition can find one.
  if (layout->lineCount() == 0) document()->documentLayout()->blockBoundingRect(block);  // lays it out
  const int32_t offset = std::clamp(pos - blockStart, 0, blockEnd - blockStart);
  const QTextLine piece = layout->lineForTextPosition(offset);
  if (!piece.isValid()) return {blockStart, blockEnd};
  const int32_t start = blockStart + piece.textStart();
  return {start, std::min(blockEnd, start + piece.textLength())};
}

int32_t RichPane::TopLineStart() const {
  // One pixel below the viewport's top edge, inside the first visible line.
  const QTextCursor top = cursorForPosition(QPoint(0, 1));
  return LineStartOf(TextPosition(top.position()));
}

void RichPane::keyPressEvent(QKeyEvent* event) {
  // Emitted even for keys that are swallowed below.
  emit keyDown();
  // Typed characters do nothing in the read-only pane; keys that move the
  // caret, and shortcuts, go on as usual.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // A plain "a" is swallowed; Ctrl+C, and Shift+Right with its empty text, go on to the base
  // class.
  if (!command && !event->text().isEmpty() && event->text().at(0).isPrint()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void RichPane::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit keyUp();
}

void RichPane::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  emit mouseDown();
}

// Text from an input method is dropped, just as typed characters are.
void RichPane::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

QMimeData* RichPane::createMimeDataFromSelection() const {
  // Plain text and the pane's rich form, as the pane shows them.
  auto* data = new QMimeData;
  // The fragment is the current selection; an empty selection gives empty text and HTML.
  const QTextDocumentFragment fragment(textCursor());
  data->setText(fragment.toPlainText());
  data->setHtml(fragment.toHtml());
  return data;
}

}  // namespace ormenta
