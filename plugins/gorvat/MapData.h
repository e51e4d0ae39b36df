#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace ormenta::maps {

// The three maps the library can show.
enum class MapKind { AncientEast, OldTestamentPalestine, NewTestamentPalestine };

struct MapSpec {
  const char* name;  // the argument of _ShowMap
  MapKind kind;
  QString title;
  QRectF box;  // longitude x, latitude y (south to north)
};
// The spec of a map name, or null for a name other than the three.
const MapSpec* MapByName(const char* name);

// A line or a ring, already projected.
struct MapRing {
  QPolygonF points;
  QRectF bounds;
};

// One layer at several levels of detail: level k leaves out what lies closer
// than kDetailTolerance[k] to the simplified line, so that a view far out
// does not draw many points to one pixel.
inline constexpr int kDetailLevels = 4;
inline constexpr double kDetailTolerance[kDetailLevels] = {0, 0.01, 0.03, 0.1};
struct MapLayer {
  std::vector<MapRing> levels[kDetailLevels];
};

struct MapLabel {
  QPointF point;  // projected
  QString text;
  int importance = 0;   // more verses, more important
  bool russian = true;  // a confirmed Russian name; else the English one
  QString tooltip;      // rich text: the name and the verse references
  bool region = false;  // labelled after the towns
};

// Everything one map draws, projected: x = longitude · cos(middle latitude),
// y = −latitude, so that north is up and a degree of latitude is the unit.
struct MapLayers {
  QRectF box;      // the map's extent, projected
  MapLayer land;   // rings, filled even-odd
  MapLayer lakes;  // rings
  MapLayer coast;  // lines
  MapLayer rivers;
  QRectF dataBox;                   // where the data reach, projected
  std::vector<MapLabel> waters;     // seas and gulfs
  std::vector<MapLabel> lakeNames;  // the larger lakes', placed after the places
  std::vector<MapLabel> places;     // sorted by importance, most first
};

// Builds the layers of one map from the embedded data; the data are parsed
// once per process.
MapLayers BuildLayers(const MapSpec& spec);

// The label rule: the Russian name when its confidence is high; a medium one
// only when every form found in the verses is an inflection of it.
struct PlaceNaming {
  QString english;
  QString russian;
  QString confidence;  // "high", "medium", "low" or empty
  QString formRule;    // "consonant", "a-stem", "derived", "as-found"
  QStringList forms;   // the word forms found in the place's verses
};
bool UseRussianName(const PlaceNaming& naming);

}  // namespace ormenta::maps
