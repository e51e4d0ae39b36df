/*
 * Shows a read-only text, held as bytes with a table of line starts and a code page that turns
 * each byte into a character, and lets the user move a caret, select, mark ranges and copy. Lines
 * are wrapped to the viewport's width by QTextLayout only when they are needed. PaneLayouts keeps
 * the layouts made, trimmed by last use, and a height for every line; that height is an estimate
 * from the line's length until the line is laid out. The view is a top line plus an offset into
 * it: ScrollTo lays out what it will show, and a deferred LayOutAround refines the heights near it
 * so that the scroll bar follows. Positions are byte offsets; document positions, which count each
 * line break as one character, are derived on demand. LoadText, a font change and a new width all
 * go through Relayout, which re-estimates every height and keeps the place at the top.
 */
#include "platform/TextPane.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/LineHeights.h"
#include "platform/TextPaneAccessible.h"

namespace ormenta {

namespace {

// Room around the text, as text panes leave it.
constexpr int kMargin = 4;
// Layouts kept beyond the ones just used: a few screens' worth.
constexpr std::size_t kLayoutsKept = 600;

}  // namespace

// The laid-out lines, the heights of all lines (laid out or estimated), and
// what the estimate is made from.
class PaneLayouts {
 public:
  // A laid-out text line, with the tick of its latest use, so that Trim can drop the least
  // recently used.
  struct Entry {
    std::unique_ptr<QTextLayout> layout;
    // The value of `tick` when the layout was last made or looked up; a higher value means more
    // recent use.
    uint64_t used = 0;
  };
  // Every line gets an entry: Layout sets the exact height of each line it builds, and Relayout
  // resets them all to estimates.
  LineHeights heights;
  qreal meanAdvance = 0;   // of the text's characters, for the estimate
  int estimatedWidth = 0;  // the line width the heights are for
  // Keyed by text line number. Each layout sits behind a unique_ptr, so a reference that Layout
  // returns stays valid while other entries are added; only Trim and Relayout remove entries.
  std::unordered_map<int32_t, Entry> laidOut;
  // Bumped on each lookup or build, so the ticks of the entries are all distinct.
  uint64_t tick = 0;
  // The font's line spacing, at least 1. It sizes estimated lines, the scroll bar's single step
  // and the caret in an empty pane.
  qreal lineSpacing = 1;
  // In pixels; the constructor replaces the default with half the logical DPI.
  qreal tabStop = 48;

  // Keeps exactly kLayoutsKept / 2 layouts once more than kLayoutsKept are held. Because the ticks
  // are distinct, the tick found by nth_element at position size - 300 leaves 300 entries at or
  // above it. For example, with 601 entries the 301 oldest go. The heights of the dropped lines
  // stay in `heights`.
  void Trim() {
    if (laidOut.size() <= kLayoutsKept) return;
    std::vector<uint64_t> ticks;
    ticks.reserve(laidOut.size());
    for (const auto& [line, entry] : laidOut) ticks.push_back(entry.used);
    // The first of the 300 most recent ticks, once nth_element has ordered around it.
    const auto keepFrom = ticks.end() - static_cast<std::ptrdiff_t>(kLayoutsKept / 2);
    std::nth_element(ticks.begin(), keepFrom, ticks.end());
    const uint64_t oldest = *keepFrom;
    std::erase_if(laidOut, [&](const auto& item) { return item.second.used < oldest; });
  }
};

// layouts_ is created in the initialiser list because Relayout, run at the end of the body, needs
// it.
TextPane::TextPane(QWidget* parent) : QAbstractScrollArea(parent), layouts_(std::make_unique<PaneLayouts>()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Lines wrap to the viewport's width, so nothing ever needs a horizontal scroll.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An always-shown bar keeps the viewport's width, and with it the wrap width, from changing as
  // the text grows past one screen.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  // The viewport fills itself with the Base colour, so paintEvent draws only text, marks,
  // selection and caret.
  viewport()->setAutoFillBackground(true);
  // Tab stops every half inch, as rich text panes have them by default.
  layouts_->tabStop = logicalDpiX() / 2.0;
  // Runs before any text is loaded, so the line spacing, the heights and the scroll bar are set
  // from the start.
  Relayout();
  TextPaneAccessible::Attach(*this);
}

// Defined here, where PaneLayouts is complete, because destroying the unique_ptr needs the full
// type.
TextPane::~TextPane() = default;

// Replaces the text and resets everything that referred to the old one: caret, selection, kept
// column, marks, scroll position and the derived document positions. lineStarts holds each line's
// start plus a final entry at the text's end.
void TextPane::LoadText(std::string_view bytes, std::span<const int32_t> lineStarts,
                        const CodePage& codePage) {
  bytes_ = bytes;
  codePage_ = codePage;
  lineStarts_.assign(lineStarts.begin(), lineStarts.end());
  // Without a table the text is one line: an empty pane has one empty line.
  if (lineStarts_.size() < 2) lineStarts_ = {0, TextLength()};
  // Rebuilt on the next request, from the new line table.
  documentLineStarts_.clear();
  marks_.clear();
  caret_ = anchor_ = 0;
  caretX_.reset();
  topLine_ = 0;
  topOffset_ = 0;
  // Zero makes Relayout take a fresh sample of the new text for the mean advance.
  layouts_->meanAdvance = 0;
  Relayout();
}

// ---- positions ----

int32_t TextPane::LineNumberOf(int32_t pos) const {
  if (pos <= 0 || LineCount() <= 0) return 0;
  const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end() - 1, pos);
  return std::min<int32_t>(static_cast<int32_t>(it - lineStarts_.begin()) - 1, LineCount() - 1);
}

// Drops a trailing LF and then a CR before it, so LF and CR LF both end a line. For the line
// "ab\r\n" at 0 with the next line at 4, the end is 2.
int32_t TextPane::LineEnd(int32_t line) const {
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  int32_t end = lineStarts_[static_cast<std::size_t>(line) + 1];
  if (end > start && bytes_[static_cast<std::size_t>(end) - 1] == '\n') --end;
  if (end > start && bytes_[static_cast<std::size_t>(end) - 1] == '\r') --end;
  return end;
}

// Every line but the last ends at the next line's start, so its break is included; the last line
// has no break to include.
int32_t TextPane::LineEndWithBreak(int32_t line) const {
  return line + 1 < LineCount() ? lineStarts_[static_cast<std::size_t>(line) + 1] : LineEnd(line);
}

// The whole text line around pos, not the wrapped piece (LineOf gives that), without its break.
PositionSpan TextPane::TextLineOf(int32_t pos) const {
  if (LineCount() <= 0) return {0, 0};
  const int32_t line = LineNumberOf(std::clamp(pos, 0, TextLength()));
  return {lineStarts_[static_cast<std::size_t>(line)], LineEnd(line)};
}

// Clamps to the text, then pulls a position inside a line break back to the line's end. For
// "ab\r\nc", positions 2 and 3 both give 2, so the caret never sits between the CR and the LF.
int32_t TextPane::Normalized(int32_t pos) const {
  if (LineCount() <= 0) return 0;
  pos = std::clamp(pos, 0, TextLength());
  return std::min(pos, LineEnd(LineNumberOf(pos)));
}

// Made at the first question (a screen reader's): it reads every line's end,
// so the whole text, which start-up does not.
const std::vector<int>& TextPane::DocumentLineStarts() const {
  // Each line adds its characters plus one for its break, whatever its bytes. Lines "ab\r\n" and
  // "c" give starts 0 and 3. The vector stays empty while there are no lines, so it is tried again
  // on every request then.
  if (documentLineStarts_.empty() && LineCount() > 0) {
    documentLineStarts_.resize(static_cast<std::size_t>(LineCount()));
    int documentPos = 0;
    for (int32_t line = 0; line < LineCount(); ++line) {
      documentLineStarts_[static_cast<std::size_t>(line)] = documentPos;
      documentPos += LineEnd(line) - lineStarts_[static_cast<std::size_t>(line)] + 1;
    }
  }
  return documentLineStarts_;
}

// The position is normalized first, so a position inside a break counts as the line's end. In the
// example above, text position 4 (the "c") gives 3 + 0 = 3.
int TextPane::DocumentPosition(int32_t pos) const {
  if (LineCount() <= 0) return 0;
  pos = Normalized(pos);
  const int32_t line = LineNumberOf(pos);
  return DocumentLineStarts()[static_cast<std::size_t>(line)] +
         (pos - lineStarts_[static_cast<std::size_t>(line)]);
}

// The inverse of DocumentPosition. upper_bound finds the last line whose document start is at or
// before the position. The offset is clamped below at 0 and above at the line's end, so document
// position 2 (the break of "ab") gives text position 2, and a negative one gives 0.
int32_t TextPane::TextPosition(int documentPosition) const {
  if (LineCount() <= 0) return 0;
  const std::vector<int>& starts = DocumentLineStarts();
  const auto it = std::upper_bound(starts.begin(), starts.end(), documentPosition);
  const int32_t line = std::max<int32_t>(0, static_cast<int32_t>(it - starts.begin()) - 1);
  const int32_t pos = lineStarts_[static_cast<std::size_t>(line)] +
                      std::max(0, documentPosition - starts[static_cast<std::size_t>(line)]);
  return std::min(pos, LineEnd(line));
}

// The document position of the text's end: for "ab\r\n" and "c" that is 4, one for the break plus
// three characters.
int TextPane::DocumentLength() const {
  if (LineCount() <= 0) return 0;
  return DocumentPosition(TextLength());
}

// The line's characters without its break, each byte mapped through the code page. Every slot of
// the uninitialized string is written in the loop.
QString TextPane::LineText(int32_t line) const {
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  const int32_t end = LineEnd(line);
  QString text(end - start, Qt::Uninitialized);
  QChar* out = text.data();
  for (int32_t p = start; p < end; ++p) *out++ = QChar(codePage_[static_cast<unsigned char>(bytes_[p])]);
  return text;
}

// A CR byte is left out and an LF is kept as '\n', so CR LF becomes one newline; any other byte
// goes through the code page. The reserve is an upper bound, since dropped CRs only shorten the
// result.
QString TextPane::Text(int32_t start, int32_t end) const {
  start = Normalized(start);
  end = Normalized(end);
  if (end <= start) return {};
  QString text;
  text.reserve(end - start);
  for (int32_t p = start; p < end; ++p) {
    const auto byte = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(p)]);
    if (byte == '\r') continue;
    text.append(byte == '\n' ? QChar(u'\n') : QChar(codePage_[byte]));
  }
  return text;
}

QString TextPane::SelectedText() const {
  return Text(SelStart(), SelEnd());
}

// ---- layout ----

int TextPane::LineWidth() const {
  // At least 1, so the layout width and the estimate's divisor stay positive even when the
  // viewport is narrower than its margins.
  return std::max(1, viewport()->width() - 2 * kMargin);
}

// Returns the cached layout and refreshes its tick, or builds one. A new layout wraps at word
// boundaries, or anywhere when a word is longer than the width, and stacks its pieces from y 0 at
// x kMargin. The height is rounded up and stored as the line's exact height. The method is const,
// but it fills the cache through the layouts_ pointer.
QTextLayout& TextPane::Layout(int32_t line) const {
  PaneLayouts& cache = *layouts_;
  auto found = cache.laidOut.find(line);
  if (found != cache.laidOut.end()) {
    found->second.used = ++cache.tick;
    return *found->second.layout;
  }
  auto layout = std::make_unique<QTextLayout>(LineText(line), font());
  QTextOption option;
  // WrapAtWordBoundaryOrAnywhere still breaks a word wider than the pane, so no piece runs past
  // the right edge.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTabStopDistance(cache.tabStop);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  qreal height = 0;
  const int width = LineWidth();
  layout->beginLayout();
  for (QTextLine piece = layout->createLine(); piece.isValid(); piece = layout->createLine()) {
    // Leading included, so that pieces stack at the font's full line spacing and the height
    // matches what the estimate assumes.
    piece.setLeadingIncluded(true);
    piece.setLineWidth(width);
    // y is relative to the line's own top, so the same layout can be drawn wherever the line
    // lands.
    piece.setPosition(QPointF(kMargin, height));
    height += piece.height();
  }
  layout->endLayout();
  // A line whose height was an estimate gets its own; the line at the top
  // stays where it is on screen.
  const int exact = std::max(1, static_cast<int>(std::ceil(height)));
  cache.heights.Set(line, exact);
  QTextLayout& result = *layout;
  // The entry takes ownership; `result` still refers to the same heap object.
  cache.laidOut[line] = {std::move(layout), ++cache.tick};
  return result;
}

// Throws away every layout and re-estimates every height for the current font and width. It then
// puts back at the top the wrapped piece that was there before. It must follow any change to the
// text, the font or the width.
void TextPane::Relayout() {
  PaneLayouts& cache = *layouts_;
  // The place at the top, to come back to.
  const int32_t topPosition = LineCount() > 0 && !cache.laidOut.empty() ? TopLineStart() : -1;
  cache.laidOut.clear();
  const QFontMetricsF metrics(font());
  // Never below 1, so estimated heights and the scroll step stay positive.
  cache.lineSpacing = std::max<qreal>(1, metrics.lineSpacing());
  const int32_t lines = std::max(0, LineCount());
  // Each line's width unwrapped is estimated from its length and the mean
  // advance of a sample of the text: measuring every line would cost more
  // than the rest of the start-up.
  if (cache.meanAdvance <= 0) {
    // The sample is the first 64 lines, or all of them when there are fewer.
    // lineStarts_[sampleLines] is then the final end entry.
    const int32_t sampleLines = std::min<int32_t>(lines, 64);
    const QString sample = Text(0, sampleLines > 0 ? lineStarts_[static_cast<std::size_t>(sampleLines)] : 0);
    // For example, 640 pixels over 80 sampled characters gives 8. An empty text falls back to the
    // font's average character width.
    cache.meanAdvance =
        sample.isEmpty() ? metrics.averageCharWidth() : metrics.horizontalAdvance(sample) / sample.size();
  }
  // Wrapping at words leaves part of each line empty: about half a word.
  const double width = std::max(1.0, LineWidth() - 3.0 * cache.meanAdvance);
  // One estimate per line, handed to the heights all at once by Reset.
  std::vector<int> heights(static_cast<std::size_t>(lines));
  for (int32_t line = 0; line < lines; ++line) {
    // The line's length with its CR LF, near enough for an estimate.
    const int32_t length =
        lineStarts_[static_cast<std::size_t>(line) + 1] - lineStarts_[static_cast<std::size_t>(line)];
    // With length 200, mean advance 8 and width 576 (600 - 3 * 8), 1600 / 576 rounds up to 3
    // pieces, or 48 pixels at a line spacing of 16. An empty line still counts as one piece.
    const double pieces = std::max(1.0, std::ceil(length * cache.meanAdvance / width));
    heights[static_cast<std::size_t>(line)] =
        std::max(1, static_cast<int>(std::ceil(pieces * cache.lineSpacing)));
  }
  // Recorded so that resizeEvent can tell a change of height alone, which needs no new wrap.
  cache.estimatedWidth = LineWidth();
  cache.heights.Reset(heights);
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(cache.lineSpacing)));
  // The top line is found again from the saved position. Its new layout gives the offset of the
  // piece that holds that position, rounded up.
  if (topPosition >= 0) {
    topLine_ = LineNumberOf(topPosition);
    const QTextLine piece =
        Layout(topLine_).lineForTextPosition(topPosition - lineStarts_[static_cast<std::size_t>(topLine_)]);
    topOffset_ = piece.isValid() ? static_cast<int64_t>(std::ceil(piece.y())) : 0;
  } else {
    // When there was nothing laid out before, such as the first layout or an empty text, the old
    // top line is only kept inside the line count.
    topLine_ = std::clamp(topLine_, 0, std::max(0, lines - 1));
    topOffset_ = 0;
  }
  UpdateScrollBar();
  viewport()->update();
}

int64_t TextPane::LineTop(int32_t line) const {
  // The content y of a line's top, with the top margin added.
  return kMargin + layouts_->heights.Top(line);
}

int64_t TextPane::ScrollY() const {
  // The content y at the viewport's top edge.
  return LineTop(topLine_) + topOffset_;
}

int64_t TextPane::MaxScrollY() const {
  // The total height plus a margin above and below, less one view, never below 0. A total of 1000
  // with a 300-pixel view gives 708.
  return std::max<int64_t>(0, layouts_->heights.Total() + 2 * kMargin - viewport()->height());
}

void TextPane::UpdateScrollBar() const {
  QScrollBar* bar = verticalScrollBar();
  // With the bar's signals blocked, setting its value does not come back through scrollContentsBy
  // into ScrollTo.
  const QSignalBlocker quiet(bar);
  // The bar works in int, so larger values are capped at INT32_MAX.
  const auto clamp = [](int64_t value) { return static_cast<int>(std::min<int64_t>(value, INT32_MAX)); };
  bar->setRange(0, clamp(MaxScrollY()));
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setValue(clamp(ScrollY()));
}

// Turns a content y into a top line and an offset into it. It lays out what will be shown so that
// the placement rests on exact heights, and keeps the view from passing the last screenful. A
// negative y is treated as 0, and an empty text leaves everything as it is.
void TextPane::ScrollTo(int64_t y) {
  if (LineCount() <= 0) return;
  const int height = viewport()->height();
  y = std::max<int64_t>(0, y);
  // The line that the heights, exact or estimated, place at y.
  topLine_ = layouts_->heights.LineAt(y - kMargin);
  topOffset_ = y - LineTop(topLine_);
  // What will be shown is laid out now, so that it is exact: the lines from
  // the top down (which moves nothing above them).
  Layout(topLine_);
  // The top line's exact height may be less than the offset that was found on its estimate, so the
  // offset moves on into the following lines, laying each of them out.
  while (topOffset_ >= layouts_->heights.Height(topLine_) && topLine_ + 1 < LineCount()) {
    topOffset_ -= layouts_->heights.Height(topLine_);
    Layout(++topLine_);
  }
  // The part of the top line still in view.
  const int64_t topShown = layouts_->heights.Height(topLine_) - topOffset_;
  const int64_t shown = topShown + LayOutLines(topLine_ + 1, 1, height - topShown);
  // Past the end: the last screenful, laid out from the bottom up.
  if (shown + kMargin < height) {
    // The lines are laid out up from the end, so that MaxScrollY is taken on exact heights before
    // the top is placed there.
    LayOutLines(LineCount() - 1, -1, height);
    const int64_t last = MaxScrollY();
    topLine_ = layouts_->heights.LineAt(last - kMargin);
    topOffset_ = last - LineTop(topLine_);
  }
  UpdateScrollBar();
  viewport()->update();
  // Only one LayOutAround is queued for a burst of scrolls. The zero timer runs it once control
  // returns to the event loop.
  if (!layOutAroundPending_) {
    layOutAroundPending_ = true;
    QTimer::singleShot(0, this, &TextPane::LayOutAround);
  }
}

// Lays out up to two views below the top and one above it, so that the heights near the view, and
// the scroll bar's range, become exact for the next scroll. The pending flag is cleared first, so
// a later ScrollTo can queue another run.
void TextPane::LayOutAround() {
  layOutAroundPending_ = false;
  if (LineCount() <= 0) return;
  const int height = viewport()->height();
  LayOutLines(topLine_, 1, 2 * height + topOffset_);
  // Starting at topLine_ - 1, which is -1 at the first line, lays out nothing.
  LayOutLines(topLine_ - 1, -1, height);
  UpdateScrollBar();
}

// Lays out lines from `line` in the direction `step` until `pixels` are covered or the text runs
// out. It returns the pixels covered, counted on each line's exact height after its layout. A
// start outside the lines returns 0.
int64_t TextPane::LayOutLines(int32_t line, int step, int64_t pixels) const {
  int64_t covered = 0;
  for (; line >= 0 && line < LineCount() && covered < pixels; line += step) {
    Layout(line);
    covered += layouts_->heights.Height(line);
  }
  return covered;
}

void TextPane::scrollContentsBy(int /*dx*/, int /*dy*/) {
  // The bar's value is the content y itself, so Qt's deltas are ignored. ScrollTo repaints the
  // whole viewport.
  ScrollTo(verticalScrollBar()->value());
}

// Any resize also changes the view's height, so the bar's range and page step are brought up to
// date either way.
void TextPane::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Only a new width wraps the lines anew.
  if (layouts_->estimatedWidth == LineWidth()) {
    UpdateScrollBar();
    return;
  }
  Relayout();
}

// The wrapped piece that holds pos, as text positions, with its end capped at the line's end. When
// no piece is found, the whole text line is returned.
PositionSpan TextPane::LineOf(int32_t pos) const {
  if (LineCount() <= 0) return {0, 0};
  const int32_t line = LineNumberOf(std::clamp(pos, 0, TextLength()));
  const int32_t blockStart = lineStarts_[static_cast<std::size_t>(line)];
  const int32_t blockEnd = LineEnd(line);
  const QTextLine piece =
      Layout(line).lineForTextPosition(std::clamp(pos - blockStart, 0, blockEnd - blockStart));
  if (!piece.isValid()) return {blockStart, blockEnd};
  const int32_t start = blockStart + piece.textStart();
  return {start, std::min(blockEnd, start + piece.textLength())};
}

int32_t TextPane::TopLineStart() const {
  // The point one pixel below the top edge finds the piece whose top shows. Relayout keeps its
  // start in view.
  return LineOf(PositionAt(QPoint(0, 1))).start;
}

int32_t TextPane::PositionAt(QPoint viewportPoint) const {
  if (LineCount() <= 0) return 0;
  const int64_t y = ScrollY() + viewportPoint.y();
  if (y < kMargin) {
    const QTextLine first = Layout(0).lineAt(0);
    return lineStarts_[0] + first.xToCursor(viewportPoint.x());
  }
  // A first guess from heights that may still be estimates.
  int32_t line = layouts_->heights.LineAt(y - kMargin);
  // Laying a line out may change its height: step on until y is inside.
  for (;;) {
    QTextLayout& layout = Layout(line);
    const int64_t top = LineTop(line);
    if (y >= top + layouts_->heights.Height(line) && line + 1 < LineCount()) {
      ++line;
      continue;
    }
    if (y < top && line > 0) {
      --line;
      continue;
    }
    const qreal inside = static_cast<qreal>(y - top);
    // When y falls below every piece, for instance in a rounding gap at the line's foot, the last
    // piece is used.
    int index = layout.lineCount() - 1;
    for (int i = 0; i < layout.lineCount(); ++i) {
      if (inside < layout.lineAt(i).y() + layout.lineAt(i).height()) {
        index = i;
        break;
      }
    }
    const QTextLine piece = layout.lineAt(std::max(0, index));
    // xToCursor gives an offset into the line's layout; the viewport x works as it is because
    // pieces sit at x kMargin and lines are drawn at x 0.
    return lineStarts_[static_cast<std::size_t>(line)] + piece.xToCursor(viewportPoint.x());
  }
}

// The caret's 1-pixel-wide rectangle at pos, in viewport coordinates, as tall as its piece. An
// empty text gives one at the margins, one line spacing tall.
QRect TextPane::PositionRect(int32_t pos) const {
  if (LineCount() <= 0) return {kMargin, kMargin, 1, static_cast<int>(layouts_->lineSpacing)};
  pos = Normalized(pos);
  const int32_t line = LineNumberOf(pos);
  const int offset = pos - lineStarts_[static_cast<std::size_t>(line)];
  const QTextLine piece = Layout(line).lineForTextPosition(offset);
  const int64_t top = LineTop(line) - ScrollY();
  if (!piece.isValid()) return {kMargin, static_cast<int>(top), 1, static_cast<int>(layouts_->lineSpacing)};
  const qreal x = piece.cursorToX(offset);
  // toAlignedRect rounds outward, so the rectangle covers every pixel the caret touches.
  return QRectF(x, static_cast<qreal>(top) + piece.y(), 1, piece.height()).toAlignedRect();
}

// ---- selection and scrolling to it ----

int32_t TextPane::SelStart() const {
  // The caret may lie before the anchor; the selection runs between the two either way.
  return std::min(caret_, anchor_);
}
int32_t TextPane::SelEnd() const {
  return std::max(caret_, anchor_);
}

// `start` becomes the anchor and `end` the caret, so a reversed pair leaves the caret at the
// start. The caret is scrolled into view, shown at once, and selectionMoved is emitted even when
// nothing changed.
void TextPane::SetSelection(int32_t start, int32_t end) {
  anchor_ = Normalized(start);
  caret_ = Normalized(end);
  caretX_.reset();
  // As a rich-edit control does, a selection set is brought into view.
  ScrollCaret();
  RestartBlink();
  viewport()->update();
  emit selectionMoved();
}

// Like SetSelection, but the view does not scroll and the blink is not restarted, so the screen
// stays where it is.
void TextPane::KeepSelection(int32_t anchor, int32_t caret) {
  anchor_ = Normalized(anchor);
  caret_ = Normalized(caret);
  caretX_.reset();
  viewport()->update();
  emit selectionMoved();
}

// Scrolls just far enough for the caret's piece to show. A piece above the view comes to the top,
// one below it comes to the bottom, and when it already shows the viewport is only repainted.
void TextPane::ScrollCaret() {
  if (LineCount() <= 0) return;
  const int height = viewport()->height();
  const int32_t line = LineNumberOf(caret_);
  QTextLayout& layout = Layout(line);
  const QTextLine piece = layout.lineForTextPosition(caret_ - lineStarts_[static_cast<std::size_t>(line)]);
  const auto pieceTop = [&] {
    return LineTop(line) + (piece.isValid() ? static_cast<int64_t>(std::floor(piece.y())) : 0);
  };
  const int64_t pieceHeight = piece.isValid() ? static_cast<int64_t>(std::ceil(piece.height())) : 1;
  const int64_t scrolled = ScrollY();
  if (pieceTop() < scrolled) {
    // The first piece of the text scrolls to 0, so the top margin shows too.
    ScrollTo(line == 0 && piece.isValid() && piece.lineNumber() == 0 ? 0 : pieceTop());
  } else if (pieceTop() + pieceHeight > scrolled + height) {
    // The caret's line at the bottom, the top line shown whole; the
    // screenful above it is laid out first, so that it is placed on exact
    // heights.
    LayOutLines(line - 1, -1, height);
    const int64_t top = pieceTop();
    const int64_t bottom = top + pieceHeight;
    // The line that holds the content y that the viewport's top would have with the caret's piece
    // at the bottom.
    const int32_t first = layouts_->heights.LineAt(bottom - height - kMargin);
    QTextLayout& firstLayout = Layout(first);
    const int64_t firstTop = LineTop(first);
    // When no piece of that line starts low enough, the top goes to the next line's top; it is
    // never put below the caret's piece.
    int64_t y = std::min(firstTop + layouts_->heights.Height(first), top);
    // The first piece at or below that y becomes the top, so the top line shows whole. With a
    // 300-pixel view and the caret's piece at 1000 to 1016, pieces must start at 716 or below; a
    // line at 700 with pieces at 0, 16 and 32 puts 716 at the top.
    for (int i = 0; i < firstLayout.lineCount(); ++i) {
      const int64_t firstPieceTop = firstTop + static_cast<int64_t>(std::floor(firstLayout.lineAt(i).y()));
      if (firstPieceTop >= bottom - height) {
        y = std::min(firstPieceTop, top);
        break;
      }
    }
    ScrollTo(y);
  } else {
    viewport()->update();
  }
}

// ---- look ----

void TextPane::SetFontPointSize(int points) {
  // At least 1 point. setFont sends a FontChange, which changeEvent answers with a new layout.
  QFont pointFont = font();
  pointFont.setPointSize(std::max(1, points));
  setFont(pointFont);
}

void TextPane::SetTextColor(const QColor& color) {
  QPalette colours = palette();
  // The Text role is the colour paintEvent draws with; the PaletteChange that follows repaints.
  colours.setColor(QPalette::Text, color);
  setPalette(colours);
}

QColor TextPane::TextColor() const {
  return palette().color(QPalette::Text);
}

void TextPane::SetBackgroundColor(const QColor& color) {
  QPalette colours = palette();
  // The Base role is the colour the viewport fills itself with.
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

QColor TextPane::BackgroundColor() const {
  return palette().color(QPalette::Base);
}

// Marks are kept in the order they are set, and where marks overlap the later one wins in MarkAt.
// Empty or reversed ranges are ignored.
void TextPane::MarkRange(int32_t start, int32_t end, const QColor& color) {
  start = Normalized(start);
  end = Normalized(end);
  if (end <= start) return;
  marks_.push_back({start, end, color});
  viewport()->update();
}

// Cuts the range out of every mark and keeps the parts outside it: a mark 10 to 30 with 15 to 20
// removed becomes 10 to 15 and 20 to 30. The parts keep the mark's place in the order, so which
// mark wins does not change.
void TextPane::UnmarkRange(int32_t start, int32_t end) {
  start = Normalized(start);
  end = Normalized(end);
  if (end <= start) return;
  std::vector<Mark> kept;
  for (const Mark& mark : marks_) {
    if (mark.end <= start || mark.start >= end) {
      kept.push_back(mark);
      continue;
    }
    if (mark.start < start) kept.push_back({mark.start, start, mark.color});
    if (mark.end > end) kept.push_back({end, mark.end, mark.color});
  }
  marks_ = std::move(kept);
  viewport()->update();
}

void TextPane::UnmarkAll() {
  marks_.clear();
  viewport()->update();
}

std::optional<QColor> TextPane::MarkAt(int32_t pos) const {
  // The latest mark over pos is the one shown.
  const auto mark = std::find_if(marks_.rbegin(), marks_.rend(),
                                 [pos](const Mark& m) { return pos >= m.start && pos < m.end; });
  if (mark == marks_.rend()) return std::nullopt;
  return mark->color;
}

void TextPane::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // Zero makes Relayout sample the mean advance again in the new font.
    layouts_->meanAdvance = 0;
    Relayout();
  } else if (event->type() == QEvent::PaletteChange) {
    viewport()->update();
  }
}

// ---- painting ----

void TextPane::paintEvent(QPaintEvent* event) {
  // The trim happens before any layout this paint uses is fetched, so no reference taken below is
  // dropped during the paint.
  layouts_->Trim();
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  if (LineCount() <= 0) return;
  const QPalette& colours = palette();
  // As a rich-edit control does, the selection is not drawn while the pane
  // has no focus, so the text's own formatting shows through.
  const QBrush highlight = colours.brush(QPalette::Active, QPalette::Highlight);
  const QBrush highlightedText = colours.brush(QPalette::Active, QPalette::HighlightedText);
  painter.setPen(colours.color(QPalette::Text));
  const int32_t selStart = SelStart();
  const int32_t selEnd = SelEnd();
  // One past the update rectangle's last row.
  const int bottom = event->rect().bottom() + 1;
  // The top line's viewport y, which is -topOffset_.
  int64_t y = LineTop(topLine_) - ScrollY();
  for (int32_t line = topLine_; line < LineCount() && y < bottom; ++line) {
    QTextLayout& layout = Layout(line);
    const int height = layouts_->heights.Height(line);
    // Lines wholly above the update rectangle are laid out and counted but not drawn.
    if (y + height > event->rect().top()) {
      const int32_t lineStart = lineStarts_[static_cast<std::size_t>(line)];
      const int32_t lineEnd = LineEnd(line);
      QList<QTextLayout::FormatRange> formats;
      for (const Mark& mark : marks_) {
        if (mark.end <= lineStart || mark.start >= lineEnd) continue;
        QTextLayout::FormatRange range;
        // Each mark is clipped to the line and turned into a foreground-and-underline range,
        // offset from the line's start.
        range.start = std::max(mark.start, lineStart) - lineStart;
        range.length = std::min(mark.end, lineEnd) - lineStart - range.start;
        range.format.setForeground(mark.color);
        range.format.setFontUnderline(true);
        formats.append(range);
      }
      if (hasFocus() && selEnd > selStart && selEnd > lineStart && selStart <= lineEnd) {
        QTextLayout::FormatRange range;
        range.start = std::max(selStart, lineStart) - lineStart;
        range.length = std::min(selEnd, lineEnd) - lineStart - range.start;
        range.format.setBackground(highlight);
        // The selection's text colour is set only when the style gives one; otherwise the text
        // keeps its own colour.
        if (highlightedText.style() != Qt::NoBrush) range.format.setForeground(highlightedText);
        formats.append(range);
      }
      // At x 0, since every piece already sits at x kMargin.
      const QPointF at(0, static_cast<qreal>(y));
      layout.draw(&painter, at, formats);
      // The caret is drawn only with focus, in the shown half of the blink, and also at the line's
      // very end.
      if (hasFocus() && caretShown_ && caret_ >= lineStart && caret_ <= lineEnd) {
        layout.drawCursor(&painter, at, caret_ - lineStart, 1);
      }
    }
    y += height;
  }
  // Heights found while painting move the scroll bar, not the text.
  UpdateScrollBar();
}

// ---- caret ----

void TextPane::RestartBlink() {
  // Shows the caret at once and restarts the blink, so it is visible right after each move. With a
  // flash time of 1000 ms it toggles every 500 ms; with no focus, or a flash time of 0, no timer
  // runs and the caret stays shown.
  if (blinkTimer_ != 0) killTimer(blinkTimer_);
  blinkTimer_ = 0;
  caretShown_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flash > 0) blinkTimer_ = startTimer(flash / 2);
}

void TextPane::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blinkTimer_) {
    caretShown_ = !caretShown_;
    // Only the caret's rectangle, widened by one pixel on each side, is repainted.
    viewport()->update(PositionRect(caret_).adjusted(-1, 0, 1, 0));
  } else if (event->timerId() == scrollTimer_) {
    AutoScroll();
  } else {
    QAbstractScrollArea::timerEvent(event);
  }
}

void TextPane::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  // Repaints so that the selection and the caret, drawn only with focus, show.
  viewport()->update();
}

void TextPane::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  // The caret stops blinking; paintEvent hides it and the selection while the pane has no focus.
  if (blinkTimer_ != 0) killTimer(blinkTimer_);
  blinkTimer_ = 0;
  viewport()->update();
}

// Without keepAnchor the selection collapses onto the new caret. selectionMoved is emitted only
// when the caret or the anchor actually moved.
void TextPane::MoveCaret(int32_t pos, bool keepAnchor) {
  const int32_t oldCaret = caret_;
  const int32_t oldAnchor = anchor_;
  caret_ = Normalized(pos);
  if (!keepAnchor) anchor_ = caret_;
  ScrollCaret();
  RestartBlink();
  viewport()->update();
  if (caret_ != oldCaret || anchor_ != oldAnchor) emit selectionMoved();
}

// The column kept across Up, Down and paging when there is one, else the caret's x in its piece.
// It is in layout coordinates, margin included.
qreal TextPane::CaretX() const {
  if (caretX_) return *caretX_;
  const int32_t line = LineNumberOf(caret_);
  const int offset = caret_ - lineStarts_[static_cast<std::size_t>(line)];
  const QTextLine piece = Layout(line).lineForTextPosition(offset);
  return piece.isValid() ? piece.cursorToX(offset) : kMargin;
}

// The position at x on the piece next to the caret's: up for -1, down for 1, crossing into the
// previous line's last piece or the next line's first one. It returns -1 above the first piece or
// below the last.
int32_t TextPane::LineStep(int32_t pos, int step, qreal x) const {
  int32_t line = LineNumberOf(pos);
  const int offset = pos - lineStarts_[static_cast<std::size_t>(line)];
  int index = Layout(line).lineForTextPosition(offset).lineNumber() + step;
  if (index < 0) {
    if (line == 0) return -1;
    --line;
    index = Layout(line).lineCount() - 1;
  } else if (index >= Layout(line).lineCount()) {
    if (line + 1 >= LineCount()) return -1;
    ++line;
    index = 0;
  }
  const QTextLine piece = Layout(line).lineAt(index);
  return lineStarts_[static_cast<std::size_t>(line)] + piece.xToCursor(x);
}

// At a line's end it goes to the next line's start, so the break is stepped over in one move; at
// the text's end it stays. Within a line the layout moves by a character or a word.
int32_t TextPane::NextPosition(int32_t pos, bool word) const {
  const int32_t line = LineNumberOf(pos);
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  if (pos >= LineEnd(line))
    return line + 1 < LineCount() ? lineStarts_[static_cast<std::size_t>(line) + 1] : pos;
  return start + Layout(line).nextCursorPosition(pos - start,
                                                 word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

// At a line's start it goes to the end of the line before, which stays at the text's start.
int32_t TextPane::PreviousPosition(int32_t pos, bool word) const {
  const int32_t line = LineNumberOf(pos);
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  if (pos <= start) return line > 0 ? LineEnd(line - 1) : pos;
  return start + Layout(line).previousCursorPosition(
                     pos - start, word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

PositionSpan TextPane::WordAt(int32_t pos) const {
  pos = Normalized(pos);
  const int32_t line = LineNumberOf(pos);
  const int32_t start = lineStarts_[static_cast<std::size_t>(line)];
  const int32_t end = LineEnd(line);
  // A word is a run of letters and digits, or a run of punctuation; spaces
  // belong to neither.
  enum Kind { kSpace, kWord, kPunctuation };
  const auto kind = [&](int32_t p) {
    const QChar c(codePage_[static_cast<unsigned char>(bytes_[static_cast<std::size_t>(p)])]);
    return c.isSpace() ? kSpace : c.isLetterOrNumber() ? kWord : kPunctuation;
  };
  // The run under pos, or the one ending just before it across any spaces,
  // as the document pane finds the word under a double click.
  int32_t first = pos;
  if (pos == end) {
    if (pos == start || kind(pos - 1) != kWord) return {pos, pos};
  } else if (pos > start) {
    ++first;
  }
  if (first > start) {
    while (first > start && kind(first - 1) == kSpace) --first;
    if (first > start) {
      const Kind run = kind(first - 1);
      while (first > start && kind(first - 1) == run) --first;
    }
  }
  // An empty span when the scan stops at the line's end or on a space, for instance when pos is at
  // the line's start on a space.
  if (first >= end || kind(first) == kSpace) return {first, first};
  const Kind run = kind(first);
  int32_t last = first;
  while (last < end && kind(last) == run) ++last;
  return {first, last};
}

void TextPane::PageStep(int step, bool keepAnchor) {
  if (LineCount() <= 0) return;
  // As the document pane pages: the view moves by the lines it shows whole,
  // and the caret keeps its column and its row on screen.
  ScrollCaret();
  const qreal x = CaretX();
  const int caretTop = PositionRect(caret_).top();
  const int height = viewport()->height();
  const int64_t scrolled = ScrollY();
  // The piece at the top of the view.
  int32_t line = topLine_;
  int index = 0;
  {
    const QTextLayout& layout = Layout(line);
    const int64_t lineTop = LineTop(line);
    // Moves to the first piece of the top line whose bottom lies below the view's top.
    while (index + 1 < layout.lineCount() &&
           lineTop + layout.lineAt(index).y() + layout.lineAt(index).height() <= scrolled) {
      ++index;
    }
  }
  // The position at the kept column on a line's last piece.
  const auto lastPieceAt = [&](int32_t l) {
    const QTextLayout& layout = Layout(l);
    return lineStarts_[static_cast<std::size_t>(l)] + layout.lineAt(layout.lineCount() - 1).xToCursor(x);
  };
  int32_t target = caret_;
  if (step > 0) {
    // The first piece not shown whole comes to the top; with the end of the
    // text in view, the caret goes to the last line.
    bool atEnd = false;
    for (;;) {
      const QTextLine piece = Layout(line).lineAt(index);
      const qreal top = static_cast<qreal>(LineTop(line)) + piece.y();
      // The piece cut by the bottom edge comes to the top. A piece already at the top is passed
      // over, so every page moves the view even when one piece is taller than it.
      if (top + piece.height() > static_cast<qreal>(scrolled + height) &&
          top > static_cast<qreal>(scrolled)) {
        ScrollTo(static_cast<int64_t>(std::floor(top)));
        break;
      }
      if (index + 1 < Layout(line).lineCount()) {
        ++index;
      } else if (line + 1 < LineCount()) {
        ++line;
        index = 0;
      } else {
        atEnd = true;
        break;
      }
    }
    if (atEnd) {
      target = lastPieceAt(LineCount() - 1);
    } else {
      // Steps the caret down piece by piece until its row is at or below the row it had before the
      // page.
      for (int32_t next = LineStep(target, 1, x); next >= 0; next = LineStep(target, 1, x)) {
        target = next;
        if (PositionRect(target).top() >= caretTop) break;
      }
    }
  } else if (scrolled == 0) {
    // Already at the top: the caret goes to the first line.
    target = Layout(0).lineAt(0).xToCursor(x);
  } else {
    // The highest piece less than a view above the top one comes to the
    // top; the distance is summed piece by piece, as laying the lines above
    // out refines their heights.
    qreal above = 0;
    bool atStart = false;
    for (;;) {
      const qreal y = Layout(line).lineAt(index).y();
      qreal up;
      int32_t prevLine = line;
      int prevIndex = index - 1;
      if (prevIndex < 0) {
        if (line == 0) {
          atStart = true;
          break;
        }
        prevLine = line - 1;
        const QTextLayout& prev = Layout(prevLine);
        prevIndex = prev.lineCount() - 1;
        // The distance from the top of the previous line's last piece to the current piece: what
        // is left of that line below that piece, plus the current piece's y.
        up = y + layouts_->heights.Height(prevLine) - prev.lineAt(prevIndex).y();
      } else {
        up = y - Layout(line).lineAt(prevIndex).y();
      }
      // The highest piece that stays within one view is kept, not the next one up.
      if (above + up > height) break;
      above += up;
      line = prevLine;
      index = prevIndex;
    }
    // At the text's start the view goes to 0, so that the top margin shows.
    ScrollTo(atStart ? 0 : LineTop(line) + static_cast<int64_t>(std::floor(Layout(line).lineAt(index).y())));
    // Steps the caret up until its row is at or above the row it had before the page.
    for (int32_t prev = LineStep(target, -1, x); prev >= 0; prev = LineStep(target, -1, x)) {
      target = prev;
      if (PositionRect(target).top() <= caretTop) break;
    }
  }
  MoveCaret(target, keepAnchor);
  // Set after the move, so the next Up, Down or page keeps this column.
  caretX_ = x;
}

// ---- keys ----

void TextPane::keyPressEvent(QKeyEvent* event) {
  // Emitted for every key, before it is handled.
  emit keyDown();
  // Every key clears the kept column. Vertical moves, paging, Copy and keys the pane does not
  // handle put it back.
  const std::optional<qreal> keptX = caretX_;
  caretX_.reset();
  const auto move = [&](int32_t pos, bool select) {
    MoveCaret(pos, select);
    event->accept();
  };
  // These comparisons match the platform's standard key bindings.
  if (event == QKeySequence::SelectAll) {
    selectAll();
  } else if (event == QKeySequence::Copy) {
    caretX_ = keptX;
    copy();
  } else if (event == QKeySequence::MoveToNextChar && caret_ != anchor_) {
    // An arrow without Shift first drops a selection at its far side.
    move(SelEnd(), false);
  } else if (event == QKeySequence::MoveToPreviousChar && caret_ != anchor_) {
    move(SelStart(), false);
  } else if (event == QKeySequence::MoveToNextChar || event == QKeySequence::SelectNextChar) {
    move(NextPosition(caret_, false), event == QKeySequence::SelectNextChar);
  } else if (event == QKeySequence::MoveToPreviousChar || event == QKeySequence::SelectPreviousChar) {
    move(PreviousPosition(caret_, false), event == QKeySequence::SelectPreviousChar);
  } else if (event == QKeySequence::MoveToNextWord || event == QKeySequence::SelectNextWord) {
    move(NextPosition(caret_, true), event == QKeySequence::SelectNextWord);
  } else if (event == QKeySequence::MoveToPreviousWord || event == QKeySequence::SelectPreviousWord) {
    move(PreviousPosition(caret_, true), event == QKeySequence::SelectPreviousWord);
  } else if (event == QKeySequence::MoveToNextLine || event == QKeySequence::SelectNextLine ||
             event == QKeySequence::MoveToPreviousLine || event == QKeySequence::SelectPreviousLine) {
    const bool down = event == QKeySequence::MoveToNextLine || event == QKeySequence::SelectNextLine;
    const qreal x = keptX ? *keptX : CaretX();
    const bool select = event == QKeySequence::SelectNextLine || event == QKeySequence::SelectPreviousLine;
    // Without a kept column, the caret's own x is used.
    int32_t target = LineStep(caret_, down ? 1 : -1, x);
    // Selecting up from the first line or down from the last takes the
    // selection to the start or the end of the text.
    if (target < 0) target = select ? (down ? TextLength() : 0) : caret_;
    move(target, select);
    // Set after the move, since MoveCaret scrolls with the caret's real x.
    caretX_ = x;
  } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::SelectStartOfLine) {
    // Home goes to the start of the wrapped piece, not of the text line.
    move(LineOf(caret_).start, event == QKeySequence::SelectStartOfLine);
  } else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::SelectEndOfLine) {
    const PositionSpan piece = LineOf(caret_);
    int32_t end = piece.end;
    // A wrapped piece ends before the space it broke at, so the caret stays
    // on that piece.
    if (end < LineEnd(LineNumberOf(caret_)) && end > piece.start &&
        QChar(codePage_[static_cast<unsigned char>(bytes_[static_cast<std::size_t>(end) - 1])]).isSpace()) {
      --end;
    }
    move(end, event == QKeySequence::SelectEndOfLine);
  } else if (event == QKeySequence::MoveToStartOfDocument || event == QKeySequence::SelectStartOfDocument) {
    move(0, event == QKeySequence::SelectStartOfDocument);
  } else if (event == QKeySequence::MoveToEndOfDocument || event == QKeySequence::SelectEndOfDocument) {
    move(TextLength(), event == QKeySequence::SelectEndOfDocument);
  } else if (event == QKeySequence::MoveToNextPage || event == QKeySequence::SelectNextPage) {
    caretX_ = keptX;
    PageStep(1, event == QKeySequence::SelectNextPage);
  } else if (event == QKeySequence::MoveToPreviousPage || event == QKeySequence::SelectPreviousPage) {
    caretX_ = keptX;
    PageStep(-1, event == QKeySequence::SelectPreviousPage);
  } else if (event == QKeySequence::MoveToStartOfBlock || event == QKeySequence::SelectStartOfBlock) {
    // A block is the whole text line, from its start to its end without the break.
    move(lineStarts_[static_cast<std::size_t>(LineNumberOf(caret_))],
         event == QKeySequence::SelectStartOfBlock);
  } else if (event == QKeySequence::MoveToEndOfBlock || event == QKeySequence::SelectEndOfBlock) {
    move(LineEnd(LineNumberOf(caret_)), event == QKeySequence::SelectEndOfBlock);
  } else {
    // Typed characters do nothing in the read-only pane; shortcuts go on.
    // Neither moves the caret, so the column kept for Up and Down stays (a
    // Shift pressed between two Ups comes here too).
    caretX_ = keptX;
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !event->text().isEmpty() && event->text().at(0).isPrint()) {
      // Printable characters typed without a command modifier are taken and do nothing. Everything
      // else is ignored, so that it goes on to the parent and its shortcuts.
      event->accept();
    } else {
      event->ignore();
    }
  }
}

void TextPane::keyReleaseEvent(QKeyEvent* event) {
  QAbstractScrollArea::keyReleaseEvent(event);
  // Emitted after the base class has handled the release.
  emit keyUp();
}

bool TextPane::event(QEvent* event) {
  // Keys the pane moves with are its own, not the window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only these bindings are claimed; other keys can still serve as the window's shortcuts.
    if (key == QKeySequence::SelectAll || key == QKeySequence::Copy || key == QKeySequence::MoveToNextWord ||
        key == QKeySequence::MoveToPreviousWord || key == QKeySequence::SelectNextWord ||
        key == QKeySequence::SelectPreviousWord || key == QKeySequence::MoveToStartOfDocument ||
        key == QKeySequence::MoveToEndOfDocument || key == QKeySequence::SelectStartOfDocument ||
        key == QKeySequence::SelectEndOfDocument) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

// ---- mouse ----

void TextPane::mousePressEvent(QMouseEvent* event) {
  // A triple click is a left press within the double-click interval, and within the drag distance,
  // of the latest double click.
  if (event->button() == Qt::LeftButton && sinceDoubleClick_.isValid() &&
      sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
      (event->position().toPoint() - doubleClickPoint_).manhattanLength() <
          QApplication::startDragDistance()) {
    // A triple click selects the whole text line with its line end, and a
    // drag from it goes on by lines.
    sinceDoubleClick_.invalidate();
    const int32_t line = LineNumberOf(PositionAt(event->position().toPoint()));
    // The clicked line with its break is where the line selection starts, and a drag by lines
    // grows from it.
    lineAnchor_ = {lineStarts_[static_cast<std::size_t>(line)], LineEndWithBreak(line)};
    selectingWords_ = false;
    selectingLines_ = true;
    dragging_ = true;
    caretX_.reset();
    anchor_ = lineAnchor_.start;
    MoveCaret(lineAnchor_.end, true);
    event->accept();
    emit mouseDown();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    // A plain left press places the caret, and with Shift it extends the selection from the
    // anchor. Other buttons only emit mouseDown.
    const int32_t pos = PositionAt(event->position().toPoint());
    selectingWords_ = false;
    selectingLines_ = false;
    dragging_ = true;
    dragPoint_ = event->position().toPoint();
    caretX_.reset();
    MoveCaret(pos, event->modifiers() & Qt::ShiftModifier);
  }
  event->accept();
  emit mouseDown();
}

// A double click is a press too: the second press arrives only here.
void TextPane::mouseDoubleClickEvent(QMouseEvent* event) {
  // Selects the word under the pointer, keeps it as the word drag's anchor and starts the clock
  // for a triple click.
  if (event->button() == Qt::LeftButton) {
    const PositionSpan word = WordAt(PositionAt(event->position().toPoint()));
    wordAnchor_ = word;
    selectingWords_ = true;
    selectingLines_ = false;
    sinceDoubleClick_.start();
    doubleClickPoint_ = event->position().toPoint();
    dragging_ = true;
    anchor_ = word.start;
    MoveCaret(word.end, true);
  }
  event->accept();
  emit mouseDown();
}

// Moves the caret for a drag to a viewport point. Selecting by lines or by words, the anchor swaps
// to the far side of the first line or word, so that it stays selected in either direction. With
// the word {10, 15} as anchor, a drag to 30 in {28, 33} gives anchor 10 and caret 33, and a drag
// to 5 in {3, 8} gives anchor 15 and caret 3.
void TextPane::UpdateSelectionAt(QPoint viewportPoint) {
  const int32_t pos = PositionAt(viewportPoint);
  if (selectingLines_) {
    const int32_t line = LineNumberOf(pos);
    if (pos < lineAnchor_.start) {
      anchor_ = lineAnchor_.end;
      MoveCaret(lineStarts_[static_cast<std::size_t>(line)], true);
    } else {
      anchor_ = lineAnchor_.start;
      MoveCaret(std::max(lineAnchor_.end, LineEndWithBreak(line)), true);
    }
    return;
  }
  if (!selectingWords_) {
    MoveCaret(pos, true);
    return;
  }
  const PositionSpan word = WordAt(pos);
  if (pos < wordAnchor_.start) {
    anchor_ = wordAnchor_.end;
    MoveCaret(word.start, true);
  } else {
    anchor_ = wordAnchor_.start;
    MoveCaret(std::max(word.end, wordAnchor_.end), true);
  }
}

void TextPane::mouseMoveEvent(QMouseEvent* event) {
  // Moves count only during a drag that the left button still holds.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  dragPoint_ = event->position().toPoint();
  const bool outside = dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height();
  // Outside the viewport, above or below, a 50 ms timer scrolls; back inside, it stops.
  if (outside && scrollTimer_ == 0) scrollTimer_ = startTimer(50);
  if (!outside && scrollTimer_ != 0) {
    killTimer(scrollTimer_);
    scrollTimer_ = 0;
  }
  // y is clamped into the viewport, so the selection follows the edge line while the view scrolls.
  UpdateSelectionAt(QPoint(dragPoint_.x(), std::clamp(dragPoint_.y(), 0, viewport()->height() - 1)));
}

void TextPane::AutoScroll() {
  if (!dragging_) return;
  // The distance past the edge: 30 pixels below the bottom scrolls 30 pixels a tick, so the
  // farther the pointer, the faster the scroll.
  const int beyond = dragPoint_.y() < 0 ? dragPoint_.y() : dragPoint_.y() - viewport()->height() + 1;
  ScrollTo(ScrollY() + beyond);
  UpdateSelectionAt(QPoint(dragPoint_.x(), std::clamp(dragPoint_.y(), 0, viewport()->height() - 1)));
}

void TextPane::mouseReleaseEvent(QMouseEvent* event) {
  // Any button's release ends the drag and its scrolling.
  dragging_ = false;
  if (scrollTimer_ != 0) {
    killTimer(scrollTimer_);
    scrollTimer_ = 0;
  }
  // The selection is offered to the X primary selection, as text panes do.
  if (event->button() == Qt::LeftButton && SelEnd() > SelStart() &&
      QApplication::clipboard()->supportsSelection()) {
    QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
  }
  event->accept();
}

// ---- the rest ----

void TextPane::inputMethodEvent(QInputMethodEvent* event) {
  // Accepted and dropped: nothing is typed into the read-only pane.
  event->accept();
}

QVariant TextPane::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImCursorRectangle:
      // The caret's rectangle, moved from viewport into widget coordinates.
      return QRectF(CaretRect().translated(viewport()->pos()));
    case Qt::ImEnabled:
      return false;
    case Qt::ImReadOnly:
      return true;
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// Searches the raw bytes, case-sensitive, from start over up to length bytes, capped at the text's
// end, and returns the absolute position of the first whole match or -1. The sum is taken in 64
// bits so that start + length cannot overflow. For example, start 100 and length 50 in 120 bytes
// search 100 to 120.
int32_t TextPane::FindText(std::string_view pattern, int32_t start, int32_t length) const {
  if (pattern.empty() || start < 0 || start >= TextLength() || length <= 0) return -1;
  const int64_t stop = std::min<int64_t>(static_cast<int64_t>(start) + length, TextLength());
  const std::string_view range =
      bytes_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(stop - start));
  const auto it = std::search(range.begin(), range.end(),
                              std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  return it == range.end() ? -1 : start + static_cast<int32_t>(it - range.begin());
}

void TextPane::selectAll() {
  anchor_ = 0;
  // The caret goes to the end, so the view scrolls there.
  MoveCaret(TextLength(), true);
}

void TextPane::copy() {
  // Nothing is put on the clipboard when the selection is empty.
  if (SelEnd() <= SelStart()) return;
  auto* mime = new QMimeData;
  const QString text = SelectedText();
  mime->setText(text);
  // The rich form as the pane shows it: its font size, colour and marks.
  QString html = QStringLiteral("<html><body><p style=\"font-size:%1pt; color:%2\">")
                     .arg(font().pointSize())
                     .arg(TextColor().name());
  int32_t p = SelStart();
  const int32_t end = SelEnd();
  // Splits the selection at every mark's start and end, so that each run has one mark or none. A
  // red mark at 5 to 10 in a selection 0 to 20 gives runs 0 to 5, 5 to 10 and 10 to 20.
  while (p < end) {
    int32_t stop = end;
    const std::optional<QColor> mark = MarkAt(p);
    for (const Mark& other : marks_) {
      if (other.start > p && other.start < stop) stop = other.start;
      if (other.end > p && other.end < stop) stop = other.end;
    }
    // Escaped first, so that the <br> tags put in for newlines stay markup.
    QString piece = Text(p, stop).toHtmlEscaped();
    piece.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (mark) {
      html += QStringLiteral("<span style=\"color:%1; text-decoration:underline\">%2</span>")
                  .arg(mark->name(), piece);
    } else {
      html += piece;
    }
    p = stop;
  }
  html += QLatin1String("</p></body></html>");
  mime->setHtml(html);
  // The clipboard takes ownership of the mime data.
  QApplication::clipboard()->setMimeData(mime);
}

}  // namespace ormenta
