#pragma once
#include <cstdint>
#include <vector>

namespace ormenta {

// The heights of a long run of lines, each one known or estimated, and the
// sums over them: where a line starts and which line is at a height, each in
// logarithmic time, and a height changed as cheaply.
class LineHeights {
 public:
  void Reset(const std::vector<int>& heights) {
    heights_ = heights;
    tree_.assign(heights.size() + 1, 0);
    for (std::size_t i = 1; i <= heights.size(); ++i) {
      tree_[i] += heights[i - 1];
      const std::size_t parent = i + (i & (~i + 1));
      if (parent < tree_.size()) tree_[parent] += tree_[i];
    }
  }
  int32_t Count() const { return static_cast<int32_t>(heights_.size()); }
  int Height(int32_t line) const { return heights_[static_cast<std::size_t>(line)]; }
  void Set(int32_t line, int height) {
    const int change = height - heights_[static_cast<std::size_t>(line)];
    if (change == 0) return;
    heights_[static_cast<std::size_t>(line)] = height;
    for (auto i = static_cast<std::size_t>(line) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += change;
  }
  // The sum of the heights of the lines before line.
  int64_t Top(int32_t line) const {
    int64_t sum = 0;
    for (auto i = static_cast<std::size_t>(line); i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }
  int64_t Total() const { return Top(Count()); }
  // The line that holds height y (0 for y < 0, the last line past the end).
  int32_t LineAt(int64_t y) const {
    if (heights_.empty() || y < 0) return 0;
    std::size_t pos = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2) {
      if (pos + step < tree_.size() && tree_[pos + step] <= y) {
        pos += step;
        y -= tree_[pos];
      }
    }
    return std::min(static_cast<int32_t>(pos), Count() - 1);
  }

 private:
  std::vector<int> heights_;
  std::vector<int64_t> tree_;  // Fenwick sums, from index 1
};

}  // namespace ormenta
