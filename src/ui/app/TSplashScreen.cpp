#include "ui/app/TSplashScreen.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "ui/app/WindowText.h"

namespace ormenta {
namespace {

constexpr qreal kSplashPictureScale = 2;  // as resources/tools/draw_splash.cpp draws it

}  // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  // Laid out at 120 pixels per inch, scaled to the screen.
  const qreal scale = logicalDpiY() / 120.0;
  const auto px = [scale](int v) { return qRound(v * scale); };
  setFixedSize(px(176), px(276));

  auto* panel3 = new QFrame(this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel3);
  auto* column = new QVBoxLayout(panel3);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* image1 = new QLabel(panel3);
  image1->setObjectName(QStringLiteral("Image1"));
  // The picture is stored at twice its size in device-independent pixels;
  // it is decoded right at that size in device pixels (the decoder halves
  // it for free at the normal density).
  const qreal ratio = devicePixelRatioF();
  QImageReader reader(QStringLiteral(":/pictures/splash.jpg"));
  reader.setScaledSize((QSizeF(reader.size()) / kSplashPictureScale * ratio).toSize());
  QPixmap picture = QPixmap::fromImage(reader.read());
  picture.setDevicePixelRatio(ratio);
  image1->setPixmap(picture);
  image1->setScaledContents(true);
  image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  column->addWidget(image1, 1);

  auto* panel1 = new QLabel(QStringLiteral("И Слово стало плотию"), panel3);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel1->setAlignment(Qt::AlignCenter);
  panel1->setFixedHeight(px(27));
  QFont font = SansPixels(px(15), true);
  // The caption's face may be wider than the one it was laid out in: shrink
  // it until the words fit.
  int pixels = px(15);
  do {
    font.setPixelSize(pixels);
  } while (QFontMetrics(font).horizontalAdvance(panel1->text()) > width() - 6 && --pixels > 8);
  panel1->setFont(font);
  QPalette palette = panel1->palette();
  palette.setColor(QPalette::WindowText, LayoutTextColor(Qt::blue));
  panel1->setPalette(palette);
  column->addWidget(panel1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

}  // namespace ormenta
