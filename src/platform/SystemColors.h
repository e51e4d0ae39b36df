#pragma once
#include <QColor>
#include <cstdint>

namespace ormenta {

// Colours are stored as 0x00BBGGRR, or 0x80000000 plus the index of a colour
// of the desktop scheme; the latter follow the desktop's palette.
inline constexpr uint32_t kSystemColorBit = 0x80000000;
inline constexpr uint32_t kColor3DLight = 0x80000016;
inline constexpr uint32_t kColorWindowText = 0x80000008;
inline constexpr uint32_t kColorInfoText = 0x80000017;
inline constexpr uint32_t kColorInfoBk = 0x80000018;

// The colour a value stands for now; scheme colours follow the desktop.
QColor ToQColor(uint32_t value);
// A plain colour's value, 0x00BBGGRR.
uint32_t FromQColor(const QColor& color);

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// True when the desktop's scheme is a dark one: light text on dark windows.
bool DarkScheme();
// A text colour that a window layout fixes. On a light scheme it is kept as
// it is; on a dark one black and greys become the scheme's text colour and
// other colours are lightened, hue kept, until they read on the window and
// button backgrounds.
QColor LayoutTextColor(const QColor& color);

}  // namespace ormenta
