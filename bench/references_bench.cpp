// Targets: a reference parsed and located <= 1 ms; the word index built <= 300 ms;
// an every-form search over the whole Bible <= 20 ms; suggestions <= 30 ms.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// for medians; the plain search of the same word is the yardstick.
#include <benchmark/benchmark.h>

#include "core/references/BookCompletion.h"
#include "core/references/ParseReference.h"
#include "core/references/ReferenceJump.h"
#include "core/search/BibleSearch.h"
#include "core/search/StemmedSearch.h"
#include "core/search/YoSearch.h"
#include "core/words/WordIndex.h"
#include "core/words/WordSuggestions.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

const WordIndex& Index() {
  static const WordIndex index = BuildWordIndex(testing::RealText());
  return index;
}

// The far end of the text: the go-to search runs longest there.
void BM_ReferenceParsedAndLocated(benchmark::State& state) {
  const char* typed[] = {"Ин 3:16", "1 Кор 13:4-7", "Откр 22:21", "Пс 151:7", "Мал 4:6"};
  const char* one = typed[state.range(0)];
  for (auto _ : state) {
    const ParsedReference parsed = ParseReference(one);
    benchmark::DoNotOptimize(LocateReference(testing::RealText(), parsed.reference));
  }
  state.SetLabel(one);
}
BENCHMARK(BM_ReferenceParsedAndLocated)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_BookCompletion(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CompleteBookName("по"));
}
BENCHMARK(BM_BookCompletion)->Unit(benchmark::kMicrosecond);

void BM_WordIndexBuilt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildWordIndex(testing::RealText()));
}
BENCHMARK(BM_WordIndexBuilt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StemmedSearch(benchmark::State& state) {
  const char* words[] = {"свет", "бог", "и", "любовь"};
  Index();
  for (auto _ : state) {
    benchmark::DoNotOptimize(StemmedSearch::Find(Index(), FindRequest{words[state.range(0)], false, -1, -1}));
  }
  state.SetLabel(words[state.range(0)]);
}
BENCHMARK(BM_StemmedSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PlainSearchYardstick(benchmark::State& state) {
  BibleSearch search;
  for (auto _ : state) search.Find(testing::RealText(), FindRequest{"бог", false, -1, -1});
}
BENCHMARK(BM_PlainSearchYardstick)->Unit(benchmark::kMillisecond);

void BM_YoSearch(benchmark::State& state) {
  YoSearch search;
  for (auto _ : state) search.Find(testing::RealText(), FindRequest{"всё", false, -1, -1});
}
BENCHMARK(BM_YoSearch)->Unit(benchmark::kMillisecond);

void BM_Suggestions(benchmark::State& state) {
  Index();
  for (auto _ : state) benchmark::DoNotOptimize(SuggestWords(Index(), "Вифлием"));
}
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ormenta

BENCHMARK_MAIN();
