/*
 * Draws a bar chart of match counts per book, with a scale, a dividing line between the testaments
 * and rotated book labels under the bars. SetDistribution replaces the data and resets the
 * current, hovered and pressed books. Geometry computes every rectangle from the widget's size and
 * fonts for each paint and hit test. The mouse (a press and a release on the same bar) or the keys
 * (arrows, Home, End, Enter, Space) pick a book, and bookChosen is emitted only for a book with
 * matches. The rotated labels are cached in an image and as prepared static texts, which are
 * rebuilt after a change of data, size, palette, font or style.
 */
#include "ui/search/BookChart.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/Utf8.h"

namespace ormenta {
namespace {

// The outer margin around the title, the legend, the numbers and the plot.
constexpr int kMargin = 8;
constexpr int kLabelGap = 4;  // between the base line and the labels
// Mid tones that read on light and dark backgrounds alike.
const QColor kOldTestament(0xC8, 0x83, 0x2F);
const QColor kNewTestament(0x3B, 0x7F, 0xC4);

// Books are numbered from 1; 0 means "no book" for the hovered, current and pressed fields.
bool InBook(int book) {
  return book >= 1 && book <= kBookCount;
}

// Books numbered above kOldTestamentBooks get the New Testament colour, all others the Old
// Testament one.
QColor BookColour(int book) {
  return book > kOldTestamentBooks ? kNewTestament : kOldTestament;
}

// a mixed into b by the share t.
QColor Mix(const QColor& a, const QColor& b, double t) {
  // With t = 0.35, the channels are 35% of a and 65% of b, which gives the paler fill of a
  // non-canonical bar.
  return QColor::fromRgbF(static_cast<float>(a.redF() * t + b.redF() * (1 - t)),
                          static_cast<float>(a.greenF() * t + b.greenF() * (1 - t)),
                          static_cast<float>(a.blueF() * t + b.blueF() * (1 - t)));
}

// The label under a bar: the abbreviation, with the mark of the catalogue's
// titles for a non-canonical book.
QString AxisLabel(int book) {
  // book is 1-based, while BookAbbrevs is indexed from 0.
  QString label = Q(BookAbbrevs[static_cast<std::size_t>(book - 1)]);
  if (IsNonCanonicalBook(book)) label += QLatin1Char('*');
  return label;
}

// A round step for about four gridlines up to largest.
int ScaleStep(int largest) {
  // For largest = 37, raw = 9.25 and magnitude = 1; 1, 2 and 5 are below 9.25, so the step is 10.
  // For largest = 5 the step is 2. Up to 4, every count gets its own line.
  if (largest <= 4) return 1;
  const double raw = largest / 4.0;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * magnitude >= raw) return std::max(1, static_cast<int>(m * magnitude));
  }
  return static_cast<int>(10 * magnitude);
}

// Paints a bar (or a legend swatch) of a book's kind.
void PaintBar(QPainter& p, const QRectF& r, int book, const QColor& base, bool lit) {
  // A hovered bar uses a 25% lighter tone of its colour.
  QColor colour = BookColour(book);
  if (lit) colour = colour.lighter(125);
  // A non-canonical book is drawn over a mix of its colour and the background, with diagonal
  // hatching and a one-pixel outline inset by half a pixel, so the line falls on whole pixels.
  if (IsNonCanonicalBook(book)) {
    // Paler and hatched, outlined in the full colour.
    p.fillRect(r, Mix(colour, base, 0.35));
    p.fillRect(r, QBrush(colour, Qt::BDiagPattern));
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    p.fillRect(r, colour);
  }
}

}  // namespace

struct BookChart::Layout {
  QRect title;   // the title line
  QRect legend;  // the legend, right of the title or under it
  QRect plot;    // from the scale's top line down to the base line
  double slot;   // the width of one book's column
  int step;      // between gridlines
  int top;       // the count at the scale's top line
  QFont labelFont;
  int labelHeight;
};

// Mouse tracking gives move events without a pressed button, for hovering; opaque painting relies
// on paintEvent filling the whole widget.
BookChart::BookChart(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Распределение по книгам"));
  // Every entry of firstLine is set to -1 before any distribution is set.
  d_.firstLine.fill(-1);
}

// A new distribution clears the selection, the hover and any pending press, and marks the label
// image stale, since the faint or full colour of each label depends on its count.
void BookChart::SetDistribution(const BookDistribution& d, const QString& title) {
  d_ = d;
  title_ = title;
  current_ = 0;
  hovered_ = 0;
  pressed_ = 0;
  labelsValid_ = false;
  setAccessibleDescription(title);
  update();
}

// The count at the top line is largest rounded up to a whole step: 37 with step 10 gives 40, and 5
// with step 2 gives 6. With no matches, 1 keeps the divisions in BarRect and paintEvent away from
// zero.
int BookChart::ScaleTop() const {
  if (d_.largest <= 0) return 1;
  const int step = ScaleStep(d_.largest);
  return (d_.largest + step - 1) / step * step;
}

QFont BookChart::LabelFont(double slot) const {
  QFont f = font();
  // The label size follows the column width, clamped to 8 to 13 pixels: a 10-pixel slot gives 11.
  f.setPixelSize(std::clamp(static_cast<int>(std::lround(slot * 1.1)), 8, 13));
  return f;
}

BookChart::Layout BookChart::Geometry() const {
  Layout g{};
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics fm(font());
  const QFontMetrics fmBold(bold);
  const int w = width();
  const int h = height();

  // The title spans the full width, one bold line high.
  g.title = QRect(kMargin, kMargin, w - 2 * kMargin, fmBold.height());
  const int swatch = fm.height() - 4;
  // The legend has three entries, each with a swatch, 6 pixels, its text and 16 pixels, matching
  // the steps in paintEvent.
  const int legendWidth = 3 * (swatch + 6 + 16) + fm.horizontalAdvance(QStringLiteral("Ветхий Завет")) +
                          fm.horizontalAdvance(QStringLiteral("Новый Завет")) +
                          fm.horizontalAdvance(QStringLiteral("* неканонические книги"));
  // If the title, a 24-pixel gap and the legend fit on one line, the legend is aligned right on
  // it; otherwise it goes on its own line under the title.
  if (fmBold.horizontalAdvance(title_) + 24 + legendWidth <= g.title.width()) {
    g.legend = QRect(w - kMargin - legendWidth, kMargin, legendWidth, fmBold.height());
  } else {
    g.legend = QRect(kMargin, g.title.bottom() + 3, legendWidth, fm.height());
  }

  g.step = d_.largest > 0 ? ScaleStep(d_.largest) : 1;
  g.top = ScaleTop();
  const int numbers = fm.horizontalAdvance(QString::number(g.top));
  // The plot starts after the widest scale number plus a 6-pixel gap, the same gap paintEvent
  // leaves at the right of the numbers.
  const int left = kMargin + numbers + 6;
  const int right = w - kMargin;
  // The slot is a fractional width so that all columns together fill the plot exactly; it is at
  // least one pixel.
  g.slot = std::max(1.0, static_cast<double>(right - left) / kBookCount);
  g.labelFont = LabelFont(g.slot);
  const QFontMetrics fmLabel(g.labelFont);
  // The labels are drawn rotated, so their height below the base line is the longest label's
  // width. It is measured again only when the label pixel size changes, and changeEvent resets the
  // cached size to force a new measurement.
  if (labelExtentPixels_ != g.labelFont.pixelSize()) {
    labelExtent_ = 0;
    for (int book = 1; book <= kBookCount; ++book) {
      labelExtent_ = std::max(labelExtent_, fmLabel.horizontalAdvance(AxisLabel(book)));
    }
    labelExtentPixels_ = g.labelFont.pixelSize();
  }
  g.labelHeight = labelExtent_;
  // Half a text line plus 10 pixels leaves room above the top line for its number, which is
  // centred on the line.
  const int plotTop = g.legend.bottom() + fm.height() / 2 + 10;
  // The base line leaves room under it for the gap and the labels, but the plot stays at least one
  // pixel high on a very short widget.
  const int base = std::max(plotTop + 1, h - kMargin - g.labelHeight - kLabelGap);
  g.plot = QRect(left, plotTop, static_cast<int>(std::lround(g.slot * kBookCount)), base - plotTop);
  return g;
}

QRect BookChart::ColumnRect(int book) const {
  return ColumnRect(Geometry(), book);
}

QRect BookChart::BarRect(int book) const {
  return BarRect(Geometry(), book);
}

QRect BookChart::ColumnRect(const Layout& g, int book) const {
  if (!InBook(book)) return {};
  const int x0 = g.plot.left() + static_cast<int>(std::lround(g.slot * (book - 1)));
  const int x1 = g.plot.left() + static_cast<int>(std::lround(g.slot * book));
  // A column covers its slot from the top of the plot down through the labels, so hovering a label
  // counts as hovering its book.
  return QRect(x0, g.plot.top(), x1 - x0, g.plot.height() + kLabelGap + g.labelHeight);
}

QRect BookChart::BarRect(const Layout& g, int book) const {
  if (!InBook(book)) return {};
  // A bar is 74% of its slot, centred in it.
  const double width = std::max(1.0, g.slot * 0.74);
  const int x = g.plot.left() + static_cast<int>(std::lround(g.slot * (book - 1) + (g.slot - width) / 2));
  const int count = d_.counts[static_cast<std::size_t>(book - 1)];
  // The height is count / top of the plot height: count 1 with top 40 and a 200-pixel plot gives 5
  // pixels. With top 1000, it would round to 0, and the minimum below raises it to 2.
  int height = static_cast<int>(std::lround(static_cast<double>(count) * g.plot.height() / g.top));
  if (count > 0) height = std::max(height, 2);  // a single match stays visible
  const int base = g.plot.bottom() + 1;
  return QRect(x, base - height, std::max(1, static_cast<int>(std::lround(width))), height);
}

int BookChart::BookAt(QPoint point) const {
  const Layout g = Geometry();
  const int bottom = g.plot.bottom() + kLabelGap + g.labelHeight;
  // Points above the plot, below the labels or left of the plot hit no book.
  if (point.y() < g.plot.top() || point.y() > bottom || point.x() < g.plot.left()) return 0;
  // The columns' edges are rounded to pixels; the point belongs where its pixel is drawn.
  const int x = point.x() - g.plot.left();
  // With slot 7.6 and x = 15, the division gives book 2, but column 3 starts at lround(15.2) = 15,
  // so the second check moves the point to book 3.
  int book = static_cast<int>(x / g.slot) + 1;
  if (x < std::lround(g.slot * (book - 1))) --book;
  if (x >= std::lround(g.slot * book)) ++book;
  return InBook(book) ? book : 0;
}

QString BookChart::ToolTipText(int book, int count) {
  if (!InBook(book)) return {};
  // The tooltip and the keyboard description share this "title: count" text.
  return Q(BookTitles[static_cast<std::size_t>(book - 1)]) + QStringLiteral(": ") + QString::number(count);
}

int BookChart::NextWithMatches(int book, int step) const {
  // From book 0, a step back starts at the last book and a step on starts at 1. If there is no
  // book with matches in that direction, book comes back unchanged, so the current book stays put.
  for (int b = book == 0 && step < 0 ? kBookCount : book + step; InBook(b); b += step) {
    if (d_.counts[static_cast<std::size_t>(b - 1)] > 0) return b;
  }
  return book;
}

void BookChart::SetHovered(int book) {
  if (book == hovered_) return;
  hovered_ = book;
  const bool chosen = InBook(book) && d_.counts[static_cast<std::size_t>(book - 1)] > 0;
  // The hand cursor shows only over books that can be chosen, that is, books with matches.
  setCursor(chosen ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

bool BookChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int book = BookAt(help->pos());
    if (book != 0) {
      // The column's rectangle is passed, so the tooltip hides once the pointer leaves that book's
      // column.
      QToolTip::showText(help->globalPos(), ToolTipText(book, d_.counts[static_cast<std::size_t>(book - 1)]),
                         this, ColumnRect(book));
    } else {
      QToolTip::hideText();
      // Off any book, the tooltip is hidden and the event is marked ignored, but it is still
      // reported as handled.
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void BookChart::mousePressEvent(QMouseEvent* event) {
  // Only a left-button press is remembered; any other button clears the pending press.
  pressed_ = event->button() == Qt::LeftButton ? BookAt(event->position().toPoint()) : 0;
  QWidget::mousePressEvent(event);
}

void BookChart::mouseReleaseEvent(QMouseEvent* event) {
  const int book = event->button() == Qt::LeftButton ? BookAt(event->position().toPoint()) : 0;
  // A click counts only if the left button is pressed and released over the same book; a drag to
  // another column chooses nothing.
  const bool same = book != 0 && book == pressed_;
  pressed_ = 0;
  // A book without matches is not chosen, and the release goes on to the base class.
  if (same && d_.counts[static_cast<std::size_t>(book - 1)] > 0) {
    current_ = book;
    update();
    emit bookChosen(book);
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void BookChart::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(BookAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void BookChart::leaveEvent(QEvent* event) {
  SetHovered(0);
  QWidget::leaveEvent(event);
}

void BookChart::keyPressEvent(QKeyEvent* event) {
  int next = current_;
  switch (event->key()) {
    case Qt::Key_Left:
      next = NextWithMatches(current_, -1);
      break;
    case Qt::Key_Right:
      next = NextWithMatches(current_, 1);
      break;
    case Qt::Key_Home:
      next = NextWithMatches(0, 1);
      break;
    case Qt::Key_End:
      next = NextWithMatches(0, -1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Enter and Space emit again for the current book if it has matches; they never move the
      // selection.
      if (InBook(current_) && d_.counts[static_cast<std::size_t>(current_ - 1)] > 0)
        emit bookChosen(current_);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // The accessible description follows the keyboard so that the newly current book and its count
  // can be read out.
  if (next != current_) {
    current_ = next;
    setAccessibleDescription(ToolTipText(current_, d_.counts[static_cast<std::size_t>(current_ - 1)]));
    update();
  }
}

void BookChart::changeEvent(QEvent* event) {
  // Palette, font and style changes can alter label colours or sizes, so the label image, the
  // measured extent and the prepared texts are all dropped.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
      event->type() == QEvent::StyleChange) {
    labelsValid_ = false;
    labelExtentPixels_ = 0;
    labelTexts_.clear();
  }
  QWidget::changeEvent(event);
}

void BookChart::resizeEvent(QResizeEvent* event) {
  // A resize changes the plot width and so the label image's size; the prepared texts are kept.
  labelsValid_ = false;
  QWidget::resizeEvent(event);
}

void BookChart::PaintLabels(QPainter& p, const Layout& g) {
  const qreal ratio = devicePixelRatioF();
  // The image has a one-pixel border on each side, so labels at the edges are not clipped;
  // drawImage below places it one pixel left to make up for it.
  const QSize size(g.plot.width() + 2, g.labelHeight + 2);
  // The image is built at the device pixel ratio and rebuilt when that ratio changes its pixel
  // size, as on moving to another screen.
  if (!labelsValid_ || labels_.size() != size * ratio) {
    labels_ = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    labels_.setDevicePixelRatio(ratio);
    labels_.fill(Qt::transparent);
    QPainter lp(&labels_);
    lp.setRenderHint(QPainter::TextAntialiasing);
    lp.setFont(g.labelFont);
    const QColor text = palette().color(QPalette::WindowText);
    QColor faint = text;
    faint.setAlphaF(0.45f);
    if (labelTexts_.empty() || labelTextsPixels_ != g.labelFont.pixelSize()) {
      // Laid out once per font: a new search only changes their colours.
      labelTexts_.clear();
      for (int book = 1; book <= kBookCount; ++book) {
        labelTexts_.emplace_back(AxisLabel(book));
        labelTexts_.back().setTextFormat(Qt::PlainText);
        labelTexts_.back().prepare(QTransform().rotate(-90), g.labelFont);
      }
      labelTextsPixels_ = g.labelFont.pixelSize();
    }
    for (int book = 1; book <= kBookCount; ++book) {
      const QStaticText& label = labelTexts_[static_cast<std::size_t>(book - 1)];
      lp.save();
      // Each label is moved to its column's centre (plus the one-pixel border) and rotated a
      // quarter turn, so the text reads upward.
      lp.translate(g.slot * (book - 0.5) + 1, 1);
      lp.rotate(-90);
      // Books without matches are named more faintly; each label ends at the base line.
      lp.setPen(d_.counts[static_cast<std::size_t>(book - 1)] > 0 ? text : faint);
      // Drawn from minus its width and minus half its height, each label ends at the image's top
      // edge, just under the base line, and is centred on its column.
      lp.drawStaticText(QPointF(-label.size().width(), -label.size().height() / 2), label);
      lp.restore();
    }
    labelsValid_ = true;
  }
  p.drawImage(QPoint(g.plot.left() - 1, g.plot.bottom() + kLabelGap), labels_);
}

void BookChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  const Layout g = Geometry();
  const QPalette& pal = palette();
  const QColor text = pal.color(QPalette::WindowText);
  const QColor base = pal.color(QPalette::Base);
  // The whole widget is filled first, as opaque painting requires; the plot's background also
  // covers the 4 pixels above the top line.
  p.fillRect(rect(), pal.color(QPalette::Window));
  p.fillRect(g.plot.adjusted(0, -4, 0, 0), base);

  // The title, then the legend.
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(text);
  p.drawText(g.title, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(bold).elidedText(title_, Qt::ElideMiddle, g.title.width()));
  p.setFont(font());
  const QFontMetrics fm(font());
  const int swatch = fm.height() - 4;
  int x = g.legend.left();
  // Each legend entry uses a book number only so that PaintBar draws its swatch in that book's
  // colour and style.
  const struct {
    int book;
    QString text;
  } legend[] = {{1, QStringLiteral("Ветхий Завет")},
                {kBookCount, QStringLiteral("Новый Завет")},
                {17, QStringLiteral("* неканонические книги")}};
  for (const auto& item : legend) {
    PaintBar(p, QRectF(x, g.legend.center().y() - swatch / 2.0, swatch, swatch), item.book, base, false);
    x += swatch + 6;
    p.setPen(text);
    const int advance = fm.horizontalAdvance(item.text);
    p.drawText(QRect(x, g.legend.top(), advance + 2, g.legend.height()), Qt::AlignLeft | Qt::AlignVCenter,
               item.text);
    x += advance + 16;
  }

  // The scale: gridlines with their counts.
  QColor grid = text;
  grid.setAlphaF(0.18f);
  const int baseY = g.plot.bottom() + 1;
  if (d_.largest > 0) {
    // The lines are drawn at step, 2 × step, up to top, each with its count right-aligned at the
    // left. Zero is always labelled below, including when there are no matches.
    for (int v = g.step; v <= g.top; v += g.step) {
      const int y = baseY - static_cast<int>(std::lround(static_cast<double>(v) * g.plot.height() / g.top));
      p.setPen(grid);
      p.drawLine(g.plot.left(), y, g.plot.right(), y);
      p.setPen(text);
      p.drawText(QRect(kMargin, y - fm.height() / 2, g.plot.left() - 6 - kMargin, fm.height()),
                 Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
  }
  p.setPen(text);
  p.drawText(QRect(kMargin, baseY - fm.height() / 2, g.plot.left() - 6 - kMargin, fm.height()),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

  // Where the New Testament begins.
  QColor divider = text;
  divider.setAlphaF(0.4f);
  p.setPen(QPen(divider, 1, Qt::DashLine));
  // The dashed line is at the border after the last Old Testament column and runs down through the
  // labels.
  const int split = g.plot.left() + static_cast<int>(std::lround(g.slot * kOldTestamentBooks));
  p.drawLine(split, g.plot.top() - 4, split, baseY + kLabelGap + g.labelHeight);

  // The hovered and the current column.
  for (const int book : {hovered_, current_}) {
    if (!InBook(book)) continue;
    QColor lit = pal.color(QPalette::Highlight);
    lit.setAlphaF(book == current_ ? 0.28f : 0.16f);
    p.fillRect(ColumnRect(g, book).adjusted(0, -4, 0, 0), lit);
  }

  // Books with no matches get no bar at all, not even the two-pixel minimum.
  for (int book = 1; book <= kBookCount; ++book) {
    if (d_.counts[static_cast<std::size_t>(book - 1)] > 0)
      PaintBar(p, BarRect(g, book), book, base, book == hovered_);
  }
  p.setPen(text);
  p.drawLine(g.plot.left(), baseY, g.plot.right(), baseY);

  PaintLabels(p, g);

  // With no matches, the scale has no lines and a larger message fills the plot.
  if (d_.largest <= 0) {
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    p.setFont(big);
    p.setPen(text);
    p.drawText(g.plot, Qt::AlignCenter, QStringLiteral("Совпадений нет"));
  }
  // A dotted frame marks the current column only while the chart has keyboard focus.
  if (hasFocus() && InBook(current_)) {
    p.setPen(QPen(text, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ColumnRect(g, current_).adjusted(0, -4, -1, -1));
  }
}

}  // namespace ormenta
