/*
 * Checks how the 16-byte settings file is read into a TSettingsRecord and written back. The layout
 * is little-endian: bytes 0–3 hold the pane colour, 4 the size, 5 the parallels flag, 6–7 reserved
 * bytes, 8–11 the text colour and 12–15 the caret. Any field the file does not hold whole keeps
 * its start value, and the caret is clamped to the text length passed in.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/settings/ColorValues.h"
#include "core/settings/TSettingsRecord.h"

namespace ormenta {
namespace {

// Upper bound for the caret: a caret past it is read as kTextLength.
constexpr int32_t kTextLength = 4'000'000;

// Each int is cut to one byte, so 0xE8, 0x03 stays two bytes of the caret 1000.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// PaneColor 0x00112233, size 26, parallels 2, reserved AB CD, text colour 0, caret 1000.
const std::string kFull = Bytes({0x33, 0x22, 0x11, 0x00, 26, 2, 0xAB, 0xCD, 0, 0, 0, 0, 0xE8, 0x03, 0, 0});

TSettingsRecord Record(uint32_t pane, uint8_t size, uint8_t parallels, std::array<uint8_t, 2> reserved,
                       uint32_t text, int32_t caret) {
  return {pane, size, parallels, reserved, text, caret};
}

struct ReadCase {
  const char* name;
  std::string bytes;
  TSettingsRecord expected;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsFromBytesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFromBytesTest, ReadsTheFieldsTheFileHoldsWhole) {
  EXPECT_EQ(SettingsFromBytes(GetParam().bytes, kTextLength), GetParam().expected);
}

// A size byte of 0 reads as 9 and size 30 is kept. A caret of -1 reads as 0, and one past the text
// reads as kTextLength. A longer file is read from its first 16 bytes only.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFromBytesTest,
    ::testing::Values(
        // An empty file is not black on black at size 0: the window's start values.
        ReadCase{"empty", "", Record(kSystem3DLight, 9, 0, {0, 0}, kSystemWindowText, 0)},
        ReadCase{"half_a_colour", Bytes({0xFF, 0xFF}),
                 Record(kSystem3DLight, 9, 0, {0, 0}, kSystemWindowText, 0)},
        ReadCase{"colour_only", Bytes({1, 2, 3, 0}), Record(0x030201, 9, 0, {0, 0}, kSystemWindowText, 0)},
        ReadCase{"size_zero", Bytes({1, 2, 3, 0, 0, 1}),
                 Record(0x030201, 9, 1, {0, 0}, kSystemWindowText, 0)},
        ReadCase{"up_to_the_text_colour", kFull.substr(0, 11),
                 Record(0x112233, 26, 2, {0xAB, 0xCD}, kSystemWindowText, 0)},
        ReadCase{"all_but_the_caret", kFull.substr(0, 12), Record(0x112233, 26, 2, {0xAB, 0xCD}, 0, 0)},
        // A text colour of 0 from a file is black, as it says.
        ReadCase{"full", kFull, Record(0x112233, 26, 2, {0xAB, 0xCD}, 0, 1000)},
        ReadCase{"size_30_outside_the_list", Bytes({0, 0, 0, 0, 30, 0, 0, 0, 8, 0, 0, 0x80, 5, 0, 0, 0}),
                 Record(0, 30, 0, {0, 0}, kSystemWindowText, 5)},
        ReadCase{"full_size_zero", Bytes({0x16, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                 Record(kSystem3DLight, 9, 0, {0, 0}, 0, 0)},
        ReadCase{"longer_file_first_16", kFull + "trailing", Record(0x112233, 26, 2, {0xAB, 0xCD}, 0, 1000)},
        ReadCase{"caret_before_the_text", Bytes({0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
                 Record(0, 9, 0, {0, 0}, 0, 0)},
        ReadCase{"caret_past_the_text", Bytes({0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}),
                 Record(0, 9, 0, {0, 0}, 0, kTextLength)}),
    [](const auto& test) { return std::string(test.param.name); });

// Each full file, including one with the reserved bytes and high bits set, comes back unchanged
// from a read followed by a write.
TEST(SettingsRecord, AFullFileIsWrittenBackByteForByte) {
  for (const std::string& file :
       {kFull, Bytes({0x16, 0, 0, 0x80, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Bytes({0xFF, 0xFF, 0xFF, 0x00, 255, 1, 0xFF, 0xFF, 0x08, 0, 0, 0x80, 0x00, 0x09, 0x3D, 0})}) {
    EXPECT_EQ(SettingsToBytes(SettingsFromBytes(file, kTextLength)), file);
  }
}

TEST(SettingsRecord, OnlyExactlyOneSwitchesTheParallelListOn) {
  // Only a ParallelsShown of 1 turns the list on; 2 and 255 do not.
  for (auto [value, on] : {std::pair{0, false}, {1, true}, {2, false}, {255, false}}) {
    TSettingsRecord r;
    r.ParallelsShown = static_cast<uint8_t>(value);
    EXPECT_EQ(ParallelsOn(r), on) << value;
  }
}

TEST(SettingsRecord, CollectingKeepsTextColourAndReservedAndTheSizeLowByte) {
  TSettingsRecord r = SettingsFromBytes(kFull, kTextLength);
  // Size 256 + 14 keeps only its low byte, 14, and true is stored as 1. The pane takes RgbColor(1,
  // 2, 3) as 0x030201 and the caret becomes 77, while text colour 0 and reserved AB CD stay as
  // they were read.
  CollectSettings(r, RgbColor(1, 2, 3), 256 + 14, true, 77);
  EXPECT_EQ(r, Record(0x030201, 14, 1, {0xAB, 0xCD}, 0, 77));
}

}  // namespace
}  // namespace ormenta
