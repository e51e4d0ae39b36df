/*
 * Converts the 16-byte settings record to and from bytes and folds the closing window's values
 * into it. Layout, little-endian: pane colour at 0-3, size at 4, parallels at 5, reserved at 6-7,
 * text colour at 8-11, caret at 12-15.
 */
#include "core/settings/TSettingsRecord.h"

#include "core/settings/ColorValues.h"
#include "core/settings/LittleEndian.h"

namespace ormenta {

using data_format::ClampToText;
using data_format::GetLE32;
using data_format::PutLE32;

TSettingsRecord SettingsFromBytes(std::string_view bytes, int32_t textLength) {
  // Bytes beyond the 16th are ignored.
  bytes = bytes.substr(0, kSettingsFileSize);
  // Example: a 10-byte file gives pane colour, size, parallels and reserved bytes, while text
  // colour (needs 12 bytes) keeps its start value and the caret stays 0.
  const auto holds = [&](std::size_t offset, std::size_t size) { return bytes.size() >= offset + size; };
  TSettingsRecord r;
  r.PaneColor = holds(0, 4) ? GetLE32(bytes, 0) : kStartPaneColor;
  r.TextSize = holds(4, 1) ? static_cast<uint8_t>(bytes[4]) : kStartTextSize;
  if (r.TextSize == 0) r.TextSize = kStartTextSize;  // size 0 would leave nothing to read
  r.ParallelsShown = holds(5, 1) ? static_cast<uint8_t>(bytes[5]) : 0;
  if (holds(6, 2)) r.Reserved = {static_cast<uint8_t>(bytes[6]), static_cast<uint8_t>(bytes[7])};
  r.TextColor = holds(8, 4) ? GetLE32(bytes, 8) : kStartTextColor;
  // The unsigned field is read as signed, so 0xFFFFFFFF becomes -1 and is clamped to 0.
  r.CaretPosition = holds(12, 4) ? ClampToText(static_cast<int32_t>(GetLE32(bytes, 12)), textLength) : 0;
  return r;
}

std::string SettingsToBytes(const TSettingsRecord& r) {
  std::string out(kSettingsFileSize, '\0');
  PutLE32(out, 0, r.PaneColor);
  out[4] = static_cast<char>(r.TextSize);
  out[5] = static_cast<char>(r.ParallelsShown);
  out[6] = static_cast<char>(r.Reserved[0]);
  out[7] = static_cast<char>(r.Reserved[1]);
  PutLE32(out, 8, r.TextColor);
  PutLE32(out, 12, static_cast<uint32_t>(r.CaretPosition));
  return out;
}

void CollectSettings(TSettingsRecord& record, uint32_t paneColor, int sizeNumber, bool parallelsShown,
                     int32_t caretPosition) {
  record.PaneColor = paneColor;
  // Example: a size box of 300 stores 300 & 0xFF = 44.
  record.TextSize = static_cast<uint8_t>(sizeNumber & 0xFF);
  record.ParallelsShown = parallelsShown ? 1 : 0;
  record.CaretPosition = caretPosition;
}

}  // namespace ormenta
