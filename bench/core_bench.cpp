// Place tracking and chapter jumps on the real text, without a window.
#include <benchmark/benchmark.h>

#include "core/navigation/ChapterSteps.h"
#include "core/text/BookCatalogue.h"
#include "core/text/PlaceTracker.h"
#include "fixtures/FixedWidthLines.h"
#include "fixtures/RealText.h"

using namespace ormenta;

namespace {

int32_t Caret(int which) {
  const BibleText& text = testing::RealText();
  switch (which) {
    case 0:  // the last verse of Psalm 118, 176 verses under its heading
      return LocateJump(text, ChapterTarget(22, 118, 176))->p2 + 10;
    case 1: {  // near the end of the longest verse, Esther 4:17
      const int32_t verse = LocateJump(text, ChapterTarget(20, 4, 17))->p2;
      return text.LineEnd(text.LineOf(verse)) - 2;
    }
    default:  // a book header line
      return BookStarts[50] + 3;
  }
}

// width 0: the text's own lines; else lines wrapped at that many characters.
void ShowPlaceAt(benchmark::State& state, int which, int width) {
  const BibleText& text = testing::RealText();
  const TextLines unwrapped(text);
  const testing::FixedWidthLines wrapped(text, width > 0 ? width : 1);
  const PaneLines& lines = width > 0 ? static_cast<const PaneLines&>(wrapped) : unwrapped;
  PlaceTracker tracker;
  const int32_t caret = Caret(which);
  for (auto _ : state) benchmark::DoNotOptimize(tracker.ShowPlace(text, lines, caret));
}
BENCHMARK_CAPTURE(ShowPlaceAt, unwrapped_psalm_118_176, 0, 0);
BENCHMARK_CAPTURE(ShowPlaceAt, unwrapped_esther_4_17, 1, 0);
BENCHMARK_CAPTURE(ShowPlaceAt, unwrapped_header_line, 2, 0);
BENCHMARK_CAPTURE(ShowPlaceAt, wrapped80_psalm_118_176, 0, 80);
BENCHMARK_CAPTURE(ShowPlaceAt, wrapped80_esther_4_17, 1, 80);
BENCHMARK_CAPTURE(ShowPlaceAt, wrapped80_header_line, 2, 80);

// The searches of the next-chapter step in Revelation, and naming the place.
void NextChapterInRevelation(benchmark::State& state) {
  const BibleText& text = testing::RealText();
  const TextLines lines(text);
  PlaceTracker tracker;
  for (auto _ : state) {
    const auto target = NextChapterTarget("Откр.", "21 ");
    const auto at = LocateJump(text, *target);
    benchmark::DoNotOptimize(tracker.ShowPlace(text, lines, at->p2));
  }
}
BENCHMARK(NextChapterInRevelation);

}  // namespace

BENCHMARK_MAIN();
