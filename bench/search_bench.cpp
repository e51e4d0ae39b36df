// The whole-Bible search against grep -o -F over the same bytes, in one run.
// Prints the medians and, at the end, each search's ratio to grep.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/search/BibleSearch.h"
#include "core/text/Cp1251.h"
#include "fixtures/RealText.h"

// Declared here so that RunGrep can copy PATH from this process's environment into the small
// environment it gives grep.
extern char** environ;

using namespace ormenta;

namespace {

// name is the ASCII suffix of each benchmark's name and of the median keys; text is the UTF-8
// pattern searched for.
struct Word {
  const char* name;
  const char* text;
};
// Each word is registered four ways in Register; the pattern for "i" ends in a space.
constexpr Word kWords[] = {{"bog", "Бог"}, {"rare", "Мелхиседек"}, {"i", "и "}};

// With fresh set, each iteration times a new BibleSearch, so any work a first Find does is inside
// the measure; otherwise the same kept object is reused after one untimed warm-up Find.
void FindWord(benchmark::State& state, const char* text, bool matchCase, bool fresh) {
  const BibleText& bible = testing::RealText();
  BibleSearch kept;
  kept.Find(bible, {text, matchCase});  // the upper-case copy a running program keeps
  for (auto _ : state) {
    if (fresh) {
      BibleSearch search;
      search.Find(bible, {text, matchCase});
      benchmark::DoNotOptimize(search.Result().Count());
    } else {
      kept.Find(bible, {text, matchCase});
      benchmark::DoNotOptimize(kept.Result().Count());
    }
  }
  // kept searched the same text with the same case rule, so its count stands for the fresh
  // searches too.
  state.counters["lines"] = kept.Result().Count();
}

// The Bible bytes in files for grep: once, ten times over (so that grep's
// start-up weighs little) and an empty file (grep's start-up alone). Removed at exit.
class BibleFiles {
 public:
  // Write with zero copies leaves an empty file; output_ is only named here, and each grep run
  // creates it.
  BibleFiles() {
    const std::string_view bytes = testing::RealText().Bytes();
    once_ = Write("", bytes, 1);
    tenTimes_ = Write(".x10", bytes, kCopies);
    empty_ = Write(".empty", bytes, 0);
  }
  // The output file is unlinked too, whether or not grep ever ran.
  ~BibleFiles() {
    for (const auto* path : {&once_, &tenTimes_, &empty_, &output_}) unlink(path->c_str());
  }
  static constexpr int kCopies = 10;
  const std::string& once() const { return once_; }
  const std::string& tenTimes() const { return tenTimes_; }
  const std::string& empty() const { return empty_; }
  const std::string& output() const { return output_; }

 private:
  // If fopen fails the path is still returned with no file behind it; grep then exits with 2 and
  // Grep marks the benchmark as failed.
  std::string Write(const std::string& suffix, std::string_view bytes, int copies) {
    const std::string path = base_ + suffix;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    for (int i = 0; f && i < copies; ++i) std::fwrite(bytes.data(), 1, bytes.size(), f);
    if (f) std::fclose(f);
    return path;
  }
  // The pid keeps parallel runs apart; base_ is declared before the paths, so it is built before
  // output_'s initializer reads it.
  std::string base_ = "/tmp/ormenta-search-" + std::to_string(getpid());
  std::string once_, tenTimes_, empty_, output_ = base_ + ".out";
};

// Built on first use, which is Register, before any benchmark runs; static destruction at exit
// removes the files.
const BibleFiles& Files() {
  static const BibleFiles files;
  return files;
}

// grep -o -F pattern file > a file, in the C locale; false when it could not run.
bool RunGrep(const std::string& pattern, const std::string& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Not /dev/null: grep stops at the first match when it sees its output is discarded.
  const std::string out = Files().output();
  // Truncated on every run, so each grep writes the whole of its output afresh.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // "--" stops a pattern that starts with '-' from being read as an option.
  std::string a0 = "grep", a1 = "-o", a2 = "-F", a3 = "--", a4 = pattern, a5 = file;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
  // Only LC_ALL=C and PATH: grep then matches the CP1251 bytes one by one, and posix_spawnp can
  // still find it on PATH.
  std::vector<std::string> env = {"LC_ALL=C"};
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).starts_with("PATH=")) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, "grep", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // grep exits with 1 when nothing matched, which still counts as a run; 2 or death by a signal
  // does not.
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

// The file holds the Bible's own bytes, so the UTF-8 pattern is converted to CP1251 once, outside
// the timed loop.
void Grep(benchmark::State& state, const char* text, const std::string& file) {
  const std::string pattern = Utf8ToCp1251(text);
  for (auto _ : state) {
    if (!RunGrep(pattern, file)) {
      state.SkipWithError("grep did not run");
      break;
    }
  }
}

// Collects the medians to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keys are registered names such as "grep_x10/bog"; every benchmark uses milliseconds, so the
  // medians share one unit.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

void Register() {
  // Real time, because grep's work is done in a child process, whose processor time this process's
  // clock does not count; aggregates only, so the reporter sees the medians.
  auto time = [](benchmark::internal::Benchmark* b) {
    b->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
  };
  for (const Word& w : kWords) {
    time(benchmark::RegisterBenchmark((std::string("find_case/") + w.name).c_str(), FindWord, w.text, true,
                                      false));
    time(benchmark::RegisterBenchmark((std::string("find_nocase/") + w.name).c_str(), FindWord, w.text, false,
                                      false));
    time(benchmark::RegisterBenchmark((std::string("grep/") + w.name).c_str(), Grep, w.text, Files().once()));
    time(benchmark::RegisterBenchmark((std::string("grep_x10/") + w.name).c_str(), Grep, w.text,
                                      Files().tenTimes()));
  }
  time(benchmark::RegisterBenchmark("find_nocase_first/bog", FindWord, "Бог", false, true));
  // The pattern hardly matters here: with nothing to scan, the time is grep's start-up and exit.
  time(benchmark::RegisterBenchmark("grep_empty_file", Grep, "Бог", Files().empty()));
}

}  // namespace

int main(int argc, char** argv) {
  // Register comes before Initialize, so the files exist even when a filter later leaves out every
  // grep run.
  Register();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // grep's own scan of one copy: the ten-copy run less its start-up, over ten.
  const auto median = [&](const std::string& name) {
    const auto it = reporter.medians.find(name);
    // A benchmark left out by a filter has no median and reads as 0.
    return it == reporter.medians.end() ? 0.0 : it->second;
  };
  const double start = median("grep_empty_file");
  std::printf("\nmedians, ms; grep scan = (grep_x10 - grep_empty_file) / %d\n", BibleFiles::kCopies);
  std::printf("  %-16s %8s %10s %10s %14s %12s\n", "search", "find", "grep", "grep scan", "find/grep",
              "find/scan");
  for (const Word& w : kWords) {
    const double grep = median(std::string("grep/") + w.name);
    // For example, grep_x10 at 20 ms and an empty file at 2 ms give (20 - 2) / 10 = 1.8 ms for one
    // copy.
    const double scan = (median(std::string("grep_x10/") + w.name) - start) / BibleFiles::kCopies;
    for (const char* mode : {"find_case/", "find_nocase/"}) {
      const std::string name = mode + std::string(w.name);
      const double find = median(name);
      // Skips words with a missing median, or whose ten-copy run was no slower than grep's
      // start-up.
      if (find <= 0 || grep <= 0 || scan <= 0) continue;
      std::printf("  %-16s %8.3f %10.3f %10.3f %14.2f %12.2f\n", name.c_str(), find, grep, scan, find / grep,
                  find / scan);
    }
  }
  benchmark::Shutdown();
}
