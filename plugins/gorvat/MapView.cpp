/*
 * Implements the map widget, whose view is a centre in projected units plus a scale in pixels per
 * unit, with ToDevice turning projected points into pixels. Zooming, panning, resizing and Home
 * all end in ClampView, which keeps the scale between a whole-map fit and 96 times that fit and
 * keeps the centre inside the map's extent. Each paint draws the shapes at a detail level chosen
 * from the scale, collects the labels in view, sorts them by priority and hands them to
 * PlaceLabels. The scale bar's corner is reserved first. The labels that fit are recorded in
 * shown_, and clicks, Tab, Enter and tooltips later hit-test against that list.
 */
#include "MapView.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "LabelPlacement.h"

namespace ormenta::maps {
namespace {

const QColor kSea(0xcd, 0xe2, 0xf0);
const QColor kLand(0xf4, 0xee, 0xdc);
const QColor kCoast(0x4f, 0x79, 0x9e);
const QColor kRiver(0x5f, 0x94, 0xc8);
const QColor kWaterText(0x2d, 0x5c, 0x8a);
const QColor kRegionText(0x80, 0x5a, 0x78);
const QColor kPlace(0x8a, 0x1c, 0x1c);
const QColor kPlaceText(0x20, 0x20, 0x20);
const QColor kMinorPlace(0xa0, 0x90, 0x80);
const QColor kMark(0xd0, 0x10, 0x10);
const QColor kChosen(0x10, 0x50, 0xc0);
// Fill for the part of the widget outside dataBox.
const QColor kOutside(0xe4, 0xe4, 0xe4);

// Upper bound of the scale, as a multiple of FitScale.
constexpr double kMaxZoom = 96;
// Floor for FitScale when the fit is zero or not finite.
constexpr double kMinScale = 1e-6;
constexpr double kLabelGap = 2;
// In pixels; PlaceAt compares squared distances, so a dot counts when it is less than 8 pixels
// from the click.
constexpr double kPickRadius = 8;
constexpr double kMarkRadius = 9;
constexpr int kMajorPlace = 150;      // verses: a city in larger type
constexpr double kKmPerUnit = 111.2;  // a projected unit is a degree of latitude
// Where a land of each rank stands among the places, by their verses: the
// largest before every place, the smaller ones after the much-named cities.
constexpr double kRegionPriority[3] = {10, 6, 3};
constexpr double kWaterPriority = 8;    // a water's name: after the largest lands
constexpr double kMinorDotScale = 120;  // pixels per unit: unlabelled dots from here on

// Size of a label's box: the text's advance plus 2 pixels, by one line of the font.
QSizeF TextSize(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  return {metrics.horizontalAdvance(text) + 2, metrics.height()};
}

// A round length of about a tenth of the view's width, in kilometres, and
// where its bar stands: the lower left corner.
struct ScaleBar {
  double km = 0;
  double pixels = 0;
  QRectF box;  // the bar, its caption and their backing
};

// Worked example: at 100 pixels per unit in an 800-pixel-wide view, a pixel is 1.112 km. The
// wanted length is 100 px (800/8, inside 60..160), or 111.2 km. The power of ten is 100, and 200,
// 500 and 1000 all exceed 111.2, so the bar is 100 km, about 89.9 px.
ScaleBar ScaleBarOf(double scale, QSize size, const QFont& font) {
  ScaleBar bar;
  const double kmPerPixel = kKmPerUnit / scale;
  const double want = std::clamp(size.width() / 8.0, 60.0, 160.0) * kmPerPixel;
  // A zero or infinite scale leaves an empty bar; DrawScaleBar draws nothing when pixels is not
  // positive.
  if (!std::isfinite(want) || want <= 0) return bar;
  const double power = std::pow(10.0, std::floor(std::log10(want)));
  bar.km = power;
  // Keeps the largest of 1, 2, 5 or 10 times the power that does not exceed the wanted length.
  for (double step : {2.0, 5.0, 10.0}) {
    if (step * power <= want) bar.km = step * power;
  }
  bar.pixels = bar.km / kmPerPixel;
  const double h = QFontMetricsF(font).height();
  // The box is 8 px from the left edge with 6 px of padding around the bar; DrawScaleBar draws the
  // bar and caption inside this same box.
  bar.box = QRectF(8, size.height() - 24 - h, bar.pixels + 12, h + 16);
  return bar;
}

}  // namespace

// Each text size is measured once here and stored at the same index as its label, so paintEvent
// can pair sizes[i] with labels[i].
MapView::MapView(MapLayers layers, QWidget* parent) : QWidget(parent), layers_(std::move(layers)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  placeFont_ = font();
  placeFont_.setPointSizeF(9);
  majorFont_ = placeFont_;
  majorFont_.setPointSizeF(10);
  majorFont_.setBold(true);
  waterFont_ = placeFont_;
  waterFont_.setItalic(true);
  waterFont_.setPointSizeF(10);
  waterFont_.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  // Indexed by rank − 1; ranks outside 1..3 are clamped to the nearest of them wherever these
  // fonts are used.
  const double regionSizes[3] = {12, 10.5, 9.5};
  const double regionSpacing[3] = {3, 2.5, 2};
  for (int rank = 0; rank < 3; ++rank) {
    regionFonts_[rank] = placeFont_;
    regionFonts_[rank].setPointSizeF(regionSizes[rank]);
    regionFonts_[rank].setLetterSpacing(QFont::AbsoluteSpacing, regionSpacing[rank]);
  }
  for (const MapLabel& region : layers_.regions) {
    regionSizes_.push_back(TextSize(regionFonts_[std::clamp(region.rank, 1, 3) - 1], region.text));
  }
  for (const MapLabel& water : layers_.waters) waterSizes_.push_back(TextSize(waterFont_, water.text));
  for (const MapLabel& place : layers_.places) {
    // Must choose the same font that paintEvent draws the label with, or the placed box will not
    // match the drawn text.
    const QFont& font = place.kind == LabelKind::Water    ? waterFont_
                        : place.importance >= kMajorPlace ? majorFont_
                                                          : placeFont_;
    placeSizes_.push_back(TextSize(font, place.text));
  }
}

// A view of no width or height fits as if it had one pixel: a scale of 0
// would turn every later pan into 0 / 0 and leave the centre lost for good.
double MapView::FitScale() const {
  const QRectF box = layers_.box;
  // Example: a box 20 units wide and 10 high in an 800×600 view gives min(40, 60) = 40 pixels per
  // unit.
  const double fit = std::min(std::max(width(), 1) / box.width(), std::max(height(), 1) / box.height());
  // A box of zero width or height divides by zero, which yields an infinite or NaN result, so
  // kMinScale is used instead.
  return std::isfinite(fit) && fit > kMinScale ? fit : kMinScale;
}

// Fits the subject rather than the whole map, but never below FitScale, since ClampView would
// raise it to that anyway.
double MapView::HomeScale() const {
  const QRectF home = layers_.home.isEmpty() ? layers_.box : layers_.home;
  const double fit = std::min(std::max(width(), 1) / home.width(), std::max(height(), 1) / home.height());
  return std::isfinite(fit) ? std::max(fit, FitScale()) : FitScale();
}

void MapView::ResetView() {
  centre_ = (layers_.home.isEmpty() ? layers_.box : layers_.home).center();
  scale_ = HomeScale();
  ClampView();
  update();
}

// Zooms to at least three times the home scale but keeps a closer zoom if one is already set;
// ClampView still caps the result at the maximum zoom.
void MapView::ShowPoint(QPointF projected) {
  if (!std::isfinite(projected.x()) || !std::isfinite(projected.y())) return;
  centre_ = projected;
  scale_ = std::max(scale_, 3 * HomeScale());
  ClampView();
  // The mark stays on the requested point even when ClampView has moved the centre away from it.
  mark_ = projected;
  update();
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The subject is framed in the first real size, not in an empty one; a
  // view squeezed to nothing keeps its place and zoom for when it comes back.
  if (!fitted_) {
    // While the size is empty, fitted_ stays false, so the next resize frames the view again.
    fitted_ = !size().isEmpty();
    const std::optional<QPointF> mark = mark_;
    // ResetView recentres on the subject, so a point shown before the first real size is shown
    // again here.
    ResetView();
    if (mark) ShowPoint(*mark);
  } else if (!size().isEmpty()) {
    // A new size changes FitScale, so the current scale is clamped again.
    ClampView();
  }
}

// A pixel is (p − centre) · scale plus half the widget's size. Example: with centre (35, −32),
// scale 40 and an 800×600 view, the point (36, −32) lands at (440, 300).
QTransform MapView::ToDevice() const {
  QTransform t;
  t.translate(width() / 2.0, height() / 2.0);
  t.scale(scale_, scale_);
  t.translate(-centre_.x(), -centre_.y());
  return t;
}

// The inverse of ToDevice applied to the widget's rectangle.
QRectF MapView::VisibleArea() const {
  const QSizeF size(width() / scale_, height() / scale_);
  return QRectF(centre_ - QPointF(size.width() / 2, size.height() / 2), size);
}

void MapView::ClampView() {
  const double fit = FitScale();
  // A NaN or infinite scale falls back to the whole-map fit.
  scale_ = std::isfinite(scale_) ? std::clamp(scale_, fit, fit * kMaxZoom) : fit;
  // The centre stays inside the map's extent: the map cannot be lost.
  const QRectF box = layers_.box;
  // A non-finite centre, as a pan at a broken scale could leave, is reset to the middle of the
  // map.
  if (!std::isfinite(centre_.x()) || !std::isfinite(centre_.y())) centre_ = box.center();
  centre_.setX(std::clamp(centre_.x(), box.left(), box.right()));
  centre_.setY(std::clamp(centre_.y(), box.top(), box.bottom()));
}

// anchor is in pixels. Clamping before `after` is computed measures the shift at the scale
// actually used; the second clamp keeps the shifted centre inside the box.
void MapView::ZoomAt(double factor, QPointF anchor) {
  if (!std::isfinite(factor) || factor <= 0) return;
  const QPointF before = ToDevice().inverted().map(anchor);
  scale_ *= factor;
  ClampView();
  // Keep the projected point under the anchor where it was.
  const QPointF after = ToDevice().inverted().map(anchor);
  centre_ += before - after;
  ClampView();
  update();
}

void MapView::PanBy(QPointF pixels) {
  if (!std::isfinite(pixels.x()) || !std::isfinite(pixels.y())) return;
  // Example: dragging 100 px to the right at 50 pixels per unit moves the centre 2 units west, so
  // the map follows the pointer.
  centre_ -= pixels / scale_;
  ClampView();
  update();
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kSea);
  const QRectF visible = VisibleArea();
  const QTransform toDevice = ToDevice();

  // The coarsest detail whose tolerance is under a pixel.
  int level = 0;
  while (level + 1 < kDetailLevels && kDetailTolerance[level + 1] * scale_ < 0.7) ++level;
  // Only rings whose bounds meet the view are added. Odd-even filling leaves a ring that lies
  // inside another one unfilled.
  auto ringsOf = [&](const MapLayer& layer) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const MapRing& ring : layer.levels[level]) {
      if (ring.bounds.intersects(visible)) path.addPolygon(ring.points);
    }
    return path;
  };

  // The land's fill without antialiasing: its edge is under the coast line,
  // which has it, and the fill is the costliest thing a frame draws.
  painter.setTransform(toDevice);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLand);
  painter.drawPath(ringsOf(layers_.land));
  // Antialiasing is turned on only after the land fill and stays on for everything drawn later.
  painter.setRenderHint(QPainter::Antialiasing);
  // Rivers before lakes: the centre-lines that run through a lake are hidden.
  QPen river(kRiver, 1.0);
  river.setCosmetic(true);
  painter.setPen(river);
  painter.setBrush(Qt::NoBrush);
  for (const MapRing& line : layers_.rivers.levels[level]) {
    if (line.bounds.intersects(visible)) painter.drawPolyline(line.points);
  }
  QPen coast(kCoast, 1.0);
  coast.setCosmetic(true);
  painter.setPen(coast);
  painter.setBrush(kSea);
  // Lakes are filled with the sea's colour over the rivers already drawn, and outlined with the
  // coast's pen.
  painter.drawPath(ringsOf(layers_.lakes));
  for (const MapRing& line : layers_.coast.levels[level]) {
    if (line.bounds.intersects(visible)) painter.drawPolyline(line.points);
  }
  // Everything from here on is drawn in pixels.
  painter.resetTransform();

  // Beyond the data's reach nothing is known: neither land nor sea.
  QPainterPath outside;
  outside.addRect(rect());
  QPainterPath reached;
  reached.addRect(toDevice.mapRect(layers_.dataBox));
  painter.setPen(Qt::NoPen);
  painter.fillPath(outside.subtracted(reached), kOutside);

  // Every label in view, most important first; the marked place before all.
  QElapsedTimer placing;
  placing.start();
  struct Candidate {
    const MapLabel* label;
    QSizeF size;
    double priority;
  };
  std::vector<Candidate> candidates;
  candidates.reserve(layers_.places.size() + layers_.regions.size() + layers_.waters.size());
  auto consider = [&](const std::vector<MapLabel>& labels, const std::vector<QSizeF>& sizes, auto priority) {
    for (size_t i = 0; i < labels.size(); ++i) {
      const MapLabel& label = labels[i];
      // Skips labels without text, waters too small for the current scale and points outside the
      // view.
      if (label.text.isEmpty() || scale_ < label.minScale || !visible.contains(label.point)) continue;
      // The marked label gets a priority above every other one, including the 1e8 given to waters.
      const double p = mark_ && label.point == *mark_ ? 1e12 : priority(label);
      candidates.push_back({&label, sizes[i], p});
    }
  };
  consider(layers_.regions, regionSizes_,
           [](const MapLabel& l) { return kRegionPriority[std::clamp(l.rank, 1, 3) - 1]; });
  // Every free-standing water name outranks all lands and places.
  consider(layers_.waters, waterSizes_, [](const MapLabel&) { return 1e8; });
  consider(layers_.places, placeSizes_, [](const MapLabel& l) {
    // A linked water among the places ranks at least 8, so it comes after the rank-1 lands (10).
    return l.kind == LabelKind::Water ? std::max(kWaterPriority, static_cast<double>(l.importance))
                                      : l.importance;
  });
  // Being stable, the sort keeps equal priorities in collection order: regions, then waters, then
  // places, each in its vector's own order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.priority > b.priority; });
  // The scale bar's corner comes first: no name goes under it.
  QFont barFont = placeFont_;
  barFont.setPointSizeF(8.5);
  const QRectF bar = ScaleBarOf(scale_, size(), barFont).box;
  std::vector<LabelRequest> requests;
  requests.reserve(candidates.size() + 1);
  // The bar's request goes first so it is placed before every name.
  requests.push_back({bar.center(), bar.size(), true, 0, 0});
  for (const Candidate& c : candidates) {
    const bool place = c.label->kind == LabelKind::Place;
    // The radius passed matches what is drawn: no dot for lands and waters, the mark's ring plus
    // one for the marked place, and 3 for any other place.
    const double dot = !place ? 0.0 : mark_ && c.label->point == *mark_ ? kMarkRadius + 1 : 3.0;
    requests.push_back({toDevice.map(c.label->point), c.size, !place, dot,
                        c.label->kind == LabelKind::Region  ? 2
                        : c.label->kind == LabelKind::Water ? 1
                                                            : 0});
  }
  std::vector<std::optional<QRectF>> placed = PlaceLabels(requests, QRectF(rect()), kLabelGap);
  // Drops the bar's result so that placed[i] belongs to candidates[i].
  placed.erase(placed.begin());
  placementMillis_ = static_cast<double>(placing.nsecsElapsed()) / 1e6;

  // Dots first, the unnamed and unlabelled ones small, then the names.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMinorPlace);
  // Every place dot is drawn small and grey here, named or not, before the labelled dots are drawn
  // over them.
  if (scale_ >= kMinorDotScale) {
    for (const MapLabel& place : layers_.places) {
      if (place.kind != LabelKind::Place || !visible.contains(place.point)) continue;
      painter.drawEllipse(toDevice.map(place.point), 1.5, 1.5);
    }
  }
  // Rebuilt on every paint; it holds pointers into layers_, which nothing changes after
  // construction.
  shown_.clear();
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (placed[i]) shown_.push_back({candidates[i].label, *placed[i]});
  }
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(kPlace);
  for (const Shown& s : shown_) {
    if (s.label->kind == LabelKind::Place) painter.drawEllipse(toDevice.map(s.label->point), 3, 3);
  }
  for (const Shown& s : shown_) {
    const MapLabel& label = *s.label;
    switch (label.kind) {
      case LabelKind::Region:
        painter.setFont(regionFonts_[std::clamp(label.rank, 1, 3) - 1]);
        painter.setPen(kRegionText);
        break;
      case LabelKind::Water:
        painter.setFont(waterFont_);
        painter.setPen(kWaterText);
        break;
      case LabelKind::Place:
        painter.setFont(label.importance >= kMajorPlace ? majorFont_ : placeFont_);
        painter.setPen(kPlaceText);
        break;
    }
    // A marked water or land has no dot to ring: its name takes the mark's colour.
    if (label.kind != LabelKind::Place && mark_ && label.point == *mark_) painter.setPen(kMark);
    painter.drawText(s.box, Qt::AlignCenter, label.text);
  }
  painter.setBrush(Qt::NoBrush);
  if (chosen_ != nullptr && visible.contains(chosen_->point)) {
    painter.setPen(QPen(kChosen, 2));
    painter.drawEllipse(toDevice.map(chosen_->point), 6, 6);
  }
  // A marked land or water whose name was placed is already shown in the mark's colour, so no ring
  // is drawn for it.
  const bool markedName = std::any_of(shown_.begin(), shown_.end(), [this](const Shown& s) {
    return s.label->kind != LabelKind::Place && mark_ && s.label->point == *mark_;
  });
  if (mark_ && !markedName && visible.contains(*mark_)) {
    painter.setPen(QPen(kMark, 2.5));
    painter.drawEllipse(toDevice.map(*mark_), kMarkRadius, kMarkRadius);
  }
  // Drawn last, over everything else.
  DrawScaleBar(painter);
}

// Uses the same font and size as the reservation in paintEvent, so the drawn box is the one kept
// free of names.
void MapView::DrawScaleBar(QPainter& painter) const {
  QFont font = placeFont_;
  font.setPointSizeF(8.5);
  const ScaleBar bar = ScaleBarOf(scale_, size(), font);
  if (bar.pixels <= 0) return;
  const QPointF left(bar.box.left() + 6, bar.box.bottom() - 6);
  const QPointF right = left + QPointF(bar.pixels, 0);
  painter.setFont(font);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 190));
  painter.drawRect(bar.box);
  painter.setPen(QPen(kPlaceText, 1.5));
  painter.drawLine(left, right);
  painter.drawLine(left, left - QPointF(0, 5));
  painter.drawLine(right, right - QPointF(0, 5));
  const double h = QFontMetricsF(font).height();
  // The caption sits just above the bar, with the length in whole kilometres.
  painter.drawText(QRectF(left.x(), left.y() - h - 6, bar.pixels, h), Qt::AlignCenter,
                   QStringLiteral("%1 км").arg(bar.km, 0, 'f', 0));
}

void MapView::wheelEvent(QWheelEvent* event) {
  // One standard wheel notch is 120 units, zooming by 1.25. Two notches give 1.5625, and negative
  // steps zoom out.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) ZoomAt(std::pow(1.25, steps), event->position());
  event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle(width() / 2.0, height() / 2.0);
  // Each arrow key pans by an eighth of the widget. Left passes a positive shift, which moves the
  // view west.
  const double stepX = width() / 8.0, stepY = height() / 8.0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomAt(1.25, middle);
      break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      ZoomAt(1 / 1.25, middle);
      break;
    case Qt::Key_Left:
      PanBy(QPointF(stepX, 0));
      break;
    case Qt::Key_Right:
      PanBy(QPointF(-stepX, 0));
      break;
    case Qt::Key_Up:
      PanBy(QPointF(0, stepY));
      break;
    case Qt::Key_Down:
      PanBy(QPointF(0, -stepY));
      break;
    case Qt::Key_Home:
      ResetView();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter acts only on a chosen label that has a name.
      if (chosen_ != nullptr && !chosen_->name.isEmpty()) emit placeChosen(chosen_->name);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Tab and Shift+Tab go through the names in view, most important first.
bool MapView::focusNextPrevChild(bool next) {
  // Returning true keeps focus inside the map instead of passing it to the next widget.
  ChooseNext(next);
  return true;
}

// Cycles through the named labels of the last paint in their placement order. Example: with three
// named labels and the first chosen, going backward gives (0 + 3 − 1) % 3 = 2. With none chosen,
// forward starts at the first and backward at the last.
void MapView::ChooseNext(bool forward) {
  std::vector<const MapLabel*> named;
  for (const Shown& s : shown_) {
    if (!s.label->name.isEmpty()) named.push_back(s.label);
  }
  if (named.empty()) return;
  const auto at = std::find(named.begin(), named.end(), chosen_);
  size_t index = 0;
  if (at != named.end()) {
    const size_t now = static_cast<size_t>(at - named.begin());
    index = forward ? (now + 1) % named.size() : (now + named.size() - 1) % named.size();
  } else if (!forward) {
    index = named.size() - 1;
  }
  Choose(named[index]);
}

void MapView::Choose(const MapLabel* label) {
  chosen_ = label;
  if (label != nullptr) {
    // The tooltip appears at the label's point, in global coordinates.
    QToolTip::showText(mapToGlobal(ToDevice().map(label->point).toPoint()), label->tooltip, this);
  }
  update();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    dragged_ = false;
    // pressedAt_ fixes where the drag threshold is measured from; dragFrom_ follows each move.
    dragFrom_ = pressedAt_ = event->position().toPoint();
  }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint now = event->position().toPoint();
  // Under 4 pixels of Manhattan distance the press still counts as a click, not a pan.
  if (!dragged_ && (now - pressedAt_).manhattanLength() < 4) return;
  if (!dragged_) setCursor(Qt::ClosedHandCursor);
  dragged_ = true;
  PanBy(now - dragFrom_);
  dragFrom_ = now;
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left press that started here ends here; a release after a real drag only restores the
  // cursor.
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  if (dragged_) {
    unsetCursor();
    return;
  }
  // A click without a drag: the place under it.
  const MapLabel* place = PlaceAt(event->position().toPoint());
  if (place == nullptr || place->name.isEmpty()) return;
  chosen_ = place;
  update();
  emit placeChosen(place->name);
}

// Searches places, then regions, then waters, and returns the first exact match.
const MapLabel* MapView::LabelNamed(const QString& name) const {
  for (const auto* labels : {&layers_.places, &layers_.regions, &layers_.waters}) {
    for (const MapLabel& label : *labels) {
      if (label.name == name) return &label;
    }
  }
  return nullptr;
}

const MapLabel* MapView::PlaceAt(QPoint pixel) const {
  // A dot near the pixel, of the labelled places or, once their dots are
  // drawn, of any; else a label over it.
  const QTransform toDevice = ToDevice();
  const MapLabel* nearest = nullptr;
  // Squared pick radius: only dots strictly closer than kPickRadius pixels can win.
  double best = kPickRadius * kPickRadius;
  auto consider = [&](const MapLabel& place) {
    if (place.kind != LabelKind::Place || place.name.isEmpty()) return;
    const QPointF d = toDevice.map(place.point) - QPointF(pixel);
    const double distance = QPointF::dotProduct(d, d);
    if (distance < best) {
      best = distance;
      nearest = &place;
    }
  };
  for (const Shown& s : shown_) consider(*s.label);
  // Unlabelled dots can be picked only at the scale where paintEvent draws them.
  if (nearest == nullptr && scale_ >= kMinorDotScale) {
    for (const MapLabel& place : layers_.places) consider(place);
  }
  if (nearest != nullptr) return nearest;
  // With no dot near enough, the first label box holding the pixel wins, which can be a land or
  // water name.
  for (const Shown& s : shown_) {
    if (s.box.contains(pixel)) return s.label;
  }
  return nullptr;
}

bool MapView::event(QEvent* event) {
  // The ToolTip event is always taken here. Where there is nothing to show, the tooltip is hidden
  // and the event marked ignored.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const MapLabel* place = PlaceAt(help->pos());
    if (place != nullptr && !place->tooltip.isEmpty()) {
      QToolTip::showText(help->globalPos(), place->tooltip, this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace ormenta::maps
