// The day's readings: one day worked out by the core (name, dates, both
// readings and their stretches), and "Чтения дня" shown from Ctrl+D, the
// first time (the window made) and after, and stepped to the next day, in
// the real windows (offscreen), each drawn whole (grab). Medians over N runs, with the ratio to the
// goal.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "MedianTime.h"
#include "core/ReaderState.h"
#include "core/readings/ChurchCalendar.h"
#include "core/readings/DayReadings.h"
#include "core/readings/ReadingPieces.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/readings/ReadingsWindow.h"

using namespace ormenta;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

  // A day of each part of the year, in turn: 1000 days a run.
  int day = DayOfCivil({2026, 1, 1});
  std::size_t sink = 0;
  const double perDay = bench::MedianMicros(
                            runs, [] {},
                            [&] {
                              for (int i = 0; i < 1000; ++i) {
                                const auto readings = ReadingsOfDay(CivilOfDay(day + (i * 37) % 3650));
                                sink += readings->name.size() +
                                        ReadingPieces(readings->gospel.reference).size() +
                                        ReadingPieces(readings->apostle.reference).size();
                              }
                            }) /
                        1000;
  std::printf("%-44s median %7.3f µs  (goal 50 µs, ratio %.3f)\n", "one day's readings and their stretches",
              perDay, perDay / 50);

  ReaderState state;
  ReaderWindows windows(state);
  TMainForm& main = windows.Main();
  main.resize(1280, 800);
  main.show();
  QCoreApplication::processEvents();

  QElapsedTimer first;
  first.start();
  main.ui.DayReadings->trigger();
  QCoreApplication::processEvents();
  main.Readings().grab();
  const double firstMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
  std::printf("%-44s        %7.2f ms  (goal 50 ms, ratio %.2f)\n", "Ctrl+D, the window made and painted",
              firstMs, firstMs / 50);
  ReadingsWindow& window = main.Readings();
  const double shown = bench::MedianMillis(
      runs, [&] { window.hide(); },
      [&] {
        main.ui.DayReadings->trigger();
        QCoreApplication::processEvents();
        window.grab();
      });
  std::printf("%-44s median %7.2f ms  (goal 50 ms, ratio %.2f)\n", "Ctrl+D, the window shown and painted",
              shown, shown / 50);
  const double next = bench::MedianMillis(
      runs, [] {},
      [&] {
        window.NextDay->click();
        QCoreApplication::processEvents();
        window.grab();
      });
  std::printf("%-44s median %7.2f ms\n", "  the next day shown and painted", next);
  return sink == 0 ? 1 : 0;
}
