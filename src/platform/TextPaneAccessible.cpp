/*
 * Answers a screen reader's questions about a TextPane, converting between the pane's document
 * positions (one '\n' per line end) and its text positions at every call. Attach installs the
 * factory that gives each pane this interface, and turns the pane's selectionMoved signal into
 * cursor and selection events. Boundary questions all go through UnitAt, which picks a character,
 * a word or sentence found by QTextBoundaryFinder in one text line, a wrapped line, a paragraph or
 * the whole text. textAtOffset, textBeforeOffset and textAfterOffset build on it, and TextOf turns
 * an empty Span into offsets of -1.
 */
#include "platform/TextPaneAccessible.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/TextPane.h"

namespace ormenta {

namespace {

// Any other class, or a non-widget, gets null here, so Qt falls back to other factories or its own
// interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("ormenta::TextPane") || object == nullptr || !object->isWidgetType()) {
    return nullptr;
  }
  return new TextPaneAccessible(static_cast<TextPane*>(object));
}

// The boundary at or before index and the one after it, of the kind found:
// words count only where a word starts or ends, so that the gaps between
// words are units of their own.
std::pair<int, int> BoundariesAround(QTextBoundaryFinder& finder, int index, int length, bool wordsOnly) {
  // For words, a boundary counts only when it starts or ends an item: in "ab  cd" at index 3,
  // start walks back to 2 (end of "ab") and end goes on to 4 (start of "cd"), so the gap [2, 4) is
  // its own unit.
  const auto counts = [&] {
    return finder.isAtBoundary() &&
           (!wordsOnly || (finder.boundaryReasons() &
                           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0);
  };
  finder.setPosition(index);
  int start = index;
  while (start > 0 && !counts()) start = std::max(0, static_cast<int>(finder.toPreviousBoundary()));
  finder.setPosition(index);
  int end = length;
  // Stops on -1 or at the text end, so end stays at length when no counting boundary lies before
  // it.
  for (auto next = finder.toNextBoundary(); next > 0 && next < length; next = finder.toNextBoundary()) {
    if (counts()) {
      end = static_cast<int>(next);
      break;
    }
  }
  return {start, end};
}

QString Rgb(const QColor& color) {
  // Alpha is dropped; only the three channels go into the attribute string.
  return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

}  // namespace

// The role is an editable text, but state() marks it read-only.
TextPaneAccessible::TextPaneAccessible(TextPane* pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

void TextPaneAccessible::Attach(TextPane& pane) {
  // The static local installs the factory once, on the first pane's Attach; later panes only
  // connect their signal.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed)
  // The selection is reported as it goes, and once more when it is gone.
  QObject::connect(&pane, &TextPane::selectionMoved, &pane, [&pane, selected = false]() mutable {
    // Updated before the isActive check, so the remembered state stays right while no screen
    // reader listens.
    const bool hadSelection = std::exchange(selected, pane.SelStart() != pane.SelEnd());
    if (!QAccessible::isActive()) return;
    const int caret = pane.DocumentPosition(pane.CaretPosition());
    QAccessibleTextCursorEvent moved(&pane, caret);
    QAccessible::updateAccessibility(&moved);
    // Also sent when the selection just collapsed, so the reader hears that it is gone.
    if (selected || hadSelection) {
      QAccessibleTextSelectionEvent selection(&pane, pane.DocumentPosition(pane.SelStart()),
                                              pane.DocumentPosition(pane.SelEnd()));
      selection.setCursorPosition(caret);
      QAccessible::updateAccessibility(&selection);
    }
  });
}

TextPane& TextPaneAccessible::Pane() const {
  return *static_cast<TextPane*>(widget());
}

QAccessible::State TextPaneAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* TextPaneAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// ---- text ----

int TextPaneAccessible::characterCount() const {
  return Pane().DocumentLength();
}

QString TextPaneAccessible::text(int startOffset, int endOffset) const {
  const int length = characterCount();
  // An endOffset of -1, or one past the text, means the end; startOffset is clamped to [0,
  // endOffset], so a start after the end gives empty text.
  if (endOffset < 0 || endOffset > length) endOffset = length;
  startOffset = std::clamp(startOffset, 0, endOffset);
  return Pane().Text(Pane().TextPosition(startOffset), Pane().TextPosition(endOffset));
}

TextPaneAccessible::Span TextPaneAccessible::ParagraphAt(int offset) const {
  const TextPane& pane = Pane();
  const PositionSpan line = pane.TextLineOf(pane.TextPosition(offset));
  const int end = pane.DocumentPosition(line.end);
  // The span runs one past the line's content to take its '\n'; the min keeps it inside the text.
  // A line "abc" at 0 gives {0, 4}.
  return {pane.DocumentPosition(line.start), std::min(end + 1, characterCount())};
}

TextPaneAccessible::Span TextPaneAccessible::LineAt(int offset) const {
  const TextPane& pane = Pane();
  const int32_t pos = pane.TextPosition(offset);
  const PositionSpan piece = pane.LineOf(pos);
  int end = pane.DocumentPosition(piece.end);
  // The last piece of a text line ends after the line's '\n'.
  if (piece.end == pane.TextLineOf(pos).end) end = std::min(end + 1, characterCount());
  return {pane.DocumentPosition(piece.start), end};
}

TextPaneAccessible::Span TextPaneAccessible::PieceAt(int offset,
                                                     QAccessible::TextBoundaryType boundaryType) const {
  const TextPane& pane = Pane();
  const PositionSpan line = pane.TextLineOf(pane.TextPosition(offset));
  const int start = pane.DocumentPosition(line.start);
  const int end = pane.DocumentPosition(line.end);
  // A line end is a unit of its own, as Qt's word finder makes it.
  if (offset >= end) return {end, end + 1};
  const QString text = pane.Text(line.start, line.end);
  const bool words = boundaryType == QAccessible::WordBoundary;
  QTextBoundaryFinder finder(words ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
  // The finder works on this line's text alone, so the offset is made relative to the line's start
  // and the result is moved back.
  const auto [from, to] = BoundariesAround(finder, offset - start, static_cast<int>(text.size()), words);
  return {start + from, start + to};
}

TextPaneAccessible::Span TextPaneAccessible::UnitAt(int offset,
                                                    QAccessible::TextBoundaryType boundaryType) const {
  const int length = characterCount();
  // offset == length is accepted, for line and paragraph questions about the end; an empty text
  // has no units.
  if (offset < 0 || offset > length || length == 0) return {};
  switch (boundaryType) {
    case QAccessible::CharBoundary:
      // The position at the very end holds no character.
      return offset < length ? Span{offset, offset + 1} : Span{};
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      // At the very end: the last one.
      return PieceAt(std::min(offset, length - 1), boundaryType);
    case QAccessible::LineBoundary:
      return LineAt(offset);
    case QAccessible::ParagraphBoundary:
      return ParagraphAt(offset);
    case QAccessible::NoBoundary:
      return {0, length};
  }
  // Any boundary type not listed above gets an empty span.
  return {};
}

QString TextPaneAccessible::TextOf(Span span, int* startOffset, int* endOffset) const {
  // An empty or unset span reports -1 for both offsets and no text.
  if (span.start < 0 || span.end <= span.start) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = span.start;
  *endOffset = span.end;
  return text(span.start, span.end);
}

QString TextPaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  // -1 stands for the end of the text.
  if (offset == -1) offset = characterCount();
  return TextOf(UnitAt(offset, boundaryType), startOffset, endOffset);
}

QString TextPaneAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  if (offset == -1) offset = characterCount();
  Span at = UnitAt(offset, boundaryType);
  // At the end of the text the character before is the last one.
  if (at.start < 0 && offset == characterCount()) at.start = offset;
  // A unit that starts at 0 has nothing before it.
  return TextOf(at.start > 0 ? UnitAt(at.start - 1, boundaryType) : Span{}, startOffset, endOffset);
}

QString TextPaneAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  if (offset == -1) offset = characterCount();
  const Span at = UnitAt(offset, boundaryType);
  // The unit after is the one starting where this one ends, unless this one reaches the end of the
  // text.
  return TextOf(at.start >= 0 && at.end < characterCount() ? UnitAt(at.end, boundaryType) : Span{},
                startOffset, endOffset);
}

// ---- caret and selection ----

int TextPaneAccessible::cursorPosition() const {
  return Pane().DocumentPosition(Pane().CaretPosition());
}

void TextPaneAccessible::setCursorPosition(int position) {
  TextPane& pane = Pane();
  // Clamped before conversion, so any offset lands on a real position; the caret is left with no
  // selection.
  const int32_t pos = pane.TextPosition(std::clamp(position, 0, characterCount()));
  pane.SetSelection(pos, pos);
  emit pane.caretPlaced();
}

int TextPaneAccessible::selectionCount() const {
  // The pane holds at most one selection, and only a non-empty one is counted.
  return Pane().SelStart() != Pane().SelEnd() ? 1 : 0;
}

void TextPaneAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // Any other index, or no selection, reports 0 for both offsets.
  if (selectionIndex != 0 || selectionCount() == 0) return;
  *startOffset = Pane().DocumentPosition(Pane().SelStart());
  *endOffset = Pane().DocumentPosition(Pane().SelEnd());
}

void TextPaneAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  TextPane& pane = Pane();
  const int length = characterCount();
  pane.SetSelection(pane.TextPosition(std::clamp(startOffset, 0, length)),
                    pane.TextPosition(std::clamp(endOffset, 0, length)));
  emit pane.caretPlaced();
}

void TextPaneAccessible::addSelection(int startOffset, int endOffset) {
  // One selection only: a new one takes the place of the old.
  setSelection(0, startOffset, endOffset);
}

void TextPaneAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  TextPane& pane = Pane();
  // Collapses the selection onto the caret without scrolling.
  pane.KeepSelection(pane.CaretPosition(), pane.CaretPosition());
}

// ---- geometry ----

QRect TextPaneAccessible::characterRect(int offset) const {
  const TextPane& pane = Pane();
  // The position at the end has no character and so no rectangle.
  if (offset < 0 || offset >= characterCount()) return {};
  const QRect at = pane.PositionRect(pane.TextPosition(offset));
  // The next position's rectangle gives the width while both lie on the same drawn row.
  const QRect next = pane.PositionRect(pane.TextPosition(offset + 1));
  int width = next.x() - at.x();
  // The last character of a piece, and a line end: as wide as it is drawn
  // (a line end as a space).
  if (next.y() != at.y() || width <= 0) {
    const QString character = text(offset, offset + 1);
    width = pane.fontMetrics().horizontalAdvance(character == QStringLiteral("\n") ? QStringLiteral(" ")
                                                                                   : character);
  }
  // Returned in global coordinates, at least one pixel wide.
  return {pane.viewport()->mapToGlobal(at.topLeft()), QSize(std::max(1, width), at.height())};
}

int TextPaneAccessible::offsetAtPoint(const QPoint& point) const {
  const TextPane& pane = Pane();
  const QPoint inside = pane.viewport()->mapFromGlobal(point);
  // A point outside the viewport holds no character.
  if (!pane.viewport()->rect().contains(inside)) return -1;
  int32_t pos = pane.PositionAt(inside);
  // The pane gives the nearest caret place; the character under the point is
  // the one before it when the point lies left of that place.
  if (inside.x() < pane.PositionRect(pos).x() && pane.LineOf(pos).start < pos) --pos;
  return pane.DocumentPosition(pos);
}

void TextPaneAccessible::scrollToSubstring(int startIndex, int endIndex) {
  TextPane& pane = Pane();
  const int length = characterCount();
  const QRect start = pane.PositionRect(pane.TextPosition(std::clamp(startIndex, 0, length)));
  const QRect end = pane.PositionRect(pane.TextPosition(std::clamp(endIndex, 0, length)));
  // As little as needed to show it, its start first; up to the first line,
  // the room above it too.
  int by = std::max(0, end.bottom() + 1 - pane.viewport()->height());
  if (start.top() - by < 0)
    by = LineAt(startIndex).start == 0 ? -pane.verticalScrollBar()->value() : start.top();
  if (by != 0) pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->value() + by);
}

// The pane's one look, and the colour of a mark: the run is the stretch of
// the offset's line that is marked alike.
QString TextPaneAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const TextPane& pane = Pane();
  const int length = characterCount();
  *startOffset = *endOffset = -1;
  if (offset < 0 || offset > length) return {};
  const Span line = ParagraphAt(offset);
  const std::optional<QColor> mark = pane.MarkAt(pane.TextPosition(offset));
  const auto alike = [&](int at) { return pane.MarkAt(pane.TextPosition(at)) == mark; };
  // The run spreads left and right from offset, within the paragraph, while the mark over each
  // position equals the one at offset, an unmarked stretch included.
  int start = offset;
  while (start > line.start && alike(start - 1)) --start;
  int end = std::min(offset + 1, line.end);
  while (end < line.end && alike(end)) ++end;
  *startOffset = start;
  *endOffset = std::max(start, end);
  const QFont font = pane.font();
  QString attributes = QStringLiteral("font-family:\"%1\";font-size:%2pt;background-color:%3;color:%4;")
                           .arg(font.family())
                           .arg(font.pointSize())
                           .arg(Rgb(pane.BackgroundColor()), Rgb(mark.value_or(pane.TextColor())));
  // A marked range is drawn underlined, so the underline is reported with the mark's colour.
  if (mark) attributes += QStringLiteral("text-underline-style:solid;");
  return attributes;
}

}  // namespace ormenta
