/*
 * Shows an 8-bit text, whose lines end in LF or CR LF, in a read-only QPlainTextEdit and keeps two
 * coordinate systems: text positions, which are byte offsets, and document positions, which count
 * each line break as one character. LoadText decodes the bytes into one block per line and records
 * where each line starts on both sides. DocumentPosition and TextPosition convert between the two
 * by binary search, and every selection, mark and wrapped-line query goes through them. Marks are
 * character formats merged into the document. They are tracked in marks_ so UnmarkAll can undo
 * them, and LoadText forgets them.
 */
#include "platform/DocumentPane.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace ormenta {

DocumentPane::DocumentPane(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Read-only, yet with a caret that the keyboard moves.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setUndoRedoEnabled(false);
  // Tab stops every half inch, as rich text panes have them by default.
  setTabStopDistance(logicalDpiX() / 2.0);
  // Holds one entry, the length 0, which stands for an empty text; documentLineStarts_ stays
  // empty, so the conversions return 0 until LoadText runs.
  lineStarts_ = {0};
  HideSelectionWithoutFocus();
}

void DocumentPane::LoadText(std::string_view bytes, std::span<const int32_t> lineStarts,
                            const CodePage& codePage) {
  bytes_ = bytes;
  lineStarts_.assign(lineStarts.begin(), lineStarts.end());
  // The last entry is the text length, not a line, so {0, 5, 12} holds two lines.
  const auto lineCount = static_cast<int32_t>(lineStarts_.size()) - 1;

  // One document block per text line; the CR LF becomes the block break.
  documentLineStarts_.resize(static_cast<std::size_t>(lineCount));
  // The byte count is an upper bound, since each byte gives at most one character and a CR LF
  // gives one '\n' or none; the string is cut to size at the end.
  QString content(TextLength(), Qt::Uninitialized);
  QChar* out = content.data();
  int documentPos = 0;
  for (int32_t line = 0; line < lineCount; ++line) {
    documentLineStarts_[static_cast<std::size_t>(line)] = documentPos;
    const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
    const int32_t stop = LineEnd(line);
    // Casting to unsigned char makes bytes above 127 index entries 128 to 255 rather than going
    // negative.
    for (int32_t p = start; p < stop; ++p) *out++ = QChar(codePage[static_cast<unsigned char>(bytes[p])]);
    documentPos += stop - start;
    // With no break after the last line, block number n is text line n, which LineOf relies on.
    if (line + 1 < lineCount) {
      *out++ = QLatin1Char('\n');
      ++documentPos;
    }
  }
  content.truncate(out - content.constData());
  // setPlainText drops every character format, so no mark survives.
  marks_.clear();
  setPlainText(content);
}

int32_t DocumentPane::LineNumberOf(int32_t pos) const {
  if (pos <= 0) return 0;
  const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end() - 1, pos);
  return static_cast<int32_t>(it - lineStarts_.begin()) - 1;
}

int32_t DocumentPane::LineEnd(int32_t line) const {
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  int32_t end = lineStarts_[static_cast<std::size_t>(line) + 1];
  // For a line at 0 reading "ab\r\n", next start 4, the LF and then the CR are dropped, giving end
  // 2; a last line without LF keeps its end.
  if (end > start && bytes_[static_cast<std::size_t>(end) - 1] == '\n') --end;
  if (end > start && bytes_[static_cast<std::size_t>(end) - 1] == '\r') --end;
  return end;
}

int DocumentPane::DocumentPosition(int32_t pos) const {
  if (documentLineStarts_.empty()) return 0;
  pos = std::clamp(pos, 0, TextLength());
  const int32_t line = LineNumberOf(pos);
  // Capping at LineEnd sends a position on CR or LF to the block's end. For "ab\r\ncd" (starts {0,
  // 4, 6}, document starts {0, 3}), position 3 gives 2 and position 5 gives 4.
  const int32_t offset = std::min(pos, LineEnd(line)) - lineStarts_[static_cast<std::size_t>(line)];
  return documentLineStarts_[static_cast<std::size_t>(line)] + offset;
}

int32_t DocumentPane::TextPosition(int documentPosition) const {
  if (documentLineStarts_.empty()) return 0;
  const auto it = std::upper_bound(documentLineStarts_.begin(), documentLineStarts_.end(), documentPosition);
  const int32_t line = std::max<int32_t>(0, static_cast<int32_t>(it - documentLineStarts_.begin()) - 1);
  const int32_t pos = lineStarts_[static_cast<std::size_t>(line)] +
                      (documentPosition - documentLineStarts_[static_cast<std::size_t>(line)]);
  return std::min(pos, LineEnd(line));
}

int32_t DocumentPane::SelStart() const {
  return TextPosition(textCursor().selectionStart());
}
int32_t DocumentPane::SelEnd() const {
  return TextPosition(textCursor().selectionEnd());
}

void DocumentPane::SetSelection(int32_t start, int32_t end) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(DocumentPosition(start));
  // The anchor goes first, so the caret ends at end.
  cursor.setPosition(DocumentPosition(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void DocumentPane::ScrollCaret() {
  ensureCursorVisible();
}

PositionSpan DocumentPane::LineOf(int32_t pos) const {
  if (documentLineStarts_.empty()) return {0, 0};
  const int32_t line = LineNumberOf(std::clamp(pos, 0, TextLength()));
  const int32_t blockStart = lineStarts_[static_cast<std::size_t>(line)];
  const int32_t blockEnd = LineEnd(line);
  const QTextBlock block = document()->findBlockByNumber(line);
  QTextLayout* layout = block.layout();
  if (layout == nullptr) return {blockStart, blockEnd};
  // An unlaid-out block has no lines, and lineForTextPosition would then return an invalid line;
  // asking for its bounding rect lays it out.
  if (layout->lineCount() == 0) document()->documentLayout()->blockBoundingRect(block);  // lays it out
  // A position on the CR or LF clamps to the line's end, and so falls in its last piece.
  const int32_t offset = std::clamp(pos - blockStart, 0, blockEnd - blockStart);
  const QTextLine piece = layout->lineForTextPosition(offset);
  if (!piece.isValid()) return {blockStart, blockEnd};
  // Piece offsets are block-relative and equal byte offsets within the line, since each byte is
  // one character.
  const int32_t start = blockStart + piece.textStart();
  return {start, std::min(blockEnd, start + piece.textLength())};
}

int32_t DocumentPane::TopLineStart() const {
  // One pixel below the viewport's top picks the first line shown.
  const QTextCursor top = cursorForPosition(QPoint(0, 1));
  return LineOf(TextPosition(top.position())).start;
}

int32_t DocumentPane::FindText(std::string_view pattern, int32_t start, int32_t length) const {
  if (pattern.empty() || start < 0 || start >= TextLength() || length <= 0) return -1;
  // The sum is taken in 64 bits so that start plus length cannot overflow; start 10, length 5 and
  // text length 12 search [10, 12).
  const int64_t stop = std::min<int64_t>(static_cast<int64_t>(start) + length, TextLength());
  // The raw bytes are searched, not the decoded document.
  const std::string_view range =
      bytes_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(stop - start));
  const auto it = std::search(range.begin(), range.end(),
                              std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  return it == range.end() ? -1 : start + static_cast<int32_t>(it - range.begin());
}

void DocumentPane::SetFontPointSize(int points) {
  QFont pointFont = font();
  pointFont.setPointSize(std::max(1, points));
  setFont(pointFont);
}

void DocumentPane::SetTextColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, color);
  setPalette(colours);
}

QColor DocumentPane::TextColor() const {
  return palette().color(QPalette::Text);
}

void DocumentPane::SetBackgroundColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

QColor DocumentPane::BackgroundColor() const {
  return palette().color(QPalette::Base);
}

void DocumentPane::MarkRange(int32_t start, int32_t end, const QColor& color) {
  QTextCursor range(document());
  range.setPosition(DocumentPosition(start));
  range.setPosition(DocumentPosition(end), QTextCursor::KeepAnchor);
  QTextCharFormat mark;
  mark.setForeground(color);
  mark.setFontUnderline(true);
  range.mergeCharFormat(mark);
  // The mark is kept in text positions, for UnmarkAll.
  marks_.push_back({start, end});
}

void DocumentPane::UnmarkAll() {
  // exchange empties marks_ first, so UnmarkRange's erase_if runs on an empty list, not on the
  // list being walked.
  for (const PositionSpan mark : std::exchange(marks_, {})) UnmarkRange(mark.start, mark.end);
}

void DocumentPane::UnmarkRange(int32_t start, int32_t end) {
  // Only marks lying wholly inside the range are forgotten.
  std::erase_if(marks_, [&](PositionSpan mark) { return mark.start >= start && mark.end <= end; });
  const int from = DocumentPosition(start);
  const int to = DocumentPosition(end);
  // A range only over a CR LF maps to equal document positions and changes nothing.
  if (to <= from) return;
  // The look of a character next to the range on the same line, else none
  // of its own: the pane's font and text colour.
  QTextCharFormat look;
  const QTextBlock first = document()->findBlock(from);
  const QTextBlock last = document()->findBlock(to - 1);
  // A cursor takes the format of the character before it, so a cursor at from gives the look just
  // left of the range.
  if (from > first.position()) {
    QTextCursor before(document());
    before.setPosition(from);
    look = before.charFormat();
  } else if (to < last.position() + last.length() - 1) {
    QTextCursor after(document());
    after.setPosition(to + 1);
    look = after.charFormat();
  }
  QTextCursor range(document());
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  range.setCharFormat(look);
}

void DocumentPane::HideSelectionWithoutFocus() {
  QPalette colours = palette();
  // Returning when the palette is already set ends the PaletteChange that setPalette raises, which
  // changeEvent hands back to this method.
  if (colours.color(QPalette::Inactive, QPalette::Highlight).alpha() == 0 &&
      colours.brush(QPalette::Inactive, QPalette::HighlightedText).style() == Qt::NoBrush) {
    return;
  }
  colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
  colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
  setPalette(colours);
}

void DocumentPane::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  // A palette set from outside may bring the inactive highlight back.
  if (event->type() == QEvent::PaletteChange) HideSelectionWithoutFocus();
}

void DocumentPane::keyPressEvent(QKeyEvent* event) {
  emit keyDown();
  // Typed characters do nothing in the read-only pane; keys that move the
  // caret, and shortcuts, go on as usual.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Printable characters without Ctrl, Alt or Meta are swallowed.
  if (!command && !event->text().isEmpty() && event->text().at(0).isPrint()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void DocumentPane::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit keyUp();
}

void DocumentPane::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  // Emitted after the base class has moved the caret, so listeners see the new selection.
  emit mouseDown();
}

// A double click is a press too: the second press arrives only here.
void DocumentPane::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  emit mouseDown();
}

void DocumentPane::inputMethodEvent(QInputMethodEvent* event) {
  // Composed input is dropped, as typed characters are.
  event->accept();
}

QMimeData* DocumentPane::createMimeDataFromSelection() const {
  // Plain text and the pane's rich form, as the pane shows them.
  auto* mime = new QMimeData;
  // The fragment covers the current selection.
  const QTextDocumentFragment fragment(textCursor());
  mime->setText(fragment.toPlainText());
  mime->setHtml(fragment.toHtml());
  return mime;
}

}  // namespace ormenta
