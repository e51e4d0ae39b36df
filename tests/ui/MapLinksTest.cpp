// The maps and the text linked both ways, with the map library of the build:
// the pane's menu offers the map of the place at the caret, which opens
// centred on it; a click on the place lists its verses.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include "core/materials/MaterialLibrary.h"
#include "fixtures/TestWindows.h"
#include "ui/materials/MapLinks.h"
#include "ui/search/TListForm.h"

namespace ormenta {

class MapLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void TheMenuOffersTheMapOfThePlaceAtTheCaret() {
    testing::TestWindows windows;
    windows.Create();
    // The program's own item comes last in the pane's menu.
    const QList<QAction*> items = windows.form->ui.PopupMenu1->actions();
    QCOMPARE(items.last()->objectName(), QStringLiteral("ShowOnMap"));
    QVERIFY(items[items.size() - 2]->isSeparator());

    MaterialLibrary library(ORMENTA_BUILD_DIR);
    QWidget owner;
    MapLinks links(*windows.state, library, windows.windows->List(), owner);
    struct Case {
      const char* word;
      const char* caption;  // null: no item
    };
    const Case cases[] = {
        {"Назарета", "Показать на карте: Назарет"},
        {"Иерусалиме", "Показать на карте: Иерусалим"},
        {"Галилею", "Показать на карте: Галилея"},
        {"хлеба", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
      links.PrepareMenu(c.word);
      QCOMPARE(links.ShowOnMap()->isVisible(), c.caption != nullptr);
      if (c.caption != nullptr) QCOMPARE(links.ShowOnMap()->text(), QString::fromUtf8(c.caption));
    }
    // A library without the map library: no item, no message.
    MaterialLibrary absent(ORMENTA_BUILD_DIR "/absent");
    MapLinks none(*windows.state, absent, windows.windows->List(), owner);
    none.PrepareMenu("Назарета");
    QVERIFY(!none.ShowOnMap()->isVisible());
  }

  void TheMapOpensOnThePlaceAndAClickListsItsVerses() {
    testing::TestWindows windows;
    windows.Create();
    MaterialLibrary library(ORMENTA_BUILD_DIR);
    QWidget owner;
    MapLinks links(*windows.state, library, windows.windows->List(), owner);
    links.PrepareMenu("Назарета");
    links.ShowOnMap()->trigger();
    auto* map = owner.findChild<QMainWindow*>(QStringLiteral("two"));
    QVERIFY(map != nullptr && map->isVisible());
    QWidget* view = map->centralWidget();
    QVERIFY(QTest::qWaitForWindowExposed(map));
    view->grab();  // painted: its labels are placed

    // The place is at the centre, marked: a click there lists its verses
    // with every form of the word, leaving the dialog's options as they were.
    QVERIFY(!windows.state->searchOptions.allForms);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    TListForm& list = windows.windows->List();
    QVERIFY(list.isVisible());
    QVERIFY2(windows.state->found.Count() >= 10, qPrintable(QString::number(windows.state->found.Count())));
    QVERIFY(!windows.state->searchOptions.allForms);
    QVERIFY(!list.windowTitle().isEmpty());

    // The same map raised again for another place: still one window.
    links.PrepareMenu("Капернауме");
    links.ShowOnMap()->trigger();
    QCOMPARE(owner.findChildren<QMainWindow*>(QStringLiteral("two")).size(), 1);
  }
};

}  // namespace ormenta

QTEST_MAIN(ormenta::MapLinksTest)
#include "MapLinksTest.moc"
