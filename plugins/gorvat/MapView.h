#pragma once
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

#include "MapData.h"

namespace ormenta::maps {

// Draws one map: land against sea, coasts, rivers and lakes, the names of
// lands, waters and places, and a scale bar. Labels are placed by importance
// with no two overlapping. The wheel and + / − zoom, dragging and the arrow
// keys pan, Home returns to the map's subject; a click on a place, or Enter
// on the chosen one, asks for its verses.
class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(MapLayers layers, QWidget* parent = nullptr);

  // Frames the map's subject again.
  void ResetView();
  // Zooms by factor around a point of the widget; pans by pixels.
  void ZoomAt(double factor, QPointF anchor);
  void PanBy(QPointF pixels);
  // Centres the view on a projected point, near enough to read the names
  // around it, and marks it.
  void ShowPoint(QPointF projected);
  double Scale() const { return scale_; }
  // The projected point at the widget's centre.
  QPointF Centre() const { return centre_; }
  // The projected area in view.
  QRectF VisibleArea() const;
  const MapLayers& Layers() const { return layers_; }
  // Labels drawn at the last paint, with their boxes in pixels.
  struct Shown {
    const MapLabel* label;
    QRectF box;
  };
  const std::vector<Shown>& ShownLabels() const { return shown_; }
  // How long the last paint took to place its labels, for the benchmarks.
  double LastPlacementMillis() const { return placementMillis_; }
  // The place chosen by the last click or Tab; null for none.
  const MapLabel* Chosen() const { return chosen_; }
  // The place, land or water of that name; null for none.
  const MapLabel* LabelNamed(const QString& name) const;
  // The place at a pixel: a dot near it or a label over it.
  const MapLabel* PlaceAt(QPoint pixel) const;

 signals:
  // A place (or land, or water) of the text was asked for: its name.
  void placeChosen(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  double FitScale() const;
  double HomeScale() const;
  QTransform ToDevice() const;
  void ClampView();
  void Choose(const MapLabel* label);
  void ChooseNext(bool forward);
  void DrawScaleBar(QPainter& painter) const;

  MapLayers layers_;
  QPointF centre_;    // projected point at the widget's centre
  double scale_ = 1;  // pixels per projected unit
  bool fitted_ = false;
  QFont placeFont_, majorFont_, waterFont_, regionFonts_[3];
  // Text sizes by label, in the order of regions, waters, places.
  std::vector<QSizeF> regionSizes_, waterSizes_, placeSizes_;
  std::vector<Shown> shown_;
  std::optional<QPointF> mark_;
  const MapLabel* chosen_ = nullptr;
  QPoint dragFrom_, pressedAt_;
  bool dragging_ = false, dragged_ = false;
  double placementMillis_ = 0;
};

}  // namespace ormenta::maps
