// The program as it runs on a dark desktop: Fusion and the Breeze Dark
// palette are set on the application before any window is made, as a
// desktop's platform theme (KDE, qt6ct) sets them; then the program runs as
// it always does.
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "ui/app/Reader.h"

using namespace ormenta;

namespace {

QPalette BreezeDark() {
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, int rgb) { p.setColor(role, QColor::fromRgb(QRgb(rgb))); };
  set(QPalette::Window, 0x31363b);
  set(QPalette::WindowText, 0xfcfcfc);
  set(QPalette::Base, 0x232629);
  set(QPalette::AlternateBase, 0x2a2e32);
  set(QPalette::Text, 0xfcfcfc);
  set(QPalette::Button, 0x31363b);
  set(QPalette::ButtonText, 0xfcfcfc);
  set(QPalette::BrightText, 0xffffff);
  set(QPalette::Light, 0x40464c);
  set(QPalette::Midlight, 0x363b40);
  set(QPalette::Mid, 0x24282b);
  set(QPalette::Dark, 0x191b1d);
  set(QPalette::Shadow, 0x121415);
  set(QPalette::Highlight, 0x3daee9);
  set(QPalette::HighlightedText, 0xfcfcfc);
  set(QPalette::ToolTipBase, 0x31363b);
  set(QPalette::ToolTipText, 0xfcfcfc);
  set(QPalette::Link, 0x1d99f3);
  set(QPalette::PlaceholderText, 0xa1a9b1);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor::fromRgb(0x6e7175));
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReader(argc, argv, {}, [] {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(BreezeDark());
  });
}
