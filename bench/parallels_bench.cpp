// The parallel places of the verse at the caret, list filled: the index
// against the scan of the whole resource on every caret move, in the same
// run; and the cost of building the index at start. Prints medians and ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/parallels/ParallResource.h"
#include "core/parallels/ParallelIndex.h"
#include "core/parallels/ParallelPlaces.h"
#include "core/text/EmbeddedTexts.h"
#include "fixtures/ParallelScan.h"

using namespace ormenta;

namespace {

// A function-local static, built on the first call and then shared by IndexOnly, Index and the
// scan benchmarks, so their timed loops never pay for loading the resource.
const ParallResource& Parall() {
  static const ParallResource resource(EmbeddedParall());
  return resource;
}

// Built once from the shared resource's text, so FindWithIndex times the lookup alone and not the
// building of the index.
const ParallelIndex& Index() {
  static const ParallelIndex index(Parall().ParallText);
  return index;
}

// The three parts of a place as strings, handed unchanged to FindParallels, ParallelKey and
// ListParallels.
struct Verse {
  const char *book, *chapter, *verse;
};
// 0: a longest line (20 references), 1: one further on, 2: a verse without
// entries, 3: the resource's last line.
constexpr Verse kVerses[] = {{"1", "1", "1"}, {"22", "118", "105"}, {"27", "1", "1"}, {"77", "22", "21"}};

// Makes both the resource and its index on every iteration, the whole cost at start; LoadResource
// and IndexOnly time the two parts of it separately.
void BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    const ParallResource resource(EmbeddedParall());
    const ParallelIndex index(resource.ParallText);
    benchmark::DoNotOptimize(index.KeyCount());
  }
}

void LoadResource(benchmark::State& state) {
  for (auto _ : state) {
    const ParallResource resource(EmbeddedParall());
    benchmark::DoNotOptimize(resource.ParallLength);
  }
}

void IndexOnly(benchmark::State& state) {
  for (auto _ : state) {
    const ParallelIndex index(Parall().ParallText);
    benchmark::DoNotOptimize(index.KeyCount());
  }
}

// state.range(0) picks the entry of kVerses; main registers each lookup with DenseRange(0, 3), so
// every verse gets its own run. Passing Entries.data() to DoNotOptimize keeps the filled list from
// being optimised away.
void FindWithIndex(benchmark::State& state) {
  const Verse v = kVerses[state.range(0)];
  ParallelPlaces places;
  for (auto _ : state) {
    places.FindParallels(Index(), v.book, v.chapter, v.verse);
    benchmark::DoNotOptimize(places.Entries.data());
  }
}

// The lookup as a scan of every position of the resource, as before the index.
void FindWithScan(benchmark::State& state) {
  const Verse v = kVerses[state.range(0)];
  const std::string_view text = Parall().ParallText;
  ParallelPlaces places;
  for (auto _ : state) {
    // The key is made inside the timed loop, so its cost counts towards the scan.
    const std::string key = ParallelKey(v.book, v.chapter, v.verse);
    places.ListParallels(testing::ScanParallelsBytewise(text, key), v.book, v.chapter, v.verse);
    benchmark::DoNotOptimize(places.Entries.data());
  }
}

// The same scan with the C library's substring search.
void FindWithMemmem(benchmark::State& state) {
  const Verse v = kVerses[state.range(0)];
  const std::string_view text = Parall().ParallText;
  ParallelPlaces places;
  for (auto _ : state) {
    const std::string key = ParallelKey(v.book, v.chapter, v.verse);
    places.ListParallels(testing::ScanParallels(text, key), v.book, v.chapter, v.verse);
    benchmark::DoNotOptimize(places.Entries.data());
  }
}

// Keeps the median of every benchmark, in microseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Prints as the console reporter does, then keeps only the "median" aggregates, which the
  // Repetitions(9) set in main produces. The key is function name, a slash and the arguments, e.g.
  // "FindWithScan/2"; a benchmark without arguments gets a key such as "BuildIndex/".
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name + "/" + run.run_name.args] =
            run.GetAdjustedRealTime() * TimeUnitFactor(run.time_unit);
    }
  }
  std::map<std::string, double> medians;

 private:
  // Multiplies a time in the given unit into microseconds: 250 in nanoseconds gives 0.25; any
  // other unit falls to 1e6, the factor for seconds.
  static double TimeUnitFactor(benchmark::TimeUnit unit) {  // to microseconds
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-3;
      case benchmark::kMicrosecond:
        return 1.0;
      case benchmark::kMillisecond:
        return 1e3;
      default:
        return 1e6;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  using Run = void (*)(benchmark::State&);
  // Registered by hand rather than with BENCHMARK so each gets microseconds and nine repetitions,
  // which is what gives MedianReporter its medians.
  const std::pair<const char*, Run> builds[] = {
      {"BuildIndex", BuildIndex}, {"LoadResource", LoadResource}, {"IndexOnly", IndexOnly}};
  for (const auto& [name, run] : builds) {
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMicrosecond)->Repetitions(9);
  }
  const std::pair<const char*, Run> lookups[] = {
      {"FindWithIndex", FindWithIndex}, {"FindWithScan", FindWithScan}, {"FindWithMemmem", FindWithMemmem}};
  for (const auto& [name, run] : lookups) {
    benchmark::RegisterBenchmark(name, run)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Repetitions(9);
  }
  benchmark::Initialize(&argc, argv);
  // Stops before any run if an argument was not understood.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& m = reporter.medians;
  // Gives 0 for a benchmark with no median, e.g. one left out by a filter, so the table still
  // prints.
  const auto at = [&](const std::string& name) {
    const auto found = m.find(name);
    return found == m.end() ? 0.0 : found->second;
  };
  std::printf("\nmedians (us)\n");
  std::printf("%-34s %9.1f  (goal: a few ms at start; resource check %.1f, index %.1f)\n",
              "resource and index at start", at("BuildIndex/"), at("LoadResource/"), at("IndexOnly/"));
  // In the order of kVerses, so label i belongs to the range argument i.
  const char* verses[] = {"Быт.1:1, 20 references", "Пс.118:105", "Сир.1:1, no entry",
                          "Откр.22:21, last line"};
  for (int i = 0; i < 4; ++i) {
    const std::string arg = std::to_string(i);
    const double index = at("FindWithIndex/" + arg), scan = at("FindWithScan/" + arg),
                 memmem = at("FindWithMemmem/" + arg);
    // With an index median of 2.5 us, the ratio is 2.5 / 50 = 0.050, and a scan of 500 us gives
    // scan/index 200; a zero index median prints 0 instead of dividing by zero.
    std::printf("%-34s index %7.2f (goal 50, ratio %.3f)  scan %8.1f  memmem scan %8.1f  scan/index %.0f\n",
                verses[i], index, index / 50.0, scan, memmem, index > 0 ? scan / index : 0.0);
  }
  return 0;
}
