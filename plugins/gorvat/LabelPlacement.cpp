/*
 * Places labels greedily in request order. Each request yields a few candidate boxes, and the
 * first one that lies inside bounds and is at least gap clear of every box already taken is kept.
 * It is then recorded with its dot, so later labels avoid both. A coarse grid of 64-pixel cells
 * holds the taken boxes, so each test checks only the boxes that share a cell with the candidate.
 */
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace ormenta::maps {
namespace {

// The boxes already taken, bucketed by a coarse grid so that a dense view
// tests each box against its neighbours only.
class TakenBoxes {
 public:
  // Cell counts are clamped to 1..1024: a zero-size bounds still has one cell, and anything past
  // the last column or row falls into the last one.
  explicit TakenBoxes(const QRectF& bounds) : origin_(bounds.topLeft()) {
    columns_ = static_cast<int>(std::clamp(std::ceil(bounds.width() / kCell), 1.0, 1024.0));
    rows_ = static_cast<int>(std::clamp(std::ceil(bounds.height() / kCell), 1.0, 1024.0));
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  }

  // The visitor returns false on the first intersecting box, which stops the walk at once.
  bool Free(const QRectF& r) const {
    bool free = true;
    ForCells(r, [&](std::vector<int>& cell) {
      for (int i : cell) {
        if (boxes_[static_cast<size_t>(i)].intersects(r)) {
          free = false;
          return false;
        }
      }
      return true;
    });
    return free;
  }

  // The box is stored once, and its index is listed in every cell it covers.
  void Take(const QRectF& r) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(r);
    ForCells(r, [&](std::vector<int>& cell) {
      cell.push_back(index);
      return true;
    });
  }

 private:
  static constexpr double kCell = 64;

  template <typename Visit>
  void ForCells(const QRectF& r, Visit visit) const {
    const int left = Column(r.left()), right = Column(r.right());
    const int top = Row(r.top()), bottom = Row(r.bottom());
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (!visit(cells_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x)]))
          return;
      }
    }
  }
  // Clamped before the cast: a box far outside would not fit an int.
  int Column(double x) const {
    return static_cast<int>(std::clamp(std::floor((x - origin_.x()) / kCell), 0.0, columns_ - 1.0));
  }
  int Row(double y) const {
    return static_cast<int>(std::clamp(std::floor((y - origin_.y()) / kCell), 0.0, rows_ - 1.0));
  }

  QPointF origin_;
  int columns_ = 1, rows_ = 1;
  mutable std::vector<std::vector<int>> cells_;
  std::vector<QRectF> boxes_;
};

}  // namespace

std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                               const QRectF& bounds, double gap) {
  std::vector<std::optional<QRectF>> placed(requests.size());
  TakenBoxes taken(bounds);
  const QMarginsF margin(gap, gap, gap, gap);
  for (size_t i = 0; i < requests.size(); ++i) {
    const LabelRequest& r = requests[i];
    const double w = r.size.width(), h = r.size.height();
    // The negated comparisons also catch NaN sizes; such a request stays unplaced.
    if (!std::isfinite(r.at.x()) || !std::isfinite(r.at.y()) || !(w > 0) || !(h > 0) || !std::isfinite(w) ||
        !std::isfinite(h)) {
      continue;
    }
    const double d = r.dot;
    const QRectF dot(r.at.x() - d, r.at.y() - d, 2 * d, 2 * d);
    // A dot overlapping any placed box drops the whole label; the dot is tested without the gap.
    if (d > 0 && !taken.Free(dot)) continue;
    const double side = d + gap;
    constexpr int kMaxShifts = 2;
    QRectF tries[(1 + 2 * kMaxShifts) * 5];
    int count = 0;
    if (r.centred) {
      const QRectF centred(r.at.x() - w / 2, r.at.y() - h / 2, w, h);
      const int shifts = std::clamp(r.shifts, 0, kMaxShifts);
      // With shifts 1, each sideways offset gives a level try, one a height up and one a height
      // down: 15 in all, within the 25-box array. With shifts 0 the break leaves only the box
      // centred on the point.
      for (double dx : {0.0, w / 2, -w / 2, 0.8 * w, -0.8 * w}) {
        for (int k = 0; k <= shifts; ++k) {
          tries[count++] = centred.translated(dx, -k * h);
          if (k > 0) tries[count++] = centred.translated(dx, k * h);
        }
        if (shifts == 0) break;
      }
    } else {
      // Beside-dot tries start d + gap from the point, so they clear their own dot by gap.
      tries[count++] = QRectF(r.at.x() + side, r.at.y() - h / 2, w, h);
      tries[count++] = QRectF(r.at.x() - side - w, r.at.y() - h / 2, w, h);
      tries[count++] = QRectF(r.at.x() - w / 2, r.at.y() - side - h, w, h);
      tries[count++] = QRectF(r.at.x() - w / 2, r.at.y() + side, w, h);
    }
    for (int k = 0; k < count; ++k) {
      // Only the candidate is widened by gap, so any two placed boxes end at least gap apart.
      if (!bounds.contains(tries[k]) || !taken.Free(tries[k].marginsAdded(margin))) continue;
      taken.Take(tries[k]);
      if (d > 0) taken.Take(dot);
      placed[i] = tries[k];
      break;
    }
  }
  return placed;
}

}  // namespace ormenta::maps
