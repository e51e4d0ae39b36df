#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace ormenta {
namespace {

// How a colour of the classic desktop scheme is taken from the palette.
struct SchemeColor {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  int darker;  // percent as QColor::darker takes it; 100 leaves the colour as it is
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kInactive = QPalette::Inactive;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;

// The classic indices 0 to 30, each mapped to the nearest palette role.
constexpr std::array<SchemeColor, 31> kScheme = {{
    {kActive, QPalette::Mid, 100},              // 0 scroll bar
    {kActive, QPalette::Dark, 100},             // 1 desktop background
    {kActive, QPalette::Highlight, 100},        // 2 active caption
    {kInactive, QPalette::Mid, 100},            // 3 inactive caption
    {kActive, QPalette::Window, 100},           // 4 menu
    {kActive, QPalette::Base, 100},             // 5 window
    {kActive, QPalette::Shadow, 100},           // 6 window frame
    {kActive, QPalette::WindowText, 100},       // 7 menu text
    {kActive, QPalette::Text, 100},             // 8 window text
    {kActive, QPalette::HighlightedText, 100},  // 9 caption text
    {kActive, QPalette::Window, 100},           // 10 active border
    {kInactive, QPalette::Window, 100},         // 11 inactive border
    {kActive, QPalette::Dark, 100},             // 12 application workspace
    {kActive, QPalette::Highlight, 100},        // 13 highlight
    {kActive, QPalette::HighlightedText, 100},  // 14 highlighted text
    {kActive, QPalette::Button, 100},           // 15 button face
    {kActive, QPalette::Dark, 100},             // 16 button shadow
    {kDisabled, QPalette::Text, 100},           // 17 grey text
    {kActive, QPalette::ButtonText, 100},       // 18 button text
    {kInactive, QPalette::WindowText, 100},     // 19 inactive caption text
    {kActive, QPalette::Light, 100},            // 20 button highlight
    {kActive, QPalette::Shadow, 100},           // 21 3-D dark shadow
    {kActive, QPalette::Window, 105},           // 22 3-D light: a shade under the window background
    {kActive, QPalette::ToolTipText, 100},      // 23 tool tip text
    {kActive, QPalette::ToolTipBase, 100},      // 24 tool tip background
    {kActive, QPalette::Window, 100},           // 25 (unused)
    {kActive, QPalette::Link, 100},             // 26 hot-tracked item
    {kActive, QPalette::Highlight, 100},        // 27 active caption gradient
    {kInactive, QPalette::Mid, 100},            // 28 inactive caption gradient
    {kActive, QPalette::Highlight, 100},        // 29 menu highlight
    {kActive, QPalette::Window, 100},           // 30 menu bar
}};

// Relative luminance of an sRGB colour.
double Luminance(const QColor& color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const QColor rgb = color.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Text that reads at this contrast is readable for most sighted readers.
constexpr double kReadableContrast = 4.5;

}  // namespace

QColor ToQColor(uint32_t value) {
  if ((value & kSystemColorBit) == 0) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
  }
  const uint32_t index = value & ~kSystemColorBit;
  // An index the scheme does not know takes the window background.
  const SchemeColor scheme = index < kScheme.size() ? kScheme[index] : kScheme[4];
  const QColor color = QGuiApplication::palette().color(scheme.group, scheme.role);
  return scheme.darker == 100 ? color : color.darker(scheme.darker);
}

uint32_t FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<uint32_t>(rgb.red()) | static_cast<uint32_t>(rgb.green()) << 8 |
         static_cast<uint32_t>(rgb.blue()) << 16;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool DarkScheme() {
  const QPalette palette = QGuiApplication::palette();
  return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

QColor LayoutTextColor(const QColor& color) {
  if (!DarkScheme()) return color;
  const QPalette palette = QGuiApplication::palette();
  const QColor window = palette.color(QPalette::Window);
  const QColor button = palette.color(QPalette::Button);
  const QColor hsl = color.toHsl();
  if (hsl.hslSaturation() < 32) return palette.color(QPalette::WindowText);
  const auto reads = [&](const QColor& c) {
    return ContrastRatio(c, window) >= kReadableContrast && ContrastRatio(c, button) >= kReadableContrast;
  };
  for (int lightness = hsl.lightness(); lightness < 255; lightness += 5) {
    const QColor lighter = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
    if (reads(lighter)) return lighter;
  }
  return palette.color(QPalette::WindowText);
}

}  // namespace ormenta
