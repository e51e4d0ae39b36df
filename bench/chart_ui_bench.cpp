// The chart "Распределение по книгам" drawn into a 900x360 picture
// (offscreen): the first drawing after a search (labels laid out anew) and a
// repaint, for a search with matches in many books and one with none;
// medians over N runs, in milliseconds, with the ratio to the goal.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "MedianTime.h"
#include "core/search/BibleSearch.h"
#include "core/search/BookDistribution.h"
#include "fixtures/RealText.h"
#include "ui/search/BookChart.h"
#include "ui/search/TChartForm.h"

using namespace ormenta;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 101;
  constexpr double kGoalMs = 5;

  BibleSearch s;
  s.Find(testing::RealText(), FindRequest{"свет", false, -1, -1});
  const BookDistribution light = DistributeByBook(s.Result());
  BookDistribution none;
  none.firstLine.fill(-1);

  BookChart chart;
  chart.resize(900, 360);
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  chart.render(&image);  // fonts and glyphs loaded before timing

  const struct {
    const char* label;
    const BookDistribution& d;
    int total;
  } cases[] = {{"\"свет\"", light, s.Result().Count()}, {"no matches", none, 0}};
  for (const auto& c : cases) {
    const QString title = TChartForm::ChartTitle(QStringLiteral("свет"), c.total, 0);
    const double first = bench::MedianMillis(
        runs, [&] { chart.SetDistribution(c.d, title); }, [&] { chart.render(&image); });
    std::printf("chart drawn after a search, %-12s median %6.3f ms  (goal %.0f ms, ratio %.2f)\n", c.label,
                first, kGoalMs, first / kGoalMs);
    const double again = bench::MedianMillis(
        runs, [] {}, [&] { chart.render(&image); });
    std::printf("chart repainted,            %-12s median %6.3f ms  (goal %.0f ms, ratio %.2f)\n", c.label,
                again, kGoalMs, again / kGoalMs);
  }
  return 0;
}
