#pragma once
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "MapData.h"

namespace ormenta::maps {

// Draws one map: land against sea, coasts, rivers and lakes, the waters'
// names and the places, whose labels are thinned by importance. The wheel
// and + / − zoom, dragging and the arrow keys pan, Home shows the whole map.
class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(MapLayers layers, QWidget* parent = nullptr);

  // Shows the whole map again.
  void ResetView();
  // Zooms by factor around a point of the widget; pans by pixels.
  void ZoomAt(double factor, QPointF anchor);
  void PanBy(QPointF pixels);
  double Scale() const { return scale_; }
  // The projected point at the widget's centre.
  QPointF Centre() const { return centre_; }
  // Labels drawn at the last paint.
  const std::vector<const MapLabel*>& ShownLabels() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  double FitScale() const;
  QTransform ToDevice() const;
  QRectF VisibleArea() const;
  void ClampView();
  const MapLabel* PlaceAt(QPoint pixel) const;

  MapLayers layers_;
  QPointF centre_;    // projected point at the widget's centre
  double scale_ = 1;  // pixels per projected unit
  bool fitted_ = false;
  QFont placeFont_, englishFont_, waterFont_;
  std::vector<double> placeWidths_;  // label widths, by place
  std::vector<const MapLabel*> shown_;
  QPoint dragFrom_;
  bool dragging_ = false;
};

}  // namespace ormenta::maps
