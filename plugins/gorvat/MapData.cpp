#include "MapData.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

// The GeoJSON files, embedded by MapGeoData.S.
extern "C" {
extern const char ormenta_map_land_begin[], ormenta_map_land_end[];
extern const char ormenta_map_coastline_begin[], ormenta_map_coastline_end[];
extern const char ormenta_map_rivers_begin[], ormenta_map_rivers_end[];
extern const char ormenta_map_lakes_begin[], ormenta_map_lakes_end[];
extern const char ormenta_map_sea_labels_begin[], ormenta_map_sea_labels_end[];
extern const char ormenta_map_places_begin[], ormenta_map_places_end[];
}

namespace ormenta::maps {
namespace {

using Ring = std::vector<QPointF>;  // longitude, latitude

struct RawFeature {
  std::vector<Ring> parts;  // lines, or the rings of polygons
  QString name;
  QString kind;  // featurecla
};

struct RawPlace {
  QPointF lonLat;
  PlaceNaming naming;
  QString testament;
  QStringList refs;
  bool region = false;  // the point stands for a land or a people
};

struct RawData {
  std::vector<RawFeature> land, coast, rivers, lakes, seas;
  std::vector<RawPlace> places;
};

QJsonArray Features(const char* begin, const char* end) {
  const QByteArray bytes = QByteArray::fromRawData(begin, static_cast<qsizetype>(end - begin));
  return QJsonDocument::fromJson(bytes).object().value(QLatin1String("features")).toArray();
}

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
std::vector<RawFeature> Shapes(const char* begin, const char* end) {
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

std::vector<RawPlace> Places() {
  std::vector<RawPlace> places;
  for (const auto& value : Features(ormenta_map_places_begin, ormenta_map_places_end)) {
    const QJsonObject feature = value.toObject();
    const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
    if (geometry.value(QLatin1String("type")).toString() != QLatin1String("Point")) continue;
    const QJsonObject p = feature.value(QLatin1String("properties")).toObject();
    const QString note = p.value(QLatin1String("coord_note")).toString();
    if (note == QLatin1String("unknown") || note == QLatin1String("not-a-place")) continue;
    const QJsonArray xy = geometry.value(QLatin1String("coordinates")).toArray();
    RawPlace place;
    place.region = note == QLatin1String("region");
    place.lonLat = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    place.naming.english = p.value(QLatin1String("name")).toString();
    place.naming.russian = p.value(QLatin1String("ru")).toString();
    place.naming.confidence = p.value(QLatin1String("ru_confidence")).toString();
    place.naming.formRule = p.value(QLatin1String("ru_form_rule")).toString();
    place.naming.forms = p.value(QLatin1String("ru_forms")).toObject().keys();
    place.testament = p.value(QLatin1String("testament")).toString();
    for (const auto& ref : p.value(QLatin1String("refs_synodal")).toArray()) {
      place.refs.push_back(ref.toString());
    }
    places.push_back(std::move(place));
  }
  return places;
}

const RawData& Data() {
  static const RawData data = [] {
    RawData d;
    d.land = Shapes(ormenta_map_land_begin, ormenta_map_land_end);
    d.coast = Shapes(ormenta_map_coastline_begin, ormenta_map_coastline_end);
    d.rivers = Shapes(ormenta_map_rivers_begin, ormenta_map_rivers_end);
    d.lakes = Shapes(ormenta_map_lakes_begin, ormenta_map_lakes_end);
    d.seas = Shapes(ormenta_map_sea_labels_begin, ormenta_map_sea_labels_end);
    d.places = Places();
    return d;
  }();
  return data;
}

// Russian names of the waters; a water without one is not labelled.
QString WaterName(const QString& english) {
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

bool InheritsFrom(const QString& form, const QString& stem, std::initializer_list<const char16_t*> endings) {
  if (!form.startsWith(stem)) return false;
  const QStringView ending = QStringView(form).mid(stem.size());
  for (const char16_t* e : endings) {
    if (ending == QStringView(e)) return true;
  }
  return false;
}

// Douglas–Peucker: the points that stay within tolerance of the line are left out.
QPolygonF Simplify(const QPolygonF& line, double tolerance) {
  if (tolerance <= 0 || line.size() < 3) return line;
  std::vector<bool> keep(static_cast<size_t>(line.size()), false);
  keep.front() = keep.back() = true;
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
      const double d =
          length > 0 ? std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / length : std::hypot(ap.x(), ap.y());
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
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

const MapSpec* MapByName(const char* name) {
  static const MapSpec specs[] = {
      {"three", MapKind::AncientEast, QStringLiteral("Древний Восток времен Ветхого Завета"),
       QRectF(QPointF(24, 20), QPointF(60, 42))},
      {"one", MapKind::OldTestamentPalestine, QStringLiteral("Палестина времен Ветхого Завета"),
       QRectF(QPointF(34.0, 29.5), QPointF(36.9, 33.6))},
      {"two", MapKind::NewTestamentPalestine, QStringLiteral("Палестина времен Нового Завета"),
       QRectF(QPointF(34.0, 29.5), QPointF(36.9, 33.6))},
  };
  if (name == nullptr) return nullptr;
  for (const MapSpec& spec : specs) {
    if (std::string_view(spec.name) == name) return &spec;
  }
  return nullptr;
}

bool UseRussianName(const PlaceNaming& naming) {
  if (naming.russian.isEmpty()) return false;
  if (naming.confidence == QLatin1String("high")) return true;
  if (naming.confidence != QLatin1String("medium") || naming.forms.isEmpty()) return false;
  // The name must be the dictionary form of the very word the verses use.
  for (const QString& form : naming.forms) {
    bool fits = false;
    if (naming.formRule == QLatin1String("consonant")) {
      fits = InheritsFrom(form, naming.russian, {u"", u"а", u"у", u"е", u"ом", u"ы", u"ов", u"и"});
    } else if (naming.formRule == QLatin1String("a-stem") &&
               (naming.russian.endsWith(u'а') || naming.russian.endsWith(u'я'))) {
      fits = InheritsFrom(form, naming.russian.chopped(1),
                          {u"а", u"я", u"ы", u"и", u"е", u"у", u"ю", u"ой", u"ою", u"ей", u"ею"});
    }
    if (!fits) return false;
  }
  return true;
}

MapLayers BuildLayers(const MapSpec& spec) {
  const RawData& data = Data();
  const double k = std::cos(spec.box.center().y() * std::numbers::pi / 180.0);
  auto project = [k](QPointF p) { return QPointF(p.x() * k, -p.y()); };
  auto addTo = [&](MapLayer& layer, const RawFeature& f, bool closed) {
    for (const Ring& ring : f.parts) {
      QPolygonF points;
      points.reserve(static_cast<qsizetype>(ring.size()));
      for (const QPointF& p : ring) points.push_back(project(p));
      if (points.size() < 2) continue;
      for (int level = 0; level < kDetailLevels; ++level) {
        QPolygonF simplified = Simplify(points, kDetailTolerance[level]);
        if (closed && simplified.size() < 4) continue;  // a ring smaller than the tolerance
        const QRectF bounds = simplified.boundingRect();
        layer.levels[level].push_back({std::move(simplified), bounds});
      }
    }
  };

  MapLayers layers;
  layers.box = QRectF(project(spec.box.bottomLeft()), project(spec.box.topRight())).normalized();
  layers.dataBox = QRectF(project(QPointF(24, 20)), project(QPointF(60, 42))).normalized();
  for (const RawFeature& f : data.land) addTo(layers.land, f, true);
  QHash<QString, QRectF> lakeBounds;  // the Dead Sea comes in two parts: named once, at the larger
  for (const RawFeature& f : data.lakes) {
    if (f.kind == QLatin1String("Reservoir")) continue;  // none of them existed then
    const size_t before = layers.lakes.levels[0].size();
    addTo(layers.lakes, f, true);
    QRectF bounds;
    for (size_t i = before; i < layers.lakes.levels[0].size(); ++i)
      bounds |= layers.lakes.levels[0][i].bounds;
    const QString name = WaterName(f.name);
    QRectF& known = lakeBounds[name];
    if (!name.isEmpty() && bounds.width() * bounds.height() > known.width() * known.height()) known = bounds;
  }
  for (auto it = lakeBounds.cbegin(); it != lakeBounds.cend(); ++it) {
    if (!it.key().isEmpty()) layers.lakeNames.push_back({it.value().center(), it.key(), 0, true, {}, false});
  }
  for (const RawFeature& f : data.coast) addTo(layers.coast, f, false);
  for (const RawFeature& f : data.rivers) {
    if (!f.name.contains(QLatin1String("Canal"))) addTo(layers.rivers, f, false);
  }
  for (const RawFeature& f : data.seas) {
    const QString name = WaterName(f.name);
    if (name.isEmpty() || f.parts.empty() || f.parts.front().empty()) continue;
    layers.waters.push_back({project(f.parts.front().front()), name, 2000, true, {}});
  }
  if (spec.kind != MapKind::AncientEast) {
    // The sea's own label point lies far to the west of Palestine.
    layers.waters.push_back(
        {project(QPointF(34.35, 32.1)), QStringLiteral("Средиземное море"), 3000, true, {}});
  }

  const bool newTestament = spec.kind == MapKind::NewTestamentPalestine;
  const QRectF margin = spec.box.adjusted(-0.5, -0.5, 0.5, 0.5);
  for (const RawPlace& place : data.places) {
    const bool inTestament = place.testament == QLatin1String("OT+NT") ||
                             place.testament == (newTestament ? QLatin1String("NT") : QLatin1String("OT"));
    if (!inTestament || !margin.contains(place.lonLat)) continue;
    MapLabel label;
    label.point = project(place.lonLat);
    label.importance = static_cast<int>(place.refs.size());
    label.region = place.region;
    label.russian = UseRussianName(place.naming);
    label.text = label.russian ? place.naming.russian : place.naming.english;
    QString refs;
    constexpr int kShown = 40;
    for (int i = 0; i < place.refs.size() && i < kShown; ++i) {
      if (i > 0) refs += i % 8 == 0 ? QStringLiteral(";<br>") : QStringLiteral("; ");
      refs += place.refs[i].toHtmlEscaped();
    }
    if (place.refs.size() > kShown) {
      refs += QStringLiteral(" … и еще %1").arg(place.refs.size() - kShown);
    }
    const QString heading = label.russian
                                ? QStringLiteral("<b>%1</b> (%2)")
                                      .arg(label.text.toHtmlEscaped(), place.naming.english.toHtmlEscaped())
                                : QStringLiteral("<b>%1</b>").arg(place.naming.english.toHtmlEscaped());
    label.tooltip = heading + QStringLiteral("<br>") + refs;
    layers.places.push_back(std::move(label));
  }
  std::stable_sort(layers.places.begin(), layers.places.end(), [](const MapLabel& a, const MapLabel& b) {
    // Towns before regions, whose point is only a middle.
    if (a.region != b.region) return b.region;
    return a.importance > b.importance;
  });
  return layers;
}

}  // namespace ormenta::maps
