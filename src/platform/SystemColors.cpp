#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace ormenta {

QColor ToQColor(uint32_t value) {
  if ((value & 0x80000000u) == 0) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
  }
  const QPalette palette = QGuiApplication::palette();
  switch (value & 0xFF) {
    case 5:  // window
      return palette.color(QPalette::Base);
    case 8:  // window text
      return palette.color(QPalette::Text);
    case 15:  // button face
      return palette.color(QPalette::Button);
    case 22:  // 3-D light: a shade under the window background
      return palette.color(QPalette::Window).darker(105);
    case 24:  // tool tip background
      return palette.color(QPalette::ToolTipBase);
    default:
      return palette.color(QPalette::Window);
  }
}

}  // namespace ormenta
