#pragma once
// The median wall time of a piece of work over a number of runs, each
// after a set-up that is not timed.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace ormenta::bench {

inline double MedianNanos(int runs, const std::function<void()>& setUp, const std::function<void()>& work) {
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < runs; ++i) {
    setUp();
    timer.start();
    work();
    times.push_back(static_cast<double>(timer.nsecsElapsed()));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

inline double MedianMicros(int runs, const std::function<void()>& setUp, const std::function<void()>& work) {
  return MedianNanos(runs, setUp, work) / 1e3;
}

inline double MedianMillis(int runs, const std::function<void()>& setUp, const std::function<void()>& work) {
  return MedianNanos(runs, setUp, work) / 1e6;
}

}  // namespace ormenta::bench
