#pragma once
#include <QColor>
#include <cstdint>

namespace ormenta {

// Colours are stored as 0x00BBGGRR, or 0x80000000 plus the index of a colour
// of the desktop scheme; the latter follow the desktop's palette.
inline constexpr uint32_t kColor3DLight = 0x80000016;
inline constexpr uint32_t kColorWindowText = 0x80000008;
inline constexpr uint32_t kColorInfoBk = 0x80000018;

QColor ToQColor(uint32_t value);

}  // namespace ormenta
