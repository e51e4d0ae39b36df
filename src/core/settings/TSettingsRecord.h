#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormenta {

// The reader's appearance and last place; Settings.dat holds exactly these
// 16 bytes, little-endian, no header. Before any file is read all are zero.
struct TSettingsRecord {
  uint32_t PaneColor = 0;             // background of the pane, the tree and the parallel list
  uint8_t TextSize = 0;               // points
  uint8_t ParallelsShown = 0;         // 1 when the parallel list was on; any other value is off
  std::array<uint8_t, 2> Reserved{};  // written back as read
  uint32_t TextColor = 0;             // text of the pane, the tree and the parallel list
  int32_t CaretPosition = 0;          // selection start at the last close

  bool operator==(const TSettingsRecord&) const = default;
};

inline constexpr std::size_t kSettingsFileSize = 16;
inline constexpr uint8_t kStartTextSize = 9;

// The record in a file's bytes (the first 16 count). A field the bytes do not
// hold whole keeps the window's start value (background 3-D light, text colour
// window text, size 9, the rest 0), a size of 0 reads as 9, and the caret is
// brought inside the text. A full file is otherwise taken as it is.
TSettingsRecord SettingsFromBytes(std::string_view bytes, int32_t textLength);
// Always kSettingsFileSize bytes.
std::string SettingsToBytes(const TSettingsRecord& record);

// The closing window's values into the record; TextColor and Reserved keep theirs.
// sizeNumber is the number in the size box, of which the low 8 bits are kept.
void CollectSettings(TSettingsRecord& record, uint32_t paneColor, int sizeNumber, bool parallelsShown,
                     int32_t caretPosition);

// Only exactly 1 switches the parallel list on.
inline bool ParallelsOn(const TSettingsRecord& record) {
  return record.ParallelsShown == 1;
}

}  // namespace ormenta
