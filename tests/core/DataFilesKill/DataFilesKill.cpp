// Kills a process that saves the data files over and over, at random moments,
// and checks after every kill that each file is one complete version that the
// writer saved: never a mix, a truncated file or an empty one.
//
//   datafiles_kill [kills] [seed]
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/DataFileFolder.h"
#include "core/settings/DataFiles.h"

using namespace ormenta;

namespace {

constexpr int32_t kTextLength = 1 << 30;

// Version v of both files; the bookmark count changes from one version to the
// next so that the file's size changes too.
TSettingsRecord SettingsOf(uint32_t v) {
  return {v,  static_cast<uint8_t>(8 + v % 19), static_cast<uint8_t>(v & 1), {0x5A, 0xA5},
          ~v, static_cast<int32_t>(v)};
}
Bookmarks BookmarksOf(uint32_t v) {
  Bookmarks b;
  const uint32_t count = 1 + (v * 37) % 200;
  for (uint32_t k = 0; k < count; ++k)
    b.Add(static_cast<int32_t>(v), "версия " + std::to_string(v) + " закладка " + std::to_string(k));
  return b;
}

[[noreturn]] void WriteForever(const DataFiles& files, uint32_t from) {
  for (uint32_t v = from;; ++v) files.SaveDataFiles(BookmarksOf(v), SettingsOf(v));
}

// The version a file holds when it is exactly one that was written, else -1.
long long SettingsVersion(const std::string& bytes) {
  if (bytes.size() != kSettingsFileSize) return -1;
  const uint32_t v = SettingsFromBytes(bytes, kTextLength).PaneColor;
  return bytes == SettingsToBytes(SettingsOf(v)) ? v : -1;
}
long long BookmarksVersion(const std::string& bytes) {
  if (bytes.size() < kBookmarkRecordSize) return -1;
  const auto v = static_cast<uint32_t>(BookmarksFromBytes(bytes, kTextLength).Slot(1).Position);
  return bytes == BookmarksToBytes(BookmarksOf(v)) ? v : -1;
}

// Temporary files a killed save left behind: the sign that the kill hit a save.
int RemoveLeftovers(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") == std::string::npos) continue;
    std::filesystem::remove(entry.path());
    ++n;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::random_device{}();
  testing::DataFileFolder folder;
  const DataFiles files(folder.Path().string());

  // How long one save of both files takes here sets the range of kill delays.
  const auto start = std::chrono::steady_clock::now();
  for (uint32_t v = 0; v < 10; ++v) files.SaveDataFiles(BookmarksOf(v), SettingsOf(v));
  const auto save = (std::chrono::steady_clock::now() - start) / 10;
  // Capped so that a slow, busy disk does not stretch the run past its time.
  const auto maxDelay = std::min(std::chrono::duration_cast<std::chrono::microseconds>(save * 4) +
                                     std::chrono::microseconds(500),  // the fork itself
                                 std::chrono::microseconds(250'000));
  std::printf("seed %u, one save %lld us, kills at 0..%lld us\n", seed,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(save).count()),
              static_cast<long long>(maxDelay.count()));

  std::fflush(stdout);
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> delay(0, maxDelay.count());
  long long settingsSeen = 9, bookmarksSeen = 9;
  int hitSaves = 0, advanced = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    const auto from = static_cast<uint32_t>(std::max(settingsSeen, bookmarksSeen) + 1);
    const pid_t child = ::fork();
    if (child < 0) return std::perror("fork"), 2;
    if (child == 0) WriteForever(files, from);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Each file is the version it held before or one this writer saved whole;
    // bookmarks are saved first, so settings are never ahead of them.
    const long long s = SettingsVersion(folder.Read("Settings.dat"));
    const long long b = BookmarksVersion(folder.Read("BibleBookmarks.dat"));
    const auto oldOrNew = [&](long long now, long long before) { return now == before || now >= from; };
    if (!oldOrNew(s, settingsSeen) || !oldOrNew(b, bookmarksSeen) || s > b) {
      std::fprintf(stderr,
                   "kill %d: settings version %lld (before %lld), bookmarks version %lld (before %lld)\n",
                   kill, s, settingsSeen, b, bookmarksSeen);
      return 1;
    }
    advanced += s != settingsSeen || b != bookmarksSeen;
    settingsSeen = s, bookmarksSeen = b;
    hitSaves += RemoveLeftovers(folder.Path()) > 0;
  }
  std::printf(
      "%d kills, %d inside a save (temporary file left), %d after a version was saved; "
      "every file whole\n",
      kills, hitSaves, advanced);
  return 0;
}
