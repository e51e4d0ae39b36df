#pragma once
#include <QFont>

namespace ormenta {

// "MS Sans Serif" of the window layouts: the desktop's sans-serif face at
// the same character height in pixels.
QFont SansPixels(int pixels, bool bold);

}  // namespace ormenta
