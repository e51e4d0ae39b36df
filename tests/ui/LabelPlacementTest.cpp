// The label placement rule on small made-up sets of labels.
#include <QTest>
#include <cmath>
#include <vector>

#include "LabelPlacement.h"

namespace ormenta::maps {
namespace {

// Where a placed box lies relative to its request's point; Dropped stands for an empty result and
// Centred for a box that holds the point.
enum class Side { Right, Left, Above, Below, Centred, Dropped };

// Indexes by the enum's underlying value, so the names must stay in the same order as the members
// of Side.
const char* SideName(Side side) {
  static const char* names[] = {"right", "left", "above", "below", "centred", "dropped"};
  return names[static_cast<int>(side)];
}

// The order of the tests decides overlapping cases: a box that holds the point is Centred even if
// it also reaches past it. A box wholly to one side in x is Right or Left. Only a box spanning the
// point's x reaches the vertical test, where y grows downward. For point (200, 111) and a box from
// y 116 to 126, bottom 126 is not below 111, so it is Below.
Side SideOf(const LabelRequest& r, const std::optional<QRectF>& box) {
  // An empty optional is how PlaceLabels reports a label it could not place.
  if (!box) return Side::Dropped;
  if (box->contains(r.at)) return Side::Centred;
  if (box->left() > r.at.x()) return Side::Right;
  if (box->right() < r.at.x()) return Side::Left;
  return box->bottom() < r.at.y() ? Side::Above : Side::Below;
}

// A label set beside its point, 40 by 10 unless given. In the cases below these land right, left,
// above or below their dot, never over it.
LabelRequest Place(double x, double y, double w = 40, double h = 10) {
  return {QPointF(x, y), QSizeF(w, h), false, 3};
}
// A label spanning its own point. The cases show that with shifts 0 it is dropped when its middle
// is taken, and with 2 it can move below.
LabelRequest Across(double x, double y, double w, double h = 10, int shifts = 0) {
  return {QPointF(x, y), QSizeF(w, h), true, 0, shifts};
}

}  // namespace

class LabelPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void EachLabelTakesTheFirstFreeSideInOrderOfImportance() {
    struct Case {
      const char* name;
      // Order matters: a label placed earlier takes its space first, so swapping two requests can
      // change which one is dropped.
      std::vector<LabelRequest> requests;  // most important first
      std::vector<Side> sides;
    };
    const Case cases[] = {
        {"one label goes right of its dot", {Place(100, 100)}, {Side::Right}},
        {"right would leave the view: left", {Place(380, 100)}, {Side::Left}},
        {"in the top right corner: below", {Place(380, 4)}, {Side::Below}},
        {"the next label's right side is taken: left",
         {Place(100, 100), Place(100, 110)},
         {Side::Right, Side::Left}},
        {"a wide land label just above: below",
         {Across(200, 100, 300), Place(200, 110)},
         {Side::Centred, Side::Below}},
        {"a wide label above and below: dropped",
         {Across(200, 100, 300), Across(200, 122, 300), Place(200, 111)},
         {Side::Centred, Side::Centred, Side::Dropped}},
        {"two at one point: the more important keeps it",
         {Place(100, 100, 40), Place(100, 100, 60)},
         {Side::Right, Side::Dropped}},
        {"the same two the other way round",
         {Place(100, 100, 60), Place(100, 100, 40)},
         {Side::Right, Side::Dropped}},
        {"a dot under a label placed before: dropped",
         {Place(100, 100), Place(120, 100)},
         {Side::Right, Side::Dropped}},
        {"a label across its point has no other place",
         {Across(100, 100, 80), Across(100, 104, 80)},
         {Side::Centred, Side::Dropped}},
        {"a land's name moves down when its middle is taken",
         {Across(100, 100, 80), Across(100, 104, 80, 10, 2)},
         {Side::Centred, Side::Below}},
        {"a label wider than the view: dropped", {Across(200, 100, 500)}, {Side::Dropped}},
        {"no size or no number: dropped, the rest placed",
         {Place(100, 100, 0), Place(std::nan(""), 100), Place(100, 100, std::nan("")),
          Place(100, 100, HUGE_VAL), Place(1e300, -1e300), Place(100, 100)},
         {Side::Dropped, Side::Dropped, Side::Dropped, Side::Dropped, Side::Dropped, Side::Right}},
        {"far apart: all right",
         {Place(50, 50), Place(200, 50), Place(50, 150), Place(200, 150)},
         {Side::Right, Side::Right, Side::Right, Side::Right}},
    };
    // A 400 by 300 view. The right and left cases depend on it: a 40-wide label right of x 380
    // would pass the right edge at 400.
    const QRectF bounds(0, 0, 400, 300);
    for (const Case& c : cases) {
      // PlaceLabels gives one optional per request, in request order. The size check and the
      // index-by-index comparison below rely on that.
      const auto placed = PlaceLabels(c.requests, bounds, 2);
      QCOMPARE(placed.size(), c.requests.size());
      for (size_t i = 0; i < c.requests.size(); ++i) {
        // The side is judged from the placed box alone, so any placement rule that yields the same
        // side passes.
        const Side side = SideOf(c.requests[i], placed[i]);
        QVERIFY2(side == c.sides[i],
                 qPrintable(QStringLiteral("%1: label %2 %3, not %4")
                                .arg(QLatin1String(c.name))
                                .arg(i)
                                .arg(QLatin1String(SideName(side)), QLatin1String(SideName(c.sides[i])))));
      }
      // Whatever the case, what is placed lies in the view and overlaps nothing.
      for (size_t i = 0; i < placed.size(); ++i) {
        // Dropped labels take no space and cannot overlap anything.
        if (!placed[i]) continue;
        QVERIFY2(bounds.contains(*placed[i]), c.name);
        for (size_t j = i + 1; j < placed.size(); ++j) {
          // Each pair is checked once; j starts after i.
          QVERIFY2(!placed[j] || !placed[i]->intersects(*placed[j]), c.name);
        }
      }
    }
  }

  // A row of close points shows one name; spread out, as zooming in does, all.
  void ZoomingInShowsMoreNames() {
    // Counts how many of five dots in a row at the given spacing get a name, in a 600 by 300 view.
    auto count = [](double spacing) {
      std::vector<LabelRequest> row;
      for (int i = 0; i < 5; ++i) row.push_back(Place(20 + spacing * i, 100));
      const auto placed = PlaceLabels(row, QRectF(0, 0, 600, 300), 2);
      return std::count_if(placed.begin(), placed.end(), [](const auto& p) { return p.has_value(); });
    };
    // At spacing 8 the other four dots lie within 32 units of the first, inside the reach of its
    // 40-wide label.
    QCOMPARE(count(8), 1);
    QVERIFY(count(24) > 1 && count(24) < 5);
    // At spacing 60 each gap is wider than a 40-unit label, so every name fits to the right of its
    // dot.
    QCOMPARE(count(60), 5);
  }
};

}  // namespace ormenta::maps

QTEST_MAIN(ormenta::maps::LabelPlacementTest)
#include "LabelPlacementTest.moc"
