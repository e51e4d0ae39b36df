// ShowPlace and chapter jumps in the real main window (offscreen, repaint
// excluded), and Page Down to the repainted pane: medians over N runs, in
// microseconds. A second argument sets the scale (2: as on a high-density
// screen, the window keeping its 1280 × 800).
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "MedianTime.h"
#include "core/ReaderState.h"
#include "core/navigation/ChapterSteps.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "platform/TextPane.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"

using namespace ormenta;

namespace {

using bench::MedianMicros;

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
  if (scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
  ReaderState state;
  ReaderWindows windows(state);
  TMainForm& form = windows.Main();
  form.resize(1280, 800);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  const BibleText& text = state.text;
  const TextPaneLines lines(*form.ui.r);

  const struct {
    const char* name;
    int32_t caret;
  } places[] = {
      {"ShowPlace at Psalm 118:176", LocateJump(text, ChapterTarget(22, 118, 176))->p2 + 10},
      {"ShowPlace in Esther 4:17",
       text.LineEnd(text.LineOf(LocateJump(text, ChapterTarget(20, 4, 17))->p2)) - 2},
      {"ShowPlace on a header line", BookStarts[50] + 3},
  };
  for (const auto& place : places) {
    form.ScrollToPlace(place.caret, place.caret);
    form.ShowPlace();  // lays out the lines once, as the first look at a place does
    const double us = MedianMicros(
        runs, [] {}, [&] { form.ShowPlace(); });
    std::printf("%-40s median %8.1f us  (goal 50 us, ratio %.2f)\n", place.name, us, us / 50.0);
    PlaceTracker tracker;
    const double walk = MedianMicros(
        runs, [] {}, [&] { tracker.ShowPlace(text, lines, place.caret); });
    std::printf("%-40s median %8.1f us\n", "  of which the line walk in the pane", walk);
  }
  // The parallel list on: each place display looks the verse up and fills
  // the list. Two verses in turn, so the list changes every time.
  {
    const int32_t a = LocateJump(text, ChapterTarget(1, 1, 1))->p2 + 5;
    const int32_t b = LocateJump(text, ChapterTarget(43, 3, 5))->p2 + 5;
    bool flip = false;
    const auto step = [&] {
      flip = !flip;
      form.ui.r->SetSelection(flip ? a : b, flip ? a : b);
    };
    const double off = MedianMicros(runs, step, [&] { form.ShowPlace(); });
    form.ui.ParalBut->click();
    const double on = MedianMicros(runs, step, [&] { form.ShowPlace(); });
    form.ui.ParalBut->click();
    std::printf("%-40s median %8.1f us\n", "ShowPlace, parallel list off", off);
    std::printf("%-40s median %8.1f us  (goal within 2x of off, ratio %.2f)\n", "ShowPlace, parallel list on",
                on, on / off);
  }
  const int32_t rev21 = LocateJump(text, ChapterTarget(77, 21, 1))->p2;
  const double jump = MedianMicros(
      runs, [&] { form.ScrollToPlace(rev21, rev21), form.ShowPlace(); }, [&] { form.ToolButton4Click(); });
  std::printf("%-40s median %8.1f us  (goal 2000 us, ratio %.2f)\n", "next chapter in Revelation", jump,
              jump / 2000.0);

  // Page Down through the middle of the Psalms as the reader reads on, each
  // step to the repainted pane; past Psalm 100 the walk starts again at 60.
  {
    const int32_t from = LocateJump(text, ChapterTarget(22, 60, 1))->p2;
    const int32_t until = LocateJump(text, ChapterTarget(22, 100, 1))->p2;
    const auto startWalk = [&] {
      form.ui.r->SetSelection(from, from);
      form.ui.r->ScrollCaret();
      form.ui.r->viewport()->repaint();
    };
    form.ui.r->setFocus();
    startWalk();
    const double page = MedianMicros(
        runs,
        [&] {
          if (form.ui.r->SelStart() >= until) startWalk();
          QCoreApplication::processEvents();
        },
        [&] {
          QTest::keyClick(form.ui.r, Qt::Key_PageDown);
          form.ui.r->viewport()->repaint();
        });
    char label[64];
    std::snprintf(label, sizeof label, "Page Down in the Psalms, repainted, %dx", scale);
    std::printf("%-40s median %8.1f us  (goal 4000 us, ratio %.2f)\n", label, page, page / 4000.0);
  }
  return 0;
}
