/*
 * Checks the bookmark file of fixed-size records, each holding a little-endian position, a length
 * byte and a CP1251 caption. They are read into a growing table whose slots count from 1 and whose
 * tabs count from 0. Record builds file bytes by hand; the parameterised suite feeds cut and odd
 * files to BookmarksFromBytes; the other tests cover writing, caption limits, deletion and slot
 * numbering.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/settings/Bookmarks.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

// Positions read from a file are clamped into 0..kTextLength.
constexpr int32_t kTextLength = 4'000'000;

// One record as a file holds it; filler is the byte after the caption.
std::string Record(int32_t position, std::string_view cp1251, int length = -1, char filler = '\0') {
  // Bytes 0 to 3 hold the position, low byte first. Byte 4 holds the caption's length unless
  // length overrides it, the caption starts at byte 5, and filler fills the rest of the record.
  std::string r(kBookmarkRecordSize, filler);
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>(static_cast<uint32_t>(position) >> (8 * i));
  r[4] = static_cast<char>(length < 0 ? static_cast<int>(cp1251.size()) : length);
  cp1251.copy(r.data() + 5, cp1251.size());
  return r;
}

std::vector<TBookmarkRecord> Loaded(const std::string& bytes) {
  return BookmarksFromBytes(bytes, kTextLength).Records();
}

// The count is the size over the record size, with halves rounded to even. Half a record is 130
// bytes, so 130 gives 0, 390 gives 2, 650 gives 2 and 910 gives 4.
TEST(Bookmarks, RecordCountRoundsHalvesToEven) {
  for (auto [size, count] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 0},
                                                                             {129, 0},
                                                                             {130, 0},
                                                                             {131, 1},
                                                                             {260, 1},
                                                                             {389, 1},
                                                                             {390, 2},
                                                                             {520, 2},
                                                                             {650, 2},
                                                                             {651, 3},
                                                                             {910, 4}}) {
    EXPECT_EQ(BookmarkRecordCount(size), count) << size;
  }
}

struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<TBookmarkRecord> expected;
};
// Lets gtest print a failing parameter by its name field.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class BookmarksFromBytesTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(BookmarksFromBytesTest, Loads) {
  EXPECT_EQ(Loaded(GetParam().bytes), GetParam().expected);
}

const std::string kGenesis = Utf8ToCp1251("Быт. 1  :1");
const std::string kJohn = Utf8ToCp1251("Ин. 3  :16");

// Captions come back as UTF-8. A cut last record counts once the rounding admits it, and its
// caption stops at the file's end. The length byte, not the filler, decides where a caption ends,
// and an empty caption still takes its slot.
INSTANTIATE_TEST_SUITE_P(
    Files, BookmarksFromBytesTest,
    ::testing::Values(
        FileCase{"empty", "", {}},
        FileCase{"bytes_520_two",
                 Record(7, kGenesis) + Record(3'000'000, kJohn),
                 {{7, "Быт. 1  :1"}, {3'000'000, "Ин. 3  :16"}}},
        FileCase{"bytes_130_none", Record(7, kGenesis).substr(0, 130), {}},
        // The second record is half there: its caption holds only the bytes present.
        FileCase{"bytes_390_two",
                 Record(7, kGenesis) + Record(9, std::string(255, 'x')).substr(0, 130),
                 {{7, "Быт. 1  :1"}, {9, std::string(125, 'x')}}},
        // A length byte of 255 in a record cut at 140 bytes reads 135 bytes, no more.
        FileCase{"length_past_the_file",
                 Record(9, "ab", 255).substr(0, 140),
                 {{9, "ab" + std::string(133, '\0')}}},
        FileCase{"filler_ignored", Record(5, "ab", 2, 'Z'), {{5, "ab"}}},
        FileCase{"empty_caption_keeps_its_slot", Record(1, "") + Record(2, "b"), {{1, ""}, {2, "b"}}},
        FileCase{"positions_outside_the_text",
                 Record(-1, "a") + Record(kTextLength + 1, "b"),
                 {{0, "a"}, {kTextLength, "b"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Captions are written as CP1251, and any filler the file held is written back as zeros.
TEST(Bookmarks, WritesCp1251CaptionsAndZeroFiller) {
  const std::string file = Record(7, kGenesis, -1, 'Z') + Record(42, kJohn, -1, '\x7F');
  EXPECT_EQ(BookmarksToBytes(BookmarksFromBytes(file, kTextLength)), Record(7, kGenesis) + Record(42, kJohn));
}

// 255 two-byte characters make 255 CP1251 bytes, the most the length byte holds, so the record is
// full and reloads unchanged; Slot counts from 1.
TEST(Bookmarks, ACaptionOf255CharactersRoundTripsWhole) {
  std::string caption;
  for (int i = 0; i < 255; ++i) caption += i % 2 ? "я" : "Ё";
  Bookmarks table;
  table.Add(100, caption);
  const std::string bytes = BookmarksToBytes(table);
  ASSERT_EQ(bytes.size(), kBookmarkRecordSize);
  EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 255);
  EXPECT_EQ(BookmarksFromBytes(bytes, kTextLength), table);
  EXPECT_EQ(table.Slot(1).Caption, caption);
}

// The cut to 255 characters happens on Add, so both the table and the reloaded file hold the first
// 510 UTF-8 bytes.
TEST(Bookmarks, LongerCaptionsKeepTheirFirst255Characters) {
  std::string caption;
  for (int i = 0; i < 300; ++i) caption += "ж";
  Bookmarks table;
  table.Add(0, caption);
  EXPECT_EQ(table.Slot(1).Caption, caption.substr(0, 255 * 2));
  EXPECT_EQ(Loaded(BookmarksToBytes(table)).at(0).Caption, caption.substr(0, 255 * 2));
}

// Deleting tab 0 moves the rest down a slot, so NextBookmark is the count plus one: 3 after the
// delete, and the new bookmark takes slot 3 at tab 2.
TEST(Bookmarks, DeletingTheFirstOfThreeThenAddingOne) {
  Bookmarks table;
  for (auto [p, c] : {std::pair{10, "A"}, {20, "B"}, {30, "C"}}) table.Add(p, c);
  ASSERT_TRUE(table.Delete(0));
  EXPECT_EQ(table.NextBookmark(), 3);
  EXPECT_EQ(table.PositionOfTab(0), 20);
  EXPECT_EQ(table.PositionOfTab(1), 30);
  EXPECT_EQ(table.Add(40, "D"), 2);  // slot 3, tab index 2
  EXPECT_EQ(table.NextBookmark(), 4);
  EXPECT_EQ(table.Slot(3), (TBookmarkRecord{40, "D"}));
  EXPECT_EQ(BookmarksToBytes(table), Record(20, "B") + Record(30, "C") + Record(40, "D"));
}

// A tab index outside 0..Count() - 1 gives no position and deletes nothing; deleting the only
// bookmark leaves an empty file.
TEST(Bookmarks, NoCurrentTabOpensAndDeletesNothing) {
  Bookmarks table;
  table.Add(10, "A");
  for (int tab : {-1, 1, 5}) {
    EXPECT_FALSE(table.PositionOfTab(tab)) << tab;
    EXPECT_FALSE(table.Delete(tab)) << tab;
  }
  EXPECT_EQ(table.Count(), 1);
  ASSERT_TRUE(table.Delete(0));
  EXPECT_EQ(table.NextBookmark(), 1);
  EXPECT_EQ(BookmarksToBytes(table), "");
}

// The table grows: neither a file of more than 150 records nor a 151st
// bookmark loses one.
TEST(Bookmarks, MoreThan150AreAllKept) {
  std::string file;
  for (int i = 0; i < 200; ++i) file += Record(i, std::to_string(i));
  Bookmarks table = BookmarksFromBytes(file, kTextLength);
  ASSERT_EQ(table.Count(), 200);
  EXPECT_EQ(table.Slot(151), (TBookmarkRecord{150, "150"}));
  EXPECT_EQ(table.Add(5, "new"), 200);
  EXPECT_EQ(table.NextBookmark(), 202);
  EXPECT_EQ(BookmarksToBytes(table), file + Record(5, "new"));
}

// The caption joins the abbreviation, a blank, the chapter with its padding, a colon and the
// verse.
TEST(Bookmarks, CaptionFromThePlace) {
  EXPECT_EQ(BookmarkCaption("Быт.", "1  ", "1"), "Быт. 1  :1");
  EXPECT_EQ(BookmarkCaption("Быт.", "", ""), "Быт. :");  // on a book's title line
}

}  // namespace
}  // namespace ormenta
