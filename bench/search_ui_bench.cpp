// From pressing "Найти" to the list window shown, filled and painted, and
// from choosing a line to the reading pane repainted, in the real windows
// (offscreen): medians over N runs, in milliseconds, with the ratio to the goal.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "FindTiming.h"
#include "MedianTime.h"
#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

using bench::MedianMillis;

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is built, because the platform is read when it starts.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  // argv[1] gives the number of runs, at least 1, default 21.
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
  ReaderState state;
  ReaderWindows windows(state);
  TMainForm& main = windows.Main();
  TFindForm& find = windows.Find();
  TListForm& list = windows.List();
  main.resize(1280, 800);
  main.show();
  Dialogs::TestAnswers answers;  // the message of a full table is not waited for
  find.ShowDialog();
  QCoreApplication::processEvents();

  const struct {
    const char* label;
    const char* text;
    bool matchCase;
    double goalMs;
  } searches[] = {
      {"B1Click to list shown, Бог", "Бог", true, 50},
      {"B1Click to list shown, бог (any case)", "бог", false, 50},
      {"B1Click to list shown, \"и \" (32,737 lines)", "и ", false, 150},
  };
  for (const auto& s : searches) {
    find.ui.E->SetText(QString::fromUtf8(s.text));
    find.ui.CB1->setChecked(s.matchCase);
    // The row count printed is the list as the last of these runs left it.
    const double ms = bench::B1ClickToListShownMillis(runs, find, list);
    std::printf("%-44s %6d lines  median %7.2f ms  (goal %3.0f ms, ratio %.2f)\n", s.label,
                list.ui.LB->model()->rowCount(), ms, s.goalMs, ms / s.goalMs);
  }

  // "Бог" with case is searched once more, so that the list rows and state.search.Result() both
  // come from it for the timings below.
  find.ui.E->SetText(QStringLiteral("Бог"));
  find.ui.CB1->setChecked(true);
  find.B1Click();
  QCoreApplication::processEvents();
  int row = 0;
  const int rows = list.ui.LB->model()->rowCount();
  // Rows advance by 397 each run, wrapping modulo the row count, so successive runs open places
  // far apart.
  const double open = MedianMillis(
      runs, [&] { row = (row + 397) % rows; },
      [&] {
        list.ui.LB->setCurrentIndex(list.ui.LB->model()->index(row, 0));
        main.ui.r->viewport()->repaint();
      });
  std::printf("%-44s median %7.2f ms  (goal 5 ms, ratio %.2f)\n", "LBClick to pane repainted", open,
              open / 5.0);
  const double moveOnly = MedianMillis(
      runs, [&] { row = (row + 397) % rows; },
      [&] {
        const int32_t p = state.search.Result().FoundPlaces[static_cast<std::size_t>(row)];
        // p + 3 spans the three letters of "Бог", the word found.
        main.ScrollToPlace(p, p + 3);
        main.ShowPlace();
        main.ui.r->viewport()->repaint();
      });
  std::printf("%-44s median %7.2f ms\n", "  of which scroll, place and repaint", moveOnly);
  const double paintOnly = MedianMillis(
      runs, [] {}, [&] { main.ui.r->viewport()->repaint(); });
  std::printf("%-44s median %7.2f ms\n", "  of which the repaint of the pane", paintOnly);
  const double markOnly = MedianMillis(
      runs, [&] { row = (row + 397) % rows; },
      [&] {
        const int32_t p = state.search.Result().FoundPlaces[static_cast<std::size_t>(row)];
        // Unmarked straight away, so each run leaves the pane as it found it.
        main.ui.r->MarkRange(p, p + 3, Qt::red);
        main.ui.r->UnmarkRange(p, p + 3);
      });
  std::printf("%-44s median %7.2f ms\n", "  of which mark and unmark", markOnly);
  return 0;
}
