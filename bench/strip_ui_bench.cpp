// The bookmark strip with 10,000 tabs (offscreen): setting them all at once,
// the first show (which measures only the tabs in sight), the same for a
// bookmark file of random bytes, a bookmark added, a repaint and a mouse move
// from one tab to another (hit test, highlight and the repaint it asks for),
// near the start and scrolled to the end; medians over N runs, with the
// ratio to the goal.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MedianTime.h"
#include "core/text/Cp1251.h"
#include "platform/Fonts.h"
#include "platform/TabStrip.h"

using namespace ormenta;

namespace {

constexpr int kTabs = 10000;

void Report(const char* name, double ms, double goal) {
  std::printf("%-60s median %8.3f ms  (goal %.0f ms, ratio %.3f)\n", name, ms, goal, ms / goal);
}

// Captions as the bookmark table holds them (UTF-8), as the reader makes them.
std::vector<std::string> Captions() {
  static const char* const books[] = {"Быт.", "Исх.", "Пс.", "Ис.", "Мф.", "Ин.", "Деян.", "Откр."};
  std::vector<std::string> captions;
  captions.reserve(kTabs);
  for (int i = 0; i < kTabs; ++i) {
    captions.push_back(QStringLiteral("%1 %2:%3")
                           .arg(QString::fromUtf8(books[i % 8]))
                           .arg(1 + i % 150, -3)
                           .arg(1 + i % 40)
                           .toStdString());
  }
  return captions;
}

// What a bookmark file of random bytes makes: 1,154 captions of up to 255
// random characters.
std::vector<std::string> RandomCaptions() {
  std::vector<std::string> captions;
  unsigned seed = 17;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 1154; ++i) {
    std::string bytes(next() % 256, ' ');
    for (char& c : bytes) c = static_cast<char>(next() % 256);
    captions.push_back(Cp1251ToUtf8(bytes));
  }
  return captions;
}

// All tabs at once, as the bookmarks are shown at start.
void SetAll(TabStrip& strip, const std::vector<std::string>& captions) {
  QStringList tabs;
  tabs.reserve(static_cast<qsizetype>(captions.size()));
  for (const std::string& caption : captions) tabs << QString::fromStdString(caption);
  strip.SetTabs(tabs);
}

void MoveTo(TabStrip& strip, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, at, strip.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&strip, &move);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 101;
  const std::vector<std::string> captions = Captions();

  QWidget window;
  window.resize(1000, 24);
  auto* strip = new TabStrip(&window);
  strip->setFont(SansPixels(12, false));
  strip->setGeometry(0, 0, 1000, 24);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  // At start the strip is hidden: setting the tabs measures nothing.
  Report("10,000 tabs set on the hidden strip",
         bench::MedianMillis(
             runs, [&] { strip->hide(); }, [&] { SetAll(*strip, captions); }),
         50);
  // Showing it then measures the captions in sight.
  Report("10,000 tabs set, shown and painted",
         bench::MedianMillis(
             runs, [&] { strip->hide(); },
             [&] {
               SetAll(*strip, captions);
               strip->show();
               strip->repaint();
             }),
         100);

  const std::vector<std::string> noise = RandomCaptions();
  Report("1,154 random captions set, shown and painted",
         bench::MedianMillis(
             runs, [&] { strip->hide(); },
             [&] {
               SetAll(*strip, noise);
               strip->show();
               strip->repaint();
             }),
         100);
  SetAll(*strip, captions);
  strip->show();
  // As a new bookmark comes: a tab at the right end, made current and so scrolled into sight.
  Report("a tab added and made current, 10,000 tabs",
         bench::MedianMillis(
             runs, [&] { strip->RemoveTab(strip->Count() - 1); },
             [&] {
               strip->SetCurrentIndex(strip->AddTab(QStringLiteral("Быт. 1  :1")));
               strip->repaint();
             }),
         1);

  for (const int current : {1, kTabs - 1}) {
    strip->SetCurrentIndex(current);
    const char* where = current == 1 ? "at the start" : "scrolled to the end";
    char name[96];
    std::snprintf(name, sizeof name, "repaint, 10,000 tabs, %s", where);
    Report(name,
           bench::MedianMillis(
               runs, [] {}, [&] { strip->repaint(); }),
           1);
    // Between the two tabs right of the current one, so that the highlight moves.
    const QPoint a = strip->TabRect(strip->TabAt({4, 8}) + 1).center();
    const QPoint b = strip->TabRect(strip->TabAt({4, 8}) + 2).center();
    int step = 0;
    std::snprintf(name, sizeof name, "mouse move and its repaint, 10,000 tabs, %s", where);
    Report(name,
           bench::MedianMillis(
               runs, [] {},
               [&] {
                 MoveTo(*strip, ++step % 2 ? a : b);
                 strip->repaint();
               }),
           1);
  }
  return 0;
}
