// Draws the splash picture: a lamp over an open book under a night sky,
// written as a progressive three-component JPEG. Shapes only, no fonts, so
// every build makes the same bytes. The picture is 141 x 200 device-independent
// pixels, stored at twice that resolution so that it is sharp on a high-density
// screen; on a normal one it is shown at half size.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_splash OUTPUT.jpg\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  constexpr int kScale = 2;
  QImage image(141 * kScale, 200 * kScale, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);

  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0.0, QColor(12, 20, 58));
  sky.setColorAt(0.55, QColor(48, 58, 120));
  sky.setColorAt(1.0, QColor(120, 84, 60));
  p.fillRect(QRectF(0, 0, 141, 200), sky);

  // Stars at fixed places.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  const int stars[][3] = {{12, 14, 2}, {33, 40, 1}, {58, 9, 1},   {97, 22, 2}, {124, 12, 1}, {117, 48, 1},
                          {20, 62, 1}, {80, 35, 1}, {132, 70, 1}, {45, 24, 1}, {8, 90, 1}};
  for (const auto& s : stars) p.drawEllipse(QPointF(s[0], s[1]), s[2] * 0.8, s[2] * 0.8);

  // The light of the lamp.
  QRadialGradient glow(QPointF(70.5, 92), 70);
  glow.setColorAt(0.0, QColor(255, 236, 170, 230));
  glow.setColorAt(0.35, QColor(255, 200, 110, 110));
  glow.setColorAt(1.0, QColor(255, 190, 100, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(70.5, 92), 70, 70);

  // Rays.
  p.setPen(QPen(QColor(255, 230, 160, 90), 1.2));
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    p.drawLine(QPointF(70.5 + 14 * std::cos(a), 92 + 14 * std::sin(a)),
               QPointF(70.5 + 46 * std::cos(a), 92 + 46 * std::sin(a)));
  }

  // The flame and the lamp.
  QPainterPath flame;
  flame.moveTo(70.5, 74);
  flame.cubicTo(77, 84, 76, 94, 70.5, 97);
  flame.cubicTo(65, 94, 64, 84, 70.5, 74);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 248, 210));
  p.drawPath(flame);
  p.setBrush(QColor(170, 110, 40));
  p.drawEllipse(QRectF(58, 97, 25, 9));
  p.drawRect(QRectF(67, 104, 7, 10));

  // The open book.
  QPainterPath left, right;
  left.moveTo(70.5, 130);
  left.cubicTo(54, 122, 32, 122, 16, 128);
  left.lineTo(16, 176);
  left.cubicTo(32, 170, 54, 170, 70.5, 178);
  left.closeSubpath();
  right.moveTo(70.5, 130);
  right.cubicTo(87, 122, 109, 122, 125, 128);
  right.lineTo(125, 176);
  right.cubicTo(109, 170, 87, 170, 70.5, 178);
  right.closeSubpath();
  p.setBrush(QColor(120, 40, 30));
  p.drawRect(QRectF(12, 132, 117, 50));
  p.setPen(QPen(QColor(90, 60, 40), 1));
  p.setBrush(QColor(246, 236, 206));
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(150, 130, 110), 1));
  for (int i = 0; i < 8; ++i) {
    const double y = 136 + i * 5;
    p.drawLine(QPointF(22, y), QPointF(63, y + 1.5));
    p.drawLine(QPointF(78, y + 1.5), QPointF(119, y));
  }
  p.end();

  QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
  writer.setQuality(90);
  writer.setProgressiveScanWrite(true);
  if (!writer.write(image)) {
    std::fprintf(stderr, "draw_splash: %s\n", qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
