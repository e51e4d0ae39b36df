/*
 * Makes a QFont sized in pixels rather than points. The SansSerif style hint picks the desktop's
 * sans face when no installed family matches the name.
 */
#include "platform/Fonts.h"

namespace ormenta {

QFont SansPixels(int pixels, bool bold) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace ormenta
