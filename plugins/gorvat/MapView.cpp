#include "MapView.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ormenta::maps {
namespace {

const QColor kSea(0xcd, 0xe2, 0xf0);
const QColor kLand(0xf4, 0xee, 0xdc);
const QColor kCoast(0x4f, 0x79, 0x9e);
const QColor kRiver(0x5f, 0x94, 0xc8);
const QColor kWaterText(0x2d, 0x5c, 0x8a);
const QColor kPlace(0x8a, 0x1c, 0x1c);
const QColor kRussianText(0x20, 0x20, 0x20);
const QColor kEnglishText(0x80, 0x80, 0x80);
const QColor kMinorPlace(0xa0, 0x90, 0x80);
const QColor kOutside(0xe4, 0xe4, 0xe4);

constexpr double kMaxZoom = 96;
constexpr double kMinScale = 1e-6;
constexpr int kLabelGap = 2;

}  // namespace

MapView::MapView(MapLayers layers, QWidget* parent) : QWidget(parent), layers_(std::move(layers)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  placeFont_ = font();
  placeFont_.setPointSizeF(9);
  englishFont_ = placeFont_;
  englishFont_.setItalic(true);
  englishFont_.setPointSizeF(8);
  waterFont_ = placeFont_;
  waterFont_.setItalic(true);
  waterFont_.setPointSizeF(10);
  waterFont_.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  const QFontMetricsF russian(placeFont_), english(englishFont_);
  placeWidths_.reserve(layers_.places.size());
  for (const MapLabel& place : layers_.places) {
    placeWidths_.push_back((place.russian ? russian : english).horizontalAdvance(place.text));
  }
}

// A view of no width or height fits as if it had one pixel: a scale of 0
// would turn every later pan into 0 / 0 and leave the centre lost for good.
double MapView::FitScale() const {
  const QRectF box = layers_.box;
  const double fit = std::min(std::max(width(), 1) / box.width(), std::max(height(), 1) / box.height());
  return std::isfinite(fit) && fit > kMinScale ? fit : kMinScale;
}

void MapView::ResetView() {
  centre_ = layers_.box.center();
  scale_ = FitScale();
  update();
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The whole map is fitted to the first real size, not to an empty one; a
  // view squeezed to nothing keeps its place and zoom for when it comes back.
  if (!fitted_) {
    fitted_ = !size().isEmpty();
    ResetView();
  } else if (!size().isEmpty()) {
    ClampView();
  }
}

QTransform MapView::ToDevice() const {
  QTransform t;
  t.translate(width() / 2.0, height() / 2.0);
  t.scale(scale_, scale_);
  t.translate(-centre_.x(), -centre_.y());
  return t;
}

QRectF MapView::VisibleArea() const {
  const QSizeF size(width() / scale_, height() / scale_);
  return QRectF(centre_ - QPointF(size.width() / 2, size.height() / 2), size);
}

void MapView::ClampView() {
  const double fit = FitScale();
  scale_ = std::isfinite(scale_) ? std::clamp(scale_, fit, fit * kMaxZoom) : fit;
  // The centre stays inside the map's extent: the map cannot be lost.
  const QRectF box = layers_.box;
  if (!std::isfinite(centre_.x()) || !std::isfinite(centre_.y())) centre_ = box.center();
  centre_.setX(std::clamp(centre_.x(), box.left(), box.right()));
  centre_.setY(std::clamp(centre_.y(), box.top(), box.bottom()));
}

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
  centre_ -= pixels / scale_;
  ClampView();
  update();
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kSea);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF visible = VisibleArea();
  const QTransform toDevice = ToDevice();

  // The coarsest detail whose tolerance is under a pixel.
  int level = 0;
  while (level + 1 < kDetailLevels && kDetailTolerance[level + 1] * scale_ < 0.7) ++level;
  auto ringsOf = [&](const MapLayer& layer) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const MapRing& ring : layer.levels[level]) {
      if (ring.bounds.intersects(visible)) path.addPolygon(ring.points);
    }
    return path;
  };

  painter.setTransform(toDevice);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLand);
  painter.drawPath(ringsOf(layers_.land));
  QPen coast(kCoast, 1.0);
  coast.setCosmetic(true);
  painter.setPen(coast);
  painter.setBrush(kSea);
  painter.drawPath(ringsOf(layers_.lakes));
  for (const MapRing& line : layers_.coast.levels[level]) {
    if (line.bounds.intersects(visible)) painter.drawPolyline(line.points);
  }
  QPen river(kRiver, 1.0);
  river.setCosmetic(true);
  painter.setPen(river);
  for (const MapRing& line : layers_.rivers.levels[level]) {
    if (line.bounds.intersects(visible)) painter.drawPolyline(line.points);
  }
  painter.resetTransform();

  // Beyond the data's reach nothing is known: neither land nor sea.
  QPainterPath outside;
  outside.addRect(rect());
  QPainterPath reached;
  reached.addRect(toDevice.mapRect(layers_.dataBox));
  painter.setPen(Qt::NoPen);
  painter.fillPath(outside.subtracted(reached), kOutside);

  // Labels: first come, first placed; one that would overlap is left out.
  std::vector<QRectF> taken;
  auto free = [&taken](const QRectF& r) {
    return std::none_of(taken.begin(), taken.end(), [&r](const QRectF& t) { return t.intersects(r); });
  };
  const QFontMetricsF waterMetrics(waterFont_);
  auto placeWaters = [&](const std::vector<MapLabel>& waters) {
    painter.setFont(waterFont_);
    painter.setPen(kWaterText);
    for (const MapLabel& water : waters) {
      if (!visible.contains(water.point)) continue;
      const QPointF at = toDevice.map(water.point);
      const double w = waterMetrics.horizontalAdvance(water.text);
      const QRectF r(at.x() - w / 2, at.y() - waterMetrics.height() / 2, w, waterMetrics.height());
      if (!QRectF(rect()).contains(r) || !free(r)) continue;
      painter.drawText(r, Qt::AlignCenter, water.text);
      taken.push_back(r);
    }
  };
  placeWaters(layers_.waters);

  // Places by importance: the label goes right, left, above or below its dot.
  shown_.clear();
  std::vector<std::pair<size_t, QRectF>> labelled;
  std::vector<QPointF> minor;
  const QFontMetricsF russian(placeFont_), english(englishFont_);
  for (size_t i = 0; i < layers_.places.size(); ++i) {
    const MapLabel& place = layers_.places[i];
    if (!visible.contains(place.point)) continue;
    const QPointF at = toDevice.map(place.point);
    const double h = (place.russian ? russian : english).height();
    const double w = placeWidths_[i] + kLabelGap;
    const QRectF dot(at.x() - 3, at.y() - 3, 6, 6);
    const QRectF tries[] = {
        QRectF(at.x() + 5, at.y() - h / 2, w, h),
        QRectF(at.x() - 5 - w, at.y() - h / 2, w, h),
        QRectF(at.x() - w / 2, at.y() - 4 - h, w, h),
        QRectF(at.x() - w / 2, at.y() + 4, w, h),
    };
    const QRectF* chosen = nullptr;
    if (free(dot)) {
      for (const QRectF& r : tries) {
        if (free(r)) {
          chosen = &r;
          break;
        }
      }
    }
    if (chosen == nullptr) {
      minor.push_back(at);
      continue;
    }
    taken.push_back(*chosen);
    taken.push_back(dot);
    labelled.emplace_back(i, *chosen);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMinorPlace);
  for (const QPointF& at : minor) painter.drawEllipse(at, 1.5, 1.5);
  for (const auto& [i, r] : labelled) {
    const MapLabel& place = layers_.places[i];
    shown_.push_back(&place);
    painter.setPen(Qt::white);
    painter.setBrush(kPlace);
    painter.drawEllipse(toDevice.map(place.point), 3, 3);
    painter.setFont(place.russian ? placeFont_ : englishFont_);
    painter.setPen(place.russian ? kRussianText : kEnglishText);
    painter.drawText(r, Qt::AlignCenter, place.text);
  }
  placeWaters(layers_.lakeNames);
}

void MapView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) ZoomAt(std::pow(1.25, steps), event->position());
  event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle(width() / 2.0, height() / 2.0);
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
    default:
      QWidget::keyPressEvent(event);
  }
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
  }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint now = event->position().toPoint();
  PanBy(now - dragFrom_);
  dragFrom_ = now;
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    unsetCursor();
  }
}

const MapLabel* MapView::PlaceAt(QPoint pixel) const {
  const QTransform toDevice = ToDevice();
  const MapLabel* nearest = nullptr;
  double best = 8 * 8;
  for (const MapLabel& place : layers_.places) {
    const QPointF d = toDevice.map(place.point) - QPointF(pixel);
    const double distance = QPointF::dotProduct(d, d);
    if (distance < best) {
      best = distance;
      nearest = &place;
    }
  }
  return nearest;
}

bool MapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const MapLabel* place = PlaceAt(help->pos())) {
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
