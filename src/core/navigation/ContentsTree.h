#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormenta {

// The fixed entries of the contents tree, in display order (each node before
// its children); depth 0 nodes are the three top-level groups.
struct ContentsNode {
  int depth;
  std::string_view caption;
  int image;  // 0 closed book, 2 map
};
inline constexpr int kContentsNodeCount = 117;
extern const std::array<ContentsNode, kContentsNodeCount> ContentsNodes;

// Pictures of the tree's image list.
inline constexpr int kClosedBookImage = 0;
inline constexpr int kOpenBookImage = 1;

// The first node whose caption equals the text exactly, or -1.
int NodeByCaption(std::string_view caption);
// The four groups whose opening moves nothing (but is still recorded).
bool IsUnreadGroup(std::string_view title);

// What opening a tree entry does.
struct EntryOpening {
  enum class Kind { Nothing, Material, Book, Group };
  Kind kind = Kind::Nothing;
  std::string selectedTitle;     // caption, cut to 255 characters
  int material = -1;             // row of the material table
  int32_t currentBookStart = 0;  // start of the book, 0 when no title matched
};
// node is the absolute index of the selected node, -1 when none.
EntryOpening OpenEntry(int node, std::string_view caption);

}  // namespace ormenta
