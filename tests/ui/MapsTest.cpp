// The three maps on their real data: what their labels say, what their first
// views show, and the way from a word of the text to a place and back.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "MapData.h"
#include "MapView.h"

namespace ormenta::maps {
namespace {

const MapSpec& Map(const char* name) {
  return *MapByName(name);
}

QPointF PointOf(const MapSpec& map, const char* name) {
  const auto place = PlaceNamed(map, QString::fromUtf8(name));
  return place ? Project(map, place->lonLat) : QPointF(qQNaN(), qQNaN());
}

// A map in a shown window of the size given, painted once.
struct ShownMap {
  QWidget window;
  MapView* view;
  ShownMap(const MapSpec& map, QSize size) : view(new MapView(BuildLayers(map), &window)) {
    window.resize(size);
    view->setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QTest::qWait(0);
    Paint();
  }
  void Paint() { view->grab(); }
  QStringList ShownTexts() const {
    QStringList texts;
    for (const auto& s : view->ShownLabels()) texts.push_back(s.label->text);
    return texts;
  }
};

}  // namespace

class MapsTest : public QObject {
  Q_OBJECT

 private slots:
  // No Latin letter and no digit in any label of the three maps, as data or
  // as drawn at the first view, zoomed on Jerusalem and on the Sea of Galilee;
  // and what is drawn never overlaps.
  void EveryLabelIsRussianAndNoneOverlaps() {
    const QRegularExpression foreign(QStringLiteral("[A-Za-z0-9]"));
    for (const MapSpec* map : AllMaps()) {
      const MapLayers layers = BuildLayers(*map);
      for (const auto* labels : {&layers.places, &layers.regions, &layers.waters}) {
        for (const MapLabel& label : *labels) {
          QVERIFY2(!label.text.contains(foreign), qPrintable(label.text));
          QVERIFY2(!label.tooltip.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                   qPrintable(label.tooltip));
        }
      }
      ShownMap shown(*map, QSize(1000, 700));
      const QPointF jerusalem = PointOf(*map, "Иерусалим");
      const QPointF galilee = PointOf(*map, "море Галилейское");
      for (int view = 0; view < 3; ++view) {
        if (view == 1) shown.view->ShowPoint(jerusalem);
        if (view == 2) {
          shown.view->ResetView();
          shown.view->ShowPoint(std::isfinite(galilee.x()) ? galilee : jerusalem);
          shown.view->ZoomAt(2, QPointF(500, 350));
        }
        shown.Paint();
        const auto& labels = shown.view->ShownLabels();
        QVERIFY2(labels.size() >= 10, map->name);
        for (size_t i = 0; i < labels.size(); ++i) {
          QVERIFY2(!labels[i].label->text.contains(foreign), qPrintable(labels[i].label->text));
          for (size_t j = i + 1; j < labels.size(); ++j) {
            QVERIFY2(!labels[i].box.intersects(labels[j].box),
                     qPrintable(labels[i].label->text + QStringLiteral(" / ") + labels[j].label->text));
          }
        }
      }
    }
  }

  // Each map opens on its subject, in a wide, a short and a tall window, and
  // Home returns there after the reader has moved away.
  void TheFirstViewShowsTheMapsSubject() {
    struct Case {
      const char* map;
      std::vector<const char*> places;  // must be in view
      std::vector<const char*> named;   // must be labelled in the window of 1000 × 700
    };
    const Case cases[] = {
        {"two",
         {"Кесария Филиппова", "Тир", "Вирсавия", "Назарет", "Капернаум", "Иерусалим", "Газа", "Десятиградие",
          "Галилея", "Иудея"},
         {"Иерусалим", "Назарет", "Капернаум", "ГАЛИЛЕЯ", "САМАРИЯ", "ИУДЕЯ"}},
        {"one",
         {"Дан", "Вирсавия", "Иерусалим", "Моав", "Едом", "Азот", "Васан"},
         {"Иерусалим", "МОАВ", "ЕДОМ"}},
        {"three",
         {"Египет", "Персия", "Вавилон", "Ниневия", "Иерусалим", "Ур"},
         {"Иерусалим", "Вавилон", "ЕГИПЕТ", "ПЕРСИЯ"}},
    };
    for (const Case& c : cases) {
      for (const QSize size : {QSize(1000, 700), QSize(1000, 420), QSize(640, 900)}) {
        ShownMap shown(Map(c.map), size);
        for (int pass = 0; pass < 2; ++pass) {
          if (pass == 1) {  // away and back home
            shown.view->ZoomAt(4, QPointF(0, 0));
            shown.view->PanBy(QPointF(-500, 300));
            QTest::keyClick(shown.view, Qt::Key_Home);
            shown.Paint();
          }
          for (const char* place : c.places) {
            QVERIFY2(shown.view->VisibleArea().contains(PointOf(Map(c.map), place)),
                     qPrintable(QStringLiteral("%1 %2×%3: %4")
                                    .arg(QLatin1String(c.map))
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(QString::fromUtf8(place))));
          }
          if (size != QSize(1000, 700)) continue;
          const QStringList texts = shown.ShownTexts();
          for (const char* name : c.named) {
            QVERIFY2(texts.contains(QString::fromUtf8(name)),
                     qPrintable(QLatin1String(c.map) + QStringLiteral(": ") + QString::fromUtf8(name)));
          }
        }
        // The subject fills the view: not the whole extent of the data.
        QVERIFY(shown.view->VisibleArea().width() < BuildLayers(Map(c.map)).box.width() ||
                shown.view->VisibleArea().height() < BuildLayers(Map(c.map)).box.height());
      }
    }
  }

  // The new-testament map has the places the New Testament names; a point is
  // labelled once, and a land is a land, not a town on its middle city's point.
  void EachMapHasItsPlacesOnceAndItsLands() {
    struct Case {
      const char* map;
      std::vector<const char*> places;  // named places, waters among them
      std::vector<const char*> regions;
      std::vector<const char*> absent;  // no place of the map is called so
    };
    const Case cases[] = {
        {"two",
         {"Назарет", "Капернаум", "Кана Галилейская", "Вифсаида", "Кесария Филиппова", "Эммаус", "Вифания",
          "море Галилейское", "Иордан", "Иерусалим"},
         {"Галилея", "Самария", "Иудея", "Десятиградие", "Итурея", "Трахонитская область", "Финикия"},
         {"Иудея", "Галилея", "Моав"}},
        {"one",
         {"Иерусалим", "Азот", "Дан", "Вирсавия", "Иордан"},
         {"Моав", "Едом", "Галаад", "земля полуденная"},
         {"Иудея", "Галилея", "Египет", "Назарет"}},
        {"three", {"Вавилон", "Ниневия", "Евфрат"}, {"Египет", "Ассирия", "Персия", "Мидия"}, {"Египет"}},
    };
    for (const Case& c : cases) {
      const MapLayers layers = BuildLayers(Map(c.map));
      QStringList places, regions;
      std::set<std::pair<double, double>> points;
      for (const MapLabel& place : layers.places) {
        places.push_back(place.name);
        if (place.text.isEmpty()) continue;
        QVERIFY2(points.insert({place.point.x(), place.point.y()}).second, qPrintable(place.text));
      }
      for (const MapLabel& region : layers.regions) regions.push_back(region.name);
      for (const char* name : c.places) {
        QVERIFY2(places.contains(QString::fromUtf8(name)), qPrintable(QString::fromUtf8(name)));
      }
      for (const char* name : c.regions) {
        QVERIFY2(regions.contains(QString::fromUtf8(name)), qPrintable(QString::fromUtf8(name)));
      }
      for (const char* name : c.absent) {
        QVERIFY2(!places.contains(QString::fromUtf8(name)), qPrintable(QString::fromUtf8(name)));
      }
    }
    // Ashdod is on the coast, not in the far south-east.
    const auto ashdod = PlaceNamed(Map("one"), QStringLiteral("Азот"));
    QVERIFY(ashdod && ashdod->lonLat.x() < 34.8 && ashdod->lonLat.y() > 31.5);
  }

  // A word of the text, as it stands, finds its place and the map to show.
  void AWordOfTheTextFindsItsPlace() {
    struct Case {
      const char* word;
      const char* map;  // null: no place
      const char* name;
    };
    const Case cases[] = {
        {"Назарета", "two", "Назарет"},     {"Капернауме", "two", "Капернаум"},
        {"Иерусалиме", "two", "Иерусалим"}, {"Галилеи", "two", "Галилея"},
        {"Хеврон", "one", "Хеврон"},        {"Ниневии", "three", "Ниневия"},
        {"Египта", "three", "Египет"},      {"хлеб", nullptr, nullptr},
        {"назарета", nullptr, nullptr},     {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
      const auto place = PlaceOfWord(QString::fromUtf8(c.word));
      if (c.map == nullptr) {
        QVERIFY2(!place, c.word);
        continue;
      }
      QVERIFY2(place, c.word);
      QCOMPARE(QLatin1String(place->map->name), QLatin1String(c.map));
      QCOMPARE(place->name, QString::fromUtf8(c.name));
    }
  }

  // A click on a place, or Enter on the one chosen by Tab, asks for its
  // verses; its tool tip gives its name and the number of them.
  void AClickOrEnterAsksForThePlacesVerses() {
    ShownMap shown(Map("two"), QSize(1000, 700));
    const QPointF nazareth = PointOf(Map("two"), "Назарет");
    shown.view->ShowPoint(nazareth);
    shown.Paint();
    QSignalSpy chosen(shown.view, &MapView::placeChosen);
    const QPoint at(500, 350);  // the marked place is at the centre
    const MapLabel* place = shown.view->PlaceAt(at);
    QVERIFY(place != nullptr);
    QCOMPARE(place->name, QStringLiteral("Назарет"));
    QVERIFY(place->tooltip.startsWith(QStringLiteral("Назарет — ")));
    QVERIFY(place->tooltip.contains(QRegularExpression(QStringLiteral("\\d+ стих(а|ов)?$"))));
    QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.takeFirst().at(0).toString(), QStringLiteral("Назарет"));
    // A drag is no click.
    QTest::mousePress(shown.view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(shown.view, at + QPoint(30, 20));
    QTest::mouseRelease(shown.view, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 20));
    QCOMPARE(chosen.count(), 0);
    // Tab goes to the most important name in view; Enter asks for it.
    shown.view->ResetView();
    shown.Paint();
    QTest::keyClick(shown.view, Qt::Key_Tab);
    QVERIFY(shown.view->Chosen() != nullptr);
    QTest::keyClick(shown.view, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.takeFirst().at(0).toString(), shown.view->Chosen()->name);
  }

  void VerseCountsAreSaidInWords() {
    const std::pair<int, const char*> cases[] = {{1, "1 стих"},      {2, "2 стиха"},     {5, "5 стихов"},
                                                 {11, "11 стихов"},  {21, "21 стих"},    {112, "112 стихов"},
                                                 {104, "104 стиха"}, {911, "911 стихов"}};
    for (const auto& [count, words] : cases) QCOMPARE(VerseCount(count), QString::fromUtf8(words));
  }
};

}  // namespace ormenta::maps

QTEST_MAIN(ormenta::maps::MapsTest)
#include "MapsTest.moc"
