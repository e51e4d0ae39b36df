// The font size and the text colour applied to the whole text in the real
// main window (offscreen), each to the repainted pane: medians over N runs,
// in milliseconds, with the change alone beside. Run in a temporary folder
// so that no data file is read or written.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"

using namespace ormenta;

namespace {

double MedianMillis(int runs, const std::function<void(int)>& work) {
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < runs; ++i) {
    timer.start();
    work(i);
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// A part of a timed whole has no goal of its own (0).
void Report(const char* name, double ms, double goal) {
  if (goal > 0) {
    std::printf("%-48s median %7.2f ms  (goal %.0f ms, ratio %.2f)\n", name, ms, goal, ms / goal);
  } else {
    std::printf("%-48s median %7.2f ms\n", name, ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  ReaderState state;
  ReaderWindows windows(state);
  TMainForm& form = windows.Main();
  form.resize(1280, 800);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(50);
  std::printf("text of %d characters in the pane\n", form.ui.r->TextLength());

  // Sizes 10 and 11 in turn, as a choice in the size box makes them.
  const auto chooseSize = [&](int i) {
    const int item = 2 + i % 2;
    form.ui.FontSize->setCurrentIndex(item);
    emit form.ui.FontSize->activated(item);
  };
  Report("FontSizeChange to the repainted pane",
         MedianMillis(runs,
                      [&](int i) {
                        chooseSize(i);
                        form.ui.r->viewport()->repaint();
                      }),
         10);
  Report("  of which FontSizeChange", MedianMillis(runs, chooseSize), 0);

  Dialogs::TestAnswers answers;
  QAction* n10 = form.ui.PopupMenu4->actions().at(1);
  const auto chooseColour = [&](int i) {
    answers.QueueColor(i % 2 ? QColor(128, 0, 0) : QColor(0, 0, 128));
    n10->trigger();
  };
  Report("text colour (N10Click) to the repainted pane",
         MedianMillis(runs,
                      [&](int i) {
                        chooseColour(i);
                        form.ui.r->viewport()->repaint();
                      }),
         5);
  Report("  of which N10Click", MedianMillis(runs, chooseColour), 0);
  return 0;
}
