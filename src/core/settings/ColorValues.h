#pragma once
#include <cstdint>

namespace ormenta {

// A colour as the data files keep it: 0x00BBGGRR for a plain colour, or
// kSystemColorFlag plus an index of the desktop's colour scheme. Which desktop
// colour an index stands for is the platform's business.
inline constexpr uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr uint32_t kSystemWindowText = kSystemColorFlag + 0x08;
inline constexpr uint32_t kSystem3DLight = kSystemColorFlag + 0x16;

// The window's own colours before any file or dialog changed them. A text
// colour of 0 read from a file is plain black, not "unset".
inline constexpr uint32_t kStartPaneColor = kSystem3DLight;
inline constexpr uint32_t kStartTextColor = kSystemWindowText;

constexpr bool IsSystemColor(uint32_t color) {
  return (color & kSystemColorFlag) != 0;
}
constexpr uint32_t SystemColorIndex(uint32_t color) {
  return color & ~kSystemColorFlag;
}
constexpr uint32_t SystemColor(uint32_t index) {
  return kSystemColorFlag | index;
}

constexpr uint32_t RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}
constexpr uint8_t RedOf(uint32_t color) {
  return static_cast<uint8_t>(color);
}
constexpr uint8_t GreenOf(uint32_t color) {
  return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t BlueOf(uint32_t color) {
  return static_cast<uint8_t>(color >> 16);
}

}  // namespace ormenta
