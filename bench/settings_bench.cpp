// Reading and saving both data files, as at start and at every close: a
// realistic load (150 bookmarks) in a temporary folder. Each is held against
// its target (read 1 ms, atomic write without the disk flush 5 ms); the
// write with the flush is shown beside it, being the disk's own time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/DataFileFolder.h"
#include "core/settings/ColorValues.h"
#include "core/settings/DataFiles.h"

using namespace ormenta;

namespace {

constexpr int32_t kTextLength = 4'000'000;

Bookmarks FullTable() {
  Bookmarks b;
  for (int i = 0; i < 150; ++i)
    b.Add(i * 26'000, "Быт. " + std::to_string(i % 50 + 1) + "  :" + std::to_string(i));
  return b;
}

TSettingsRecord Settings() {
  TSettingsRecord r;
  CollectSettings(r, kStartPaneColor, 12, true, 1'234'567);
  r.TextColor = RgbColor(0x20, 0x20, 0x60);
  return r;
}

const testing::DataFileFolder& Folder() {
  static const testing::DataFileFolder folder;
  return folder;
}

void ReadBothFiles(benchmark::State& state) {
  const DataFiles files(Folder().Path().string());
  files.SaveDataFiles(FullTable(), Settings());
  for (auto _ : state) benchmark::DoNotOptimize(files.LoadDataFiles(kTextLength));
}
BENCHMARK(ReadBothFiles)->Unit(benchmark::kMicrosecond);

void WriteBothFiles(benchmark::State& state, bool flush) {
  DataFiles files(Folder().Path().string());
  files.SetFlushToDisk(flush);
  const Bookmarks bookmarks = FullTable();
  const TSettingsRecord settings = Settings();
  for (auto _ : state) benchmark::DoNotOptimize(files.SaveDataFiles(bookmarks, settings));
}
BENCHMARK_CAPTURE(WriteBothFiles, without_flush, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteBothFiles, with_flush, true)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The console's report, then each median against its target.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      medians_[run.run_name.function_name + run.run_name.args] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;  // microseconds
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::map<std::string, double> targets = {{"ReadBothFiles", 1000},
                                                   {"WriteBothFiles/without_flush", 5000}};
    std::printf("\n%-32s %12s %12s %8s\n", "median against target", "median us", "target us", "ratio");
    for (const auto& [name, us] : medians_) {
      const auto target = targets.find(name);
      if (target == targets.end()) {
        std::printf("%-32s %12.1f %12s %8s\n", name.c_str(), us, "-", "-");
      } else {
        std::printf("%-32s %12.1f %12.0f %8.3f\n", name.c_str(), us, target->second, us / target->second);
      }
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
