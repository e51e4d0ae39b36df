#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace ormenta::maps {

// One label to place, in pixels.
struct LabelRequest {
  QPointF at;      // the point it names
  QSizeF size;     // the text's box
  bool centred;    // across its point (a land, a water); else beside a dot
  double dot = 0;  // the dot's radius: it must stay clear of other labels
  // A centred label may also move up or down by its height up to this many
  // times (at most 2), and aside by half its width or more: a land's name has room
  // across its land.
  int shifts = 0;
};

// Where each label went, or nothing for one left out. Requests come most
// important first; each takes the first free place among right, left, above
// and below its dot (a centred one its own, or one of its shifts), inside bounds, clear of
// every label and dot already placed by gap pixels. So where two would
// overlap the less important one goes, and a view zoomed in, where points
// stand further apart, shows more names.
std::vector<std::optional<QRectF>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                               const QRectF& bounds, double gap);

}  // namespace ormenta::maps
