#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace ormenta::maps {

// The three maps the library can show.
enum class MapKind { AncientEast, OldTestamentPalestine, NewTestamentPalestine };

struct MapSpec {
  const char* name;  // the argument of _ShowMap
  MapKind kind;
  QString title;
  QRectF box;   // longitude x, latitude y (south to north)
  QRectF home;  // the map's subject: the first view, and Home's
};
// The spec of a map name, or null for a name other than the three.
const MapSpec* MapByName(const char* name);
// The three, in the order a place is looked for: the new-testament map first.
const std::vector<const MapSpec*>& AllMaps();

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

enum class LabelKind {
  Place,   // a town or another point, with its dot
  Water,   // a sea, lake or river: across its point, no dot
  Region,  // a land: in spaced capitals across its middle
};

struct MapLabel {
  QPointF point;       // projected
  QString text;        // as drawn; empty for a place without a name: a bare dot
  int importance = 0;  // verses that name it; labels are placed most first
  LabelKind kind = LabelKind::Place;
  int rank = 0;  // a region's: 1 for the largest lands, 3 for the smallest
  QString name;  // the name as the text spells it, searched for on a click; empty when none
  QString tooltip;
  double minScale = 0;  // drawn only from this many pixels per unit (a small water)
};

// Everything one map draws, projected: x = longitude · cos(middle latitude),
// y = −latitude, so that north is up and a degree of latitude is the unit.
struct MapLayers {
  QRectF box;      // the map's extent, projected
  QRectF home;     // its subject
  MapLayer land;   // rings, filled even-odd
  MapLayer lakes;  // rings
  MapLayer coast;  // lines
  MapLayer rivers;
  QRectF dataBox;                 // where the data reach, projected
  std::vector<MapLabel> regions;  // larger lands first
  std::vector<MapLabel> waters;   // seas and lakes with no place of the text behind them
  std::vector<MapLabel> places;   // most important first; linked waters among them
};

// Builds the layers of one map from the embedded data; the data are parsed
// once per process.
MapLayers BuildLayers(const MapSpec& spec);
// The projection of BuildLayers for that map.
QPointF Project(const MapSpec& spec, QPointF lonLat);

// A place the text names, as a word of the text finds it.
struct PlaceOnMap {
  const MapSpec* map;
  QString name;  // nominative, as the text spells it
  QPointF lonLat;
};
// The place of which word (exactly as it stands in the text) is a form, on
// the first map that shows it; the most often named one when several share
// the form.
std::optional<PlaceOnMap> PlaceOfWord(const QString& word);
// The place of that name on that map, as PlaceOfWord finds it.
std::optional<PlaceOnMap> PlaceNamed(const MapSpec& map, const QString& name);

// "12 стихов": a number of verses in words.
QString VerseCount(int count);

}  // namespace ormenta::maps
