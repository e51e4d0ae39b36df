/*
 * Tests the contents tree table and OpenEntry. Each book title and each material caption is found
 * as a node, and each title occurs only once. Given a node index and its caption, OpenEntry opens
 * nothing, a group, a book at its start offset, or a material by its index.
 */
#include <gtest/gtest.h>

#include "core/materials/MaterialCatalogue.h"
#include "core/navigation/ContentsTree.h"
#include "core/text/BookCatalogue.h"

namespace ormenta {
namespace {

TEST(ContentsTree, EveryTitleAndMaterialIsANodeOnce) {
  for (int k = 1; k <= kBookCount; ++k) {
    // Titles map to nodes above 0, since node 0 opens nothing.
    const int node = NodeByCaption(BookTitles[k - 1]);
    ASSERT_GT(node, 0) << BookTitles[k - 1];
    int count = 0;
    for (const auto& n : ContentsNodes) count += n.caption == BookTitles[k - 1];
    EXPECT_EQ(count, 1) << BookTitles[k - 1];
  }
  for (const auto& m : Materials) EXPECT_GT(NodeByCaption(m.caption), 0) << m.caption;
  EXPECT_EQ(ContentsNodes[109].image, 2);
  EXPECT_EQ(ContentsNodes[112].image, 0);
  EXPECT_EQ(ContentsNodes[106].depth, 2);
}

// Indexes -1 and 0 open nothing. Books give their BookStarts offset, groups give offset 0 and no
// material, and materials give their catalogue index with offset 0.
TEST(ContentsTree, OpeningAnEntry) {
  using Kind = EntryOpening::Kind;
  struct Case {
    int node;
    Kind kind;
    int32_t start;
    int material;
  } cases[] = {
      {-1, Kind::Nothing, 0, -1},
      {0, Kind::Nothing, 0, -1},
      {1, Kind::Book, 0, -1},
      {105, Kind::Book, BookStarts[76], -1},
      {52, Kind::Book, BookStarts[50], -1},
      {51, Kind::Group, 0, -1},
      {62, Kind::Group, 0, -1},
      {77, Kind::Group, 0, -1},
      {108, Kind::Group, 0, -1},
      {53, Kind::Material, 0, 3},
      {109, Kind::Material, 0, 0},
      {116, Kind::Material, 0, 12},
  };
  for (const auto& c : cases) {
    // Node -1 gets an empty caption so that the table is never indexed with it.
    const std::string_view caption = c.node >= 0 ? ContentsNodes[c.node].caption : "";
    const EntryOpening o = OpenEntry(c.node, caption);
    EXPECT_EQ(o.kind, c.kind) << c.node;
    EXPECT_EQ(o.currentBookStart, c.start) << c.node;
    EXPECT_EQ(o.material, c.material) << c.node;
    if (c.node > 0) {
      EXPECT_EQ(o.selectedTitle, caption);
    }
  }
  // Material captions match exactly: case and trailing blanks count.
  EXPECT_EQ(MaterialByCaption("Паримии "), -1);
  EXPECT_EQ(MaterialByCaption("паримии"), -1);
  EXPECT_EQ(MaterialByCaption("Паримии"), 9);
}

}  // namespace
}  // namespace ormenta
