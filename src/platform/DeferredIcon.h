#pragma once
#include <QIcon>
#include <QStyle>

namespace ormenta {

// The style's standard picture, asked of the style only when first drawn:
// the style takes it from the desktop's icon theme, whose index is read at
// the first question, which a window made at start-up and shown later need
// not pay for then.
QIcon DeferredStandardIcon(QStyle::StandardPixmap which);

}  // namespace ormenta
