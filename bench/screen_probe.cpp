// Times a program's start from outside: launches the command, then watches a
// rectangle of the X screen until text is painted there, and prints the
// milliseconds from the moment just before exec to the first screen contents
// that show text (the program's own clock is not trusted: what counts is the
// reader seeing it). Then, after a settle delay, the program's resident
// memory (VmRSS) is read, it is sent SIGTERM, and its peak resident memory
// (from wait4) is printed as well.
//
//   screen_probe [options] X Y WIDTH HEIGHT -- COMMAND [ARGS...]
//     --settle MS    wait this long after the paint before reading the memory (500)
//     --timeout MS   give up when nothing is painted in this time (20000)
//     --pixels N     text pixels the rectangle must hold (150)
//     --dump FILE    write the rectangle as first seen with text (PPM)
//
// Prints "painted_ms T", "rss_kb K", "peak_kb P" and "cpu_ms C" (the
// program's processor time up to its end, steadier than wall time on a busy
// machine); exits 1 when nothing was painted or the program ended first.
//
// What is "text": the rectangle's commonest brightness is taken as its
// background, and a pixel counts as text when its brightness differs from
// that by at least a third of the range (anti-aliased edges of 9-point glyphs mostly
// do not, their cores do). The rectangle holds text when at least N such
// pixels lie on a background that is light and covers at least half of it:
// before the window is mapped the rectangle shows the bare root (one colour,
// nothing differs), and a window still being laid out shows frames, tool
// bars or icons there, never mostly light background with many dark pixels.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

int64_t NowNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void SleepMillis(int ms) {
  timespec pause{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

struct Rect {
  int x, y, width, height;
};

struct Options {
  Rect rect{};
  int settleMs = 500;
  int timeoutMs = 20000;
  int pixels = 150;
  const char* dump = nullptr;
  char** command = nullptr;
};

[[noreturn]] void Usage() {
  std::fprintf(
      stderr,
      "usage: screen_probe [--settle MS] [--timeout MS] [--pixels N] [--dump FILE] X Y WIDTH HEIGHT -- "
      "COMMAND [ARGS...]\n");
  std::exit(2);
}

Options ParseArguments(int argc, char** argv) {
  Options options;
  std::vector<int> numbers;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--settle" || arg == "--timeout" || arg == "--pixels" || arg == "--dump";
    if (takesValue && i + 1 >= argc) Usage();
    if (arg == "--settle") {
      options.settleMs = std::atoi(argv[++i]);
    } else if (arg == "--timeout") {
      options.timeoutMs = std::atoi(argv[++i]);
    } else if (arg == "--pixels") {
      options.pixels = std::atoi(argv[++i]);
    } else if (arg == "--dump") {
      options.dump = argv[++i];
    } else {
      numbers.push_back(std::atoi(argv[i]));
    }
  }
  if (numbers.size() != 4 || i + 1 >= argc || numbers[2] <= 0 || numbers[3] <= 0) Usage();
  options.rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
  options.command = argv + i + 1;
  return options;
}

// 0..255, as the eye weighs the channels (integer Rec. 601).
int Brightness(uint32_t pixel) {
  const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
  return (299 * r + 587 * g + 114 * b) / 1000;
}

// The rectangle's pixels, 0x00RRGGBB, or none when the server refused.
std::vector<uint32_t> Grab(xcb_connection_t* connection, xcb_window_t root, const Rect& rect) {
  const xcb_get_image_cookie_t cookie = xcb_get_image(
      connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(rect.x), static_cast<int16_t>(rect.y),
      static_cast<uint16_t>(rect.width), static_cast<uint16_t>(rect.height), ~0U);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(connection, cookie, nullptr), &std::free);
  std::vector<uint32_t> pixels;
  if (!reply) return pixels;
  const auto count = static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
  // Depth 24 comes as 32 bits a pixel, in the client's (little-endian) order.
  if (static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < count * 4) return pixels;
  pixels.resize(count);
  std::memcpy(pixels.data(), xcb_get_image_data(reply.get()), count * 4);
  for (uint32_t& p : pixels) p &= 0xffffff;
  return pixels;
}

// A histogram of brightness, not of colours, keeps each look cheap: the probe
// shares the processors with the program it times.
bool HoldsText(const std::vector<uint32_t>& pixels, int wanted) {
  std::array<int, 256> counts{};
  for (const uint32_t p : pixels) ++counts[static_cast<std::size_t>(Brightness(p))];
  const auto dominant = std::max_element(counts.begin(), counts.end());
  const int background = static_cast<int>(dominant - counts.begin());
  if (background < 128 || *dominant * 2 < static_cast<int>(pixels.size())) return false;
  int text = 0;
  for (int level = 0; level < 256; ++level) {
    if (std::abs(level - background) >= 85) text += counts[static_cast<std::size_t>(level)];
  }
  return text >= wanted;
}

void WritePpm(const char* path, const std::vector<uint32_t>& pixels, const Rect& rect) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << rect.width << ' ' << rect.height << "\n255\n";
  for (const uint32_t p : pixels) {
    const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
    out.write(rgb, 3);
  }
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Starts the command; the child reports the moment just before its exec
// through a pipe that the exec closes.
pid_t Launch(char** command, int64_t& startNanos) {
  int channel[2];
  if (pipe2(channel, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    const int64_t now = NowNanos();
    if (write(channel[1], &now, sizeof now) != sizeof now) _exit(127);
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  close(channel[1]);
  if (pid < 0 || read(channel[0], &startNanos, sizeof startNanos) != sizeof startNanos) {
    close(channel[0]);
    return -1;
  }
  close(channel[0]);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArguments(argc, argv);
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "screen_probe: no X display\n");
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  if (screens.data->root_depth != 24) {
    std::fprintf(stderr, "screen_probe: a screen of depth 24 is needed\n");
    return 1;
  }
  const std::vector<uint32_t> before = Grab(connection, root, options.rect);
  if (before.empty()) {
    std::fprintf(stderr, "screen_probe: the rectangle is not on the screen\n");
    return 1;
  }
  if (HoldsText(before, options.pixels)) {
    std::fprintf(stderr, "screen_probe: the rectangle shows text before the start\n");
    return 1;
  }

  int64_t start = 0;
  const pid_t child = Launch(options.command, start);
  if (child < 0) {
    std::fprintf(stderr, "screen_probe: cannot start %s\n", options.command[0]);
    return 1;
  }
  int status = 0;
  rusage usage{};
  bool painted = false;
  while (NowNanos() - start < static_cast<int64_t>(options.timeoutMs) * 1000000) {
    const std::vector<uint32_t> pixels = Grab(connection, root, options.rect);
    const int64_t seen = NowNanos();
    if (!pixels.empty() && HoldsText(pixels, options.pixels)) {
      std::printf("painted_ms %.1f\n", static_cast<double>(seen - start) / 1e6);
      if (options.dump) WritePpm(options.dump, pixels, options.rect);
      painted = true;
      break;
    }
    if (wait4(child, &status, WNOHANG, &usage) == child) {
      std::fprintf(stderr, "screen_probe: %s ended before painting (status %d)\n", options.command[0],
                   status);
      return 1;
    }
    SleepMillis(2);
  }
  if (!painted) std::fprintf(stderr, "screen_probe: nothing painted in %d ms\n", options.timeoutMs);
  SleepMillis(options.settleMs);
  const long resident = ResidentKb(child);
  kill(child, SIGTERM);
  // A program that does not leave within 10 s is killed; its peak stays known.
  bool ended = false;
  for (int i = 0; i < 1000 && !ended; ++i) {
    ended = wait4(child, &status, WNOHANG, &usage) == child;
    if (!ended) SleepMillis(10);
  }
  if (!ended) {
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
  }
  const long cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
  std::printf("rss_kb %ld\npeak_kb %ld\ncpu_ms %ld\n", resident, usage.ru_maxrss, cpuMs);
  std::fflush(stdout);
  xcb_disconnect(connection);
  return painted ? 0 : 1;
}
