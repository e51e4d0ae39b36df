// The map view on a small made-up map: a land rectangle of 100 by 50 units
// that fills the map's extent, so the pixel at the view's centre is land
// whenever the view shows the map at all.
#include <QTest>
#include <algorithm>
#include <cmath>

#include "MapView.h"

namespace ormenta::maps {
namespace {

const QRectF kBox(0, 0, 100, 50);
const QColor kLandColour(0xf4, 0xee, 0xdc);
constexpr double kMaxZoom = 96;

MapLayers SmallMap() {
  MapLayers layers;
  layers.box = kBox;
  layers.home = kBox;
  layers.dataBox = kBox;
  const MapRing land{QPolygonF(kBox), kBox};
  for (auto& level : layers.land.levels) level.push_back(land);
  layers.places.push_back({QPointF(30, 20), QStringLiteral("Вефиль"), 10, LabelKind::Place, 0,
                           QStringLiteral("Вефиль"), QStringLiteral("Вефиль — 10 стихов")});
  return layers;
}

// The fit scale of a view of this size, in pixels per unit.
double Fit(QSize size) {
  return std::min(size.width() / kBox.width(), size.height() / kBox.height());
}

bool Finite(QPointF p) {
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

class MapViewTest : public QObject {
  Q_OBJECT

 private:
  // The view sits in a shown parent so that every resize reaches it at once.
  struct Shown {
    QWidget parent;
    MapView* view;
    explicit Shown(QSize size) : view(new MapView(SmallMap(), &parent)) {
      parent.resize(800, 600);
      view->setGeometry(QRect(QPoint(0, 0), size));
      parent.show();
      QTest::qWait(0);
    }
    QColor CentrePixel() const {
      const QImage image = view->grab().toImage();
      return image.pixelColor(image.width() / 2, image.height() / 2);
    }
  };

 private slots:
  void ZoomAtKeepsThePointUnderTheAnchorAndStaysInItsBounds() {
    struct Case {
      const char* name;
      double factor;
      QPointF anchor;
      double scale;    // in fits
      QPointF centre;  // projected
    };
    const QSize size(400, 300);  // fit 4: the map is 400 by 200 pixels
    const Case cases[] = {
        {"twice at the centre", 2, {200, 150}, 2, {50, 25}},
        // The point under (300, 150), 75 units across, stays there: the centre moves to 62.5.
        {"twice right of the centre", 2, {300, 150}, 2, {62.5, 25}},
        {"out past the whole map", 0.25, {200, 150}, 1, {50, 25}},
        {"in past the limit", 1000, {200, 150}, kMaxZoom, {50, 25}},
        {"a zero factor is ignored", 0, {200, 150}, 1, {50, 25}},
        {"a negative factor is ignored", -2, {200, 150}, 1, {50, 25}},
        {"a factor that is no number is ignored", std::nan(""), {200, 150}, 1, {50, 25}},
    };
    for (const Case& c : cases) {
      Shown shown(size);
      QCOMPARE(shown.view->Scale(), Fit(size));
      shown.view->ZoomAt(c.factor, c.anchor);
      QVERIFY2(qFuzzyCompare(shown.view->Scale(), c.scale * Fit(size)), c.name);
      QVERIFY2(qFuzzyCompare(shown.view->Centre().x() + 1, c.centre.x() + 1), c.name);
      QVERIFY2(qFuzzyCompare(shown.view->Centre().y() + 1, c.centre.y() + 1), c.name);
    }
  }

  void PanByMovesByPixelsAndKeepsTheCentreOnTheMap() {
    struct Case {
      const char* name;
      QPointF pixels;
      QPointF centre;
    };
    // At scale 4 (twice the fit of 2) a pixel is a quarter of a unit.
    const Case cases[] = {
        {"right and down", {40, 20}, {40, 20}},
        {"left and up", {-40, -20}, {60, 30}},
        {"far to the left", {-1e6, 0}, {100, 25}},
        {"far up", {0, 1e6}, {50, 0}},
        {"nothing", {0, 0}, {50, 25}},
        {"no number", {std::nan(""), 3}, {50, 25}},
        {"infinite", {HUGE_VAL, 0}, {50, 25}},
    };
    for (const Case& c : cases) {
      Shown shown(QSize(200, 100));
      shown.view->ZoomAt(2, QPointF(100, 50));
      QCOMPARE(shown.view->Scale(), 4.0);
      shown.view->PanBy(c.pixels);
      QVERIFY2(shown.view->Centre() == c.centre, c.name);
      QCOMPARE(shown.view->Scale(), 4.0);
    }
  }

  // A view first laid out with no width or height, or squeezed to nothing
  // later, is panned and zoomed there and then given a size: it shows the map.
  void AViewOfNoSizeComesBackWithTheMap() {
    struct Case {
      const char* name;
      QSize first;      // the size the view is shown at
      QSize squeezed;   // then this one, where it is panned and zoomed
      double zoomedIn;  // the zoom before the squeeze, in fits
    };
    const Case cases[] = {
        {"no height from the start", {300, 0}, {300, 0}, 1},
        {"no width from the start", {0, 300}, {0, 300}, 1},
        {"nothing at all from the start", {0, 0}, {0, 0}, 1},
        {"squeezed to no height", {400, 300}, {400, 0}, 4},
        {"squeezed to nothing", {400, 300}, {0, 0}, 1},
    };
    const QSize last(400, 300);
    for (const Case& c : cases) {
      Shown shown(c.first);
      shown.view->ZoomAt(c.zoomedIn, QPointF(200, 150));
      shown.view->setGeometry(QRect(QPoint(0, 0), c.squeezed));
      QVERIFY2(shown.view->Scale() > 0, c.name);
      // What a drag and the keys do to a view of this size.
      shown.view->PanBy(QPointF(0, 0));
      shown.view->PanBy(QPointF(c.squeezed.width() / 8.0, c.squeezed.height() / 8.0));
      shown.view->ZoomAt(1.25, QPointF(c.squeezed.width() / 2.0, c.squeezed.height() / 2.0));
      shown.view->ZoomAt(1 / 1.25, QPointF(0, 0));
      QTest::keyClick(shown.view, Qt::Key_Down);
      QVERIFY2(shown.view->Scale() > 0 && std::isfinite(shown.view->Scale()), c.name);
      QVERIFY2(Finite(shown.view->Centre()), c.name);

      shown.view->setGeometry(QRect(QPoint(0, 0), last));
      QVERIFY2(shown.view->Scale() >= Fit(last) && shown.view->Scale() <= kMaxZoom * Fit(last), c.name);
      QVERIFY2(kBox.contains(shown.view->Centre()), c.name);
      QVERIFY2(shown.CentrePixel() == kLandColour, c.name);
      if (c.first.isEmpty()) {  // never fitted before: the whole map now
        QVERIFY2(shown.view->Scale() == Fit(last), c.name);
        QVERIFY2(shown.view->Centre() == kBox.center(), c.name);
      }
    }
  }
};

}  // namespace ormenta::maps

QTEST_MAIN(ormenta::maps::MapViewTest)
#include "MapViewTest.moc"
