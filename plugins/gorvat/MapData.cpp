/*
 * Turns GeoJSON embedded in the library into per-map drawing layers and place lookups. Shapes()
 * and Names() each parse their files once, on first call, into static data in longitude and
 * latitude that nothing later changes. BuildLayers projects that data for one MapSpec, simplifies
 * every line at each detail level, and builds water, region and place labels ordered most
 * important first. PlaceOfWord and PlaceNamed search the same names to find which map shows a word
 * or name, and return the point unprojected.
 */
#include "MapData.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

// The GeoJSON files, embedded by MapGeoData.S.
extern "C" {
// Each begin/end pair bounds one file's bytes; Features wraps them with fromRawData, which does
// not copy.
extern const char ormenta_map_land_begin[], ormenta_map_land_end[];
extern const char ormenta_map_coastline_begin[], ormenta_map_coastline_end[];
extern const char ormenta_map_rivers_begin[], ormenta_map_rivers_end[];
extern const char ormenta_map_lakes_begin[], ormenta_map_lakes_end[];
extern const char ormenta_map_sea_labels_begin[], ormenta_map_sea_labels_end[];
extern const char ormenta_map_places_begin[], ormenta_map_places_end[];
extern const char ormenta_map_regions_begin[], ormenta_map_regions_end[];
}

namespace ormenta::maps {
namespace {

using Ring = std::vector<QPointF>;  // longitude, latitude

// Every line, polygon ring or hole becomes one part, and a Point becomes a one-point part.
struct RawFeature {
  std::vector<Ring> parts;  // lines, or the rings of polygons
  QString name;
  QString kind;  // featurecla
};

struct RawPlace {
  QPointF lonLat;
  QString english;
  QString russian;    // empty: no trustworthy name, a bare dot
  QStringList forms;  // the name's forms in the place's verses
  QString testament;  // "OT", "NT" or "OT+NT"
  int mentions = 0;
  bool region = false;  // the record stands for a land: its point is a town's
  bool water = false;   // a sea, lake or river
};

// rank orders region labels, lower first; it is 3 when the file gives none.
struct RawRegion {
  QPointF lonLat;
  QString russian;
  QStringList maps;  // "one", "two", "three"
  int rank = 3;
};

struct RawShapes {
  std::vector<RawFeature> land, coast, rivers, lakes, seas;
};

struct RawNames {
  std::vector<RawPlace> places;  // most named first
  std::vector<RawRegion> regions;
};

// Invalid JSON or a missing features key gives an empty array, so that layer is simply empty.
QJsonArray Features(const char* begin, const char* end) {
  const QByteArray bytes = QByteArray::fromRawData(begin, static_cast<qsizetype>(end - begin));
  return QJsonDocument::fromJson(bytes).object().value(QLatin1String("features")).toArray();
}

// A coordinate lacking either number reads that number as 0.
Ring RingOf(const QJsonArray& points) {
  Ring ring;
  ring.reserve(static_cast<size_t>(points.size()));
  for (const auto& p : points) {
    const QJsonArray xy = p.toArray();
    ring.emplace_back(xy.at(0).toDouble(), xy.at(1).toDouble());
  }
  return ring;
}

// Lines and polygon rings alike become lists of rings.
std::vector<RawFeature> ShapesOf(const char* begin, const char* end) {
  // Features of any other geometry type are kept with no parts. addTo later skips parts under two
  // points, so Point features draw nothing.
  std::vector<RawFeature> shapes;
  for (const auto& value : Features(begin, end)) {
    const QJsonObject feature = value.toObject();
    const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
    const QJsonObject properties = feature.value(QLatin1String("properties")).toObject();
    const QString type = geometry.value(QLatin1String("type")).toString();
    const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
    RawFeature shape;
    shape.name = properties.value(QLatin1String("name")).toString();
    shape.kind = properties.value(QLatin1String("featurecla")).toString();
    if (type == QLatin1String("Point")) {
      shape.parts.push_back({QPointF(coordinates.at(0).toDouble(), coordinates.at(1).toDouble())});
    } else if (type == QLatin1String("LineString")) {
      shape.parts.push_back(RingOf(coordinates));
    } else if (type == QLatin1String("MultiLineString") || type == QLatin1String("Polygon")) {
      for (const auto& line : coordinates) shape.parts.push_back(RingOf(line.toArray()));
    } else if (type == QLatin1String("MultiPolygon")) {
      for (const auto& polygon : coordinates) {
        for (const auto& ring : polygon.toArray()) shape.parts.push_back(RingOf(ring.toArray()));
      }
    }
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

// Waters that the text names: the first word of the name says so, or the
// river is one of the great ones.
const QStringList kGreatRivers = {QStringLiteral("Euphrates"), QStringLiteral("Tigris"),
                                  QStringLiteral("Nile")};
constexpr double kSmallWaterScale = 100;

// A name qualifies by its first word (море, река, озеро) or by a last word of море, as in
// Галилейское море. A place with no Russian name is never water, even the Jordan.
bool IsWater(const QString& english, const QString& russian) {
  static const QStringList heads = {QStringLiteral("море"), QStringLiteral("река"), QStringLiteral("озеро")};
  const QStringList words = russian.split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return false;
  return heads.contains(words.front()) || words.back() == QLatin1String("море") ||
         english == QLatin1String("Jordan") || kGreatRivers.contains(english);
}

// Places whose note says unknown or not-a-place are dropped. The stable sort puts the most
// mentioned first and keeps file order among equals; every later search relies on this order to
// prefer the most named place.
RawNames ParseNames() {
  RawNames names;
  for (const auto& value : Features(ormenta_map_places_begin, ormenta_map_places_end)) {
    const QJsonObject feature = value.toObject();
    const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
    if (geometry.value(QLatin1String("type")).toString() != QLatin1String("Point")) continue;
    const QJsonObject p = feature.value(QLatin1String("properties")).toObject();
    const QString note = p.value(QLatin1String("coord_note")).toString();
    if (note.contains(QLatin1String("unknown")) || note.contains(QLatin1String("not-a-place"))) continue;
    const QJsonArray xy = geometry.value(QLatin1String("coordinates")).toArray();
    RawPlace place;
    place.lonLat = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    place.english = p.value(QLatin1String("name")).toString();
    // Only a name checked against the text is shown; any other place is a dot.
    if (p.value(QLatin1String("ru_confidence")).toString() == QLatin1String("high")) {
      place.russian = p.value(QLatin1String("ru")).toString();
      // The forms are the keys of the ru_forms object; its values are not read.
      place.forms = p.value(QLatin1String("ru_forms")).toObject().keys();
    }
    place.testament = p.value(QLatin1String("testament")).toString();
    place.mentions = p.value(QLatin1String("mentions")).toInt();
    place.region = note.contains(QLatin1String("region"));
    place.water = IsWater(place.english, place.russian);
    names.places.push_back(std::move(place));
  }
  std::stable_sort(names.places.begin(), names.places.end(),
                   [](const RawPlace& a, const RawPlace& b) { return a.mentions > b.mentions; });
  for (const auto& value : Features(ormenta_map_regions_begin, ormenta_map_regions_end)) {
    const QJsonObject feature = value.toObject();
    const QJsonArray xy =
        feature.value(QLatin1String("geometry")).toObject().value(QLatin1String("coordinates")).toArray();
    const QJsonObject p = feature.value(QLatin1String("properties")).toObject();
    RawRegion region;
    region.lonLat = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    region.russian = p.value(QLatin1String("ru")).toString();
    for (const auto& map : p.value(QLatin1String("maps")).toArray()) region.maps.push_back(map.toString());
    region.rank = p.value(QLatin1String("rank")).toInt(3);
    names.regions.push_back(std::move(region));
  }
  return names;
}

// A function-local static: parsed on the first call and shared by every map afterwards.
const RawNames& Names() {
  static const RawNames names = ParseNames();
  return names;
}

const RawShapes& Shapes() {
  static const RawShapes shapes = [] {
    RawShapes s;
    s.land = ShapesOf(ormenta_map_land_begin, ormenta_map_land_end);
    s.coast = ShapesOf(ormenta_map_coastline_begin, ormenta_map_coastline_end);
    s.rivers = ShapesOf(ormenta_map_rivers_begin, ormenta_map_rivers_end);
    s.lakes = ShapesOf(ormenta_map_lakes_begin, ormenta_map_lakes_end);
    s.seas = ShapesOf(ormenta_map_sea_labels_begin, ormenta_map_sea_labels_end);
    return s;
  }();
  return shapes;
}

// Russian names of the waters of the geodata; a water without one is not
// labelled.
QString WaterName(const QString& english) {
  // value() returns an empty string for a name that is not listed, and callers treat that as "not
  // labelled".
  static const QHash<QString, QString> names = {
      {QStringLiteral("Mediterranean Sea"), QStringLiteral("Средиземное море")},
      {QStringLiteral("Black Sea"), QStringLiteral("Черное море")},
      {QStringLiteral("Caspian Sea"), QStringLiteral("Каспийское море")},
      {QStringLiteral("Red Sea"), QStringLiteral("Красное море")},
      {QStringLiteral("Arabian Sea"), QStringLiteral("Аравийское море")},
      {QStringLiteral("Persian Gulf"), QStringLiteral("Персидский залив")},
      {QStringLiteral("Gulf of Oman"), QStringLiteral("Оманский залив")},
      {QStringLiteral("Aegean Sea"), QStringLiteral("Эгейское море")},
      {QStringLiteral("Sea of Crete"), QStringLiteral("Критское море")},
      {QStringLiteral("Sea of Marmara"), QStringLiteral("Мраморное море")},
      {QStringLiteral("Gulf of  Suez"), QStringLiteral("Суэцкий залив")},
      {QStringLiteral("Gulf of Aqaba"), QStringLiteral("Акабский залив")},
      {QStringLiteral("Dead Sea"), QStringLiteral("Мертвое море")},
      {QStringLiteral("Sea of Galilee"), QStringLiteral("Галилейское море")},
      {QStringLiteral("Lake Van"), QStringLiteral("озеро Ван")},
      {QStringLiteral("Lake Urmia"), QStringLiteral("озеро Урмия")},
  };
  return names.value(english);
}

// The place of the text that a water of the geodata is, by the place's
// English name: its label then lists the place's verses.
QString WaterPlace(const QString& english) {
  static const QHash<QString, QString> places = {
      {QStringLiteral("Mediterranean Sea"), QStringLiteral("Great Sea")},
      {QStringLiteral("Red Sea"), QStringLiteral("Red Sea")},
      {QStringLiteral("Dead Sea"), QStringLiteral("Salt Sea")},
      {QStringLiteral("Sea of Galilee"), QStringLiteral("Sea of Galilee")},
  };
  return places.value(english);
}

// The testament must fit: NT for the New Testament map, OT for the other two, or OT+NT for any
// map. The point must also lie in the box widened by half a degree. Example: the Palestine box
// spans longitude 34.0–36.9, so a place at 33.6 counts and one at 33.4 does not.
bool OnMap(const RawPlace& place, const MapSpec& spec) {
  const bool newTestament = spec.kind == MapKind::NewTestamentPalestine;
  const bool inTestament = place.testament == QLatin1String("OT+NT") ||
                           place.testament == (newTestament ? QLatin1String("NT") : QLatin1String("OT"));
  return inTestament && spec.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place.lonLat);
}

bool OnMap(const RawRegion& region, const MapSpec& spec) {
  return region.maps.contains(QLatin1String(spec.name));
}

// A linear search in mentions order, so the most mentioned place with that English name wins.
const RawPlace* PlaceByEnglish(const QString& english) {
  for (const RawPlace& place : Names().places) {
    if (place.english == english) return &place;
  }
  return nullptr;
}

// Example: name N with 3 mentions gives "N — 3 стиха"; with no mentions, just the name.
QString Tooltip(const QString& name, int mentions) {
  return mentions > 0 ? QStringLiteral("%1 — %2").arg(name, VerseCount(mentions)) : name;
}

// Douglas–Peucker: the points that stay within tolerance of the line are left out.
QPolygonF Simplify(const QPolygonF& line, double tolerance) {
  if (tolerance <= 0 || line.size() < 3) return line;
  std::vector<bool> keep(static_cast<size_t>(line.size()), false);
  keep.front() = keep.back() = true;
  // Spans still to examine are kept on an explicit stack instead of by recursion; both end points
  // are always kept.
  std::vector<std::pair<qsizetype, qsizetype>> spans = {{0, line.size() - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    const QPointF a = line[first], b = line[last];
    const QPointF ab = b - a;
    const double length = std::hypot(ab.x(), ab.y());
    double worst = -1;
    qsizetype at = -1;
    for (qsizetype i = first + 1; i < last; ++i) {
      const QPointF ap = line[i] - a;
      // The perpendicular distance to the line through a and b comes from the cross product. When
      // a and b coincide, as at the ends of a closed ring, the plain distance to a is used
      // instead.
      const double d =
          length > 0 ? std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / length : std::hypot(ap.x(), ap.y());
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    // Example: for (0,0), (1,0.1), (2,0) at tolerance 0.5, the middle point is 0.1 from the chord,
    // so only the ends stay. At tolerance 0.05 it is kept, and both halves are pushed, each with
    // no interior point.
    if (at >= 0 && worst > tolerance) {
      keep[static_cast<size_t>(at)] = true;
      spans.emplace_back(first, at);
      spans.emplace_back(at, last);
    }
  }
  QPolygonF simplified;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (keep[static_cast<size_t>(i)]) simplified.push_back(line[i]);
  }
  return simplified;
}

}  // namespace

// A null name finds no map; otherwise this is a linear search by exact name.
const MapSpec* MapByName(const char* name) {
  if (name == nullptr) return nullptr;
  for (const MapSpec* spec : AllMaps()) {
    if (std::string_view(spec->name) == name) return spec;
  }
  return nullptr;
}

const std::vector<const MapSpec*>& AllMaps() {
  // Homes: Egypt to Persia; Dan to Beersheba with Moab and Edom; Caesarea
  // Philippi and Tyre to Beersheba, the coast to the Decapolis.
  static const MapSpec specs[] = {
      {"two", MapKind::NewTestamentPalestine, QStringLiteral("Палестина времен Нового Завета"),
       QRectF(QPointF(34.0, 29.5), QPointF(36.9, 33.6)), QRectF(QPointF(34.3, 31.1), QPointF(36.3, 33.45))},
      {"one", MapKind::OldTestamentPalestine, QStringLiteral("Палестина времен Ветхого Завета"),
       QRectF(QPointF(34.0, 29.5), QPointF(36.9, 33.6)), QRectF(QPointF(34.15, 30.3), QPointF(36.6, 33.4))},
      {"three", MapKind::AncientEast, QStringLiteral("Древний Восток времен Ветхого Завета"),
       QRectF(QPointF(24, 20), QPointF(60, 42)), QRectF(QPointF(25, 21.5), QPointF(55, 39.5))},
  };
  // The pointers point into a static array, so they stay valid for the program's life.
  static const std::vector<const MapSpec*> all = {&specs[0], &specs[1], &specs[2]};
  return all;
}

QPointF Project(const MapSpec& spec, QPointF lonLat) {
  // Equirectangular: longitude is scaled by the cosine of the box's middle latitude, and latitude
  // is negated so north is up. Example: the Palestine box's middle is 31.55°, so k ≈ 0.852 and
  // longitude 35 gives x ≈ 29.8.
  const double k = std::cos(spec.box.center().y() * std::numbers::pi / 180.0);
  return QPointF(lonLat.x() * k, -lonLat.y());
}

// Russian plural: 1, 21 and 101 take стих; 2–4 and 22–24 take стиха; 11–14, 111, 112 and the rest
// take стихов.
QString VerseCount(int count) {
  const int lastTwo = count % 100, last = count % 10;
  const char16_t* word = u"стихов";
  if (last == 1 && lastTwo != 11) {
    word = u"стих";
  } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
    word = u"стиха";
  }
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf16(word));
}

MapLayers BuildLayers(const MapSpec& spec) {
  const RawShapes& shapes = Shapes();
  const RawNames& names = Names();
  auto project = [&spec](QPointF p) { return Project(spec, p); };
  // Each ring is projected, dropped if it has under two points, and added once per detail level.
  // Levels are filled independently, so the same index in two levels need not be the same ring.
  auto addTo = [&](MapLayer& layer, const RawFeature& f, bool closed) {
    for (const Ring& ring : f.parts) {
      QPolygonF points;
      points.reserve(static_cast<qsizetype>(ring.size()));
      for (const QPointF& p : ring) points.push_back(project(p));
      if (points.size() < 2) continue;
      for (int level = 0; level < kDetailLevels; ++level) {
        QPolygonF simplified = Simplify(points, kDetailTolerance[level]);
        // A closed ring repeats its first point, so four points are the fewest that still enclose
        // a triangle.
        if (closed && simplified.size() < 4) continue;  // a ring smaller than the tolerance
        const QRectF bounds = simplified.boundingRect();
        layer.levels[level].push_back({std::move(simplified), bounds});
      }
    }
  };

  MapLayers layers;
  // Because latitude is negated, the projected corners must be normalized to give a positive
  // height.
  layers.box = QRectF(project(spec.box.bottomLeft()), project(spec.box.topRight())).normalized();
  layers.home = QRectF(project(spec.home.bottomLeft()), project(spec.home.topRight())).normalized();
  // dataBox is fixed at 24–60°E, 20–42°N whatever the spec.
  layers.dataBox = QRectF(project(QPointF(24, 20)), project(QPointF(60, 42))).normalized();
  for (const RawFeature& f : shapes.land) addTo(layers.land, f, true);
  for (const RawFeature& f : shapes.coast) addTo(layers.coast, f, false);
  for (const RawFeature& f : shapes.rivers) {
    // Rivers whose name contains Canal are left out.
    if (!f.name.contains(QLatin1String("Canal"))) addTo(layers.rivers, f, false);
  }

  // A water of the geodata that is a place of the text takes that place's
  // verses; the place's own point is then not labelled again.
  std::map<std::pair<double, double>, bool> taken;  // points labelled, by longitude and latitude
  // A lake is named once it is some 30 pixels high, and a river's point once
  // its valley can be told apart, unless it is one of the great ones.
  auto waterLabel = [&](const QString& english, QPointF at, double height) {
    MapLabel label{at, WaterName(english), 0, LabelKind::Water, 0, {}, {}};
    // minScale is the scale at which the height reaches 30 pixels: a lake 0.2 high in projected
    // units gets 150. Seas pass 0.
    label.minScale = height > 0 ? 30 / height : 0;
    const RawPlace* place = PlaceByEnglish(WaterPlace(english));
    // Only a water tied to a named place on this map takes a name, the place's mentions as
    // importance and its point marked taken. The text stays the geodata's Russian water name.
    if (place != nullptr && !place->russian.isEmpty() && OnMap(*place, spec)) {
      label.name = place->russian;
      label.importance = place->mentions;
      taken[{place->lonLat.x(), place->lonLat.y()}] = true;
    }
    // A water linked to a place then goes to the places list, and any other water to the waters
    // list.
    label.tooltip = Tooltip(label.text, label.importance);
    (label.name.isEmpty() ? layers.waters : layers.places).push_back(std::move(label));
  };
  QHash<QString, QRectF> lakeBounds;  // the Dead Sea comes in two parts: named once, at the larger
  for (const RawFeature& f : shapes.lakes) {
    if (f.kind == QLatin1String("Reservoir")) continue;  // none of them existed then
    // The rings this feature added at level 0 are those from index before on; uniting their bounds
    // gives the lake's extent.
    const size_t before = layers.lakes.levels[0].size();
    addTo(layers.lakes, f, true);
    QRectF bounds;
    for (size_t i = before; i < layers.lakes.levels[0].size(); ++i)
      bounds |= layers.lakes.levels[0][i].bounds;
    // operator[] inserts an empty rectangle for every lake name. Only named lakes with a larger
    // area replace it, so unnamed lakes stay empty and are skipped below.
    QRectF& known = lakeBounds[f.name];
    if (!WaterName(f.name).isEmpty() && bounds.width() * bounds.height() > known.width() * known.height()) {
      known = bounds;
    }
  }
  for (auto it = lakeBounds.cbegin(); it != lakeBounds.cend(); ++it) {
    // One label per named lake, at the centre of its largest part, with that part's height.
    if (!it.value().isEmpty()) waterLabel(it.key(), it.value().center(), it.value().height());
  }
  for (const RawFeature& f : shapes.seas) {
    if (WaterName(f.name).isEmpty() || f.parts.empty() || f.parts.front().empty()) continue;
    // The Mediterranean's own label point lies far to the west of Palestine.
    const bool palestine = spec.kind != MapKind::AncientEast;
    if (palestine && f.name != QLatin1String("Mediterranean Sea")) continue;
    // Sea features are label points, so their first point is the label's place on the Ancient East
    // map.
    waterLabel(f.name, project(palestine ? QPointF(34.35, 32.1) : f.parts.front().front()), 0);
  }

  for (const RawRegion& region : names.regions) {
    if (!OnMap(region, spec)) continue;
    // The region's importance is the mentions of the first, and so most mentioned, place with the
    // same Russian name, or 0.
    int mentions = 0;
    for (const RawPlace& place : names.places) {
      if (place.russian == region.russian) {
        mentions = place.mentions;
        break;
      }
    }
    // The text is the upper-cased name, while name keeps the original; the land test below
    // compares against name.
    layers.regions.push_back({project(region.lonLat), region.russian.toUpper(), mentions, LabelKind::Region,
                              region.rank, region.russian, Tooltip(region.russian, mentions)});
  }
  // Lower rank first; the stable sort keeps file order within a rank.
  std::stable_sort(layers.regions.begin(), layers.regions.end(),
                   [](const MapLabel& a, const MapLabel& b) { return a.rank < b.rank; });

  // Places, most named first; a point is labelled once, by its most named
  // place; a land's record stands on a town's point and is drawn as a land.
  // A place of a land's name is that land, named already.
  QStringList lands;
  for (const MapLabel& region : layers.regions) lands.push_back(region.name);
  for (const RawPlace& place : names.places) {
    // Region records are skipped because their point is a town's. So are places named like a land
    // already labelled on this map.
    if (place.region || !OnMap(place, spec) || lands.contains(place.russian)) continue;
    // Keyed by exact coordinates. Places come most mentioned first, so the first place on a point,
    // or a water already linked there, wins. Later places at that point are dropped, and a bare
    // dot with no name takes its point too.
    bool& labelled = taken[{place.lonLat.x(), place.lonLat.y()}];
    if (labelled) continue;
    labelled = true;
    MapLabel label{project(place.lonLat),
                   place.russian,
                   place.mentions,
                   place.water ? LabelKind::Water : LabelKind::Place,
                   0,
                   place.russian,
                   {}};
    if (!place.russian.isEmpty()) label.tooltip = Tooltip(place.russian, place.mentions);
    // Small waters wait for scale 100; the great rivers keep the default.
    if (place.water && !kGreatRivers.contains(place.english)) label.minScale = kSmallWaterScale;
    layers.places.push_back(std::move(label));
  }
  // Water labels were pushed before the places. The stable sort merges them by importance, and
  // ties keep their order.
  std::stable_sort(layers.places.begin(), layers.places.end(),
                   [](const MapLabel& a, const MapLabel& b) { return a.importance > b.importance; });
  return layers;
}

// Tries every named place the word equals or is a form of, most named first, and for each place
// the maps in AllMaps order, so the New Testament map wins when several show it. A land's record
// resolves to its region's point, since its own point is a town's. The returned point is in
// longitude and latitude.
std::optional<PlaceOnMap> PlaceOfWord(const QString& word) {
  if (word.isEmpty()) return std::nullopt;
  const RawNames& names = Names();
  for (const RawPlace& place : names.places) {  // the most named first
    if (place.russian.isEmpty() || (place.russian != word && !place.forms.contains(word))) continue;
    for (const MapSpec* spec : AllMaps()) {
      if (place.region) {
        for (const RawRegion& region : names.regions) {
          if (region.russian == place.russian && OnMap(region, *spec))
            return PlaceOnMap{spec, region.russian, region.lonLat};
        }
      } else if (OnMap(place, *spec)) {
        return PlaceOnMap{spec, place.russian, place.lonLat};
      }
    }
  }
  return std::nullopt;
}

// Places are tried before regions, so a town and a land sharing a name resolve to the town on a
// map that shows both; land records are skipped in the first loop.
std::optional<PlaceOnMap> PlaceNamed(const MapSpec& map, const QString& name) {
  const RawNames& names = Names();
  for (const RawPlace& place : names.places) {
    if (!place.region && place.russian == name && OnMap(place, map))
      return PlaceOnMap{&map, name, place.lonLat};
  }
  for (const RawRegion& region : names.regions) {
    if (region.russian == name && OnMap(region, map)) return PlaceOnMap{&map, name, region.lonLat};
  }
  return std::nullopt;
}

}  // namespace ormenta::maps
