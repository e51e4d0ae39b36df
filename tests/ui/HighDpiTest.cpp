// The program on a high-density screen (the whole run at QT_SCALE_FACTOR=2,
// offscreen) and on a dark desktop (Fusion with a dark palette): pictures
// drawn anew at twice the density rather than enlarged, fonts that scale,
// system colours that follow the palette, text that reads in every window.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "core/ReaderState.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/TextPane.h"
#include "ui/app/Pictures.h"
#include "ui/app/TMainForm.h"
#include "ui/app/TSplashScreen.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/TGotoForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

// Pixels whose colour or coverage differs by more than a trace of rounding.
int DifferentPixels(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  if (x.size() != y.size()) return -1;
  int count = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (d > 48) ++count;
    }
  }
  return count;
}

// What the picture would be if it were only enlarged from half its size.
QImage Enlarged(const QImage& half, const QSize& size, Qt::TransformationMode mode) {
  return half.scaled(size, Qt::IgnoreAspectRatio, mode);
}

// Rows of a picture that hold any dark ink.
int InkRows(const QImage& image) {
  int rows = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (qGray(image.pixel(column, row)) < 128) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// Breeze Dark, as a KDE desktop or qt6ct hands it to Qt.
QPalette DarkPalette() {
  QPalette p;
  const auto all = [&p](QPalette::ColorRole role, QColor colour) { p.setColor(role, colour); };
  all(QPalette::Window, QColor(0x31, 0x36, 0x3b));
  all(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
  all(QPalette::Base, QColor(0x23, 0x26, 0x29));
  all(QPalette::AlternateBase, QColor(0x2a, 0x2e, 0x32));
  all(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
  all(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  all(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
  all(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
  all(QPalette::Light, QColor(0x40, 0x46, 0x4c));
  all(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
  all(QPalette::Mid, QColor(0x24, 0x28, 0x2b));
  all(QPalette::Dark, QColor(0x19, 0x1b, 0x1d));
  all(QPalette::Shadow, QColor(0x12, 0x14, 0x15));
  all(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  all(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
  all(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
  all(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
  all(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  all(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x71, 0x75));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x71, 0x75));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x71, 0x75));
  return p;
}

// The colours a widget's own text is drawn in and drawn on, as Fusion
// paints it: buttons on their face (or the window, when flat), fields on
// their base, the rest on the window.
struct TextOnBackground {
  QColor text;
  QList<QColor> backgrounds;
};

TextOnBackground ColoursOf(const QWidget* w) {
  const QPalette& p = w->palette();
  if (qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QToolButton*>(w) != nullptr)
    return {p.color(QPalette::ButtonText), {p.color(QPalette::Button), p.color(QPalette::Window)}};
  if (qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QLabel*>(w) != nullptr ||
      qobject_cast<const QGroupBox*>(w) != nullptr)
    return {p.color(QPalette::WindowText), {p.color(QPalette::Window)}};
  return {p.color(QPalette::Text), {p.color(QPalette::Base)}};
}

QString TextOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return QStringLiteral("view");
}

// Each text-bearing control under root whose text does not stand out from
// its background by 3 : 1, with the contrast it has.
QStringList Unreadable(const QWidget* root) {
  QStringList found;
  QList<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<const QWidget*>()) widgets.append(w);
  for (const QWidget* w : widgets) {
    const bool carriesText = qobject_cast<const QAbstractButton*>(w) != nullptr ||
                             qobject_cast<const QLabel*>(w) != nullptr ||
                             qobject_cast<const QGroupBox*>(w) != nullptr ||
                             qobject_cast<const QAbstractItemView*>(w) != nullptr ||
                             qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
    // Disabled text may be faint; a control without words has nothing to read.
    if (!carriesText || !w->isEnabled() || TextOf(w).trimmed().isEmpty()) continue;
    const TextOnBackground colours = ColoursOf(w);
    for (const QColor& background : colours.backgrounds) {
      const double contrast = ContrastRatio(colours.text, background);
      if (contrast < 3.0) {
        found << QStringLiteral("%1 %2: %3 on %4 (%5)")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                          colours.text.name(), background.name())
                     .arg(contrast, 0, 'f', 2);
      }
    }
  }
  return found;
}

}  // namespace

// Runs first, on the desktop's light palette, at a device pixel ratio of 2.
class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // No icon theme: the pictures under test are our own drawings.
    QIcon::setThemeName(QStringLiteral("ormenta-no-theme"));
    QIcon::setFallbackThemeName(QStringLiteral("ormenta-no-theme"));
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }

  void picturesAreDrawnAnewAtTwice_data() {
    QTest::addColumn<QIcon>("icon");
    const char* names1[] = {"find",         "bookmark", "copy",      "about",          "exit",
                            "settings",     "goto",     "parallels", "hide bookmarks", "previous chapter",
                            "next chapter", "back",     "forward"};
    for (int i = 0; i < 13; ++i)
      QTest::addRow("ImageList1 %d %s", i, names1[i]) << ImageList1(static_cast<Picture1>(i));
    const char* names2[] = {"closed book", "open book", "map", "exit", "about", "restore"};
    for (int i = 0; i < 6; ++i)
      QTest::addRow("ImageList2 %d %s", i, names2[i]) << ImageList2(static_cast<Picture2>(i));
  }
  void picturesAreDrawnAnewAtTwice() {
    QFETCH(QIcon, icon);
    const QPixmap one = icon.pixmap(QSize(16, 16), 1.0);
    const QPixmap two = icon.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(one.size(), QSize(16, 16));
    QCOMPARE(two.size(), QSize(32, 32));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    const QImage small = one.toImage();
    const QImage big = two.toImage();
    // Thin strokes and edges land elsewhere than in either enlargement.
    QVERIFY2(DifferentPixels(big, Enlarged(small, big.size(), Qt::FastTransformation)) >= 8,
             "the 2x picture is the 1x one enlarged pixel by pixel");
    QVERIFY2(DifferentPixels(big, Enlarged(small, big.size(), Qt::SmoothTransformation)) >= 8,
             "the 2x picture is the 1x one enlarged and smoothed");
    // The same picture all the same: shrunk back, it matches the 1x one.
    QVERIFY(DifferentPixels(big.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), small) <=
            24);
  }

  void toolBarAndTreeAskForTheDensePictures() {
    // A tool button paints at the screen's ratio: its 16 x 16 icon is 32 x 32 pixels.
    QToolButton button;
    button.setIcon(ImageList1(Picture1::Find));
    button.setIconSize(QSize(16, 16));
    button.setAutoRaise(true);
    button.resize(39, 25);
    const QImage shot = button.grab().toImage();
    QCOMPARE(shot.size(), QSize(78, 50));
    // The 2x picture over the button's face, wherever the style centres it.
    QImage expected(32, 32, QImage::Format_RGB32);
    expected.fill(shot.pixel(1, 1));
    QPainter(&expected).drawPixmap(QRect(0, 0, 32, 32),
                                   ImageList1(Picture1::Find).pixmap(QSize(16, 16), 2.0));
    int best = 32 * 32;
    for (int y = 0; y + 32 <= shot.height(); ++y) {
      for (int x = 0; x + 32 <= shot.width(); ++x)
        best = std::min(
            best, DifferentPixels(shot.copy(x, y, 32, 32).convertToFormat(QImage::Format_RGB32), expected));
    }
    QCOMPARE(best, 0);
  }

  void splashPictureIsSharpAtTwice() {
    TSplashScreen splash;
    auto* image1 = splash.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image1 != nullptr);
    const QPixmap picture = image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(141, 200));
    const QImage shot = splash.grab().toImage();
    QCOMPARE(shot.size(), splash.size() * 2);
    const QRect area(image1->mapTo(&splash, QPoint(0, 0)) * 2, image1->size() * 2);
    const QImage seen = shot.copy(area);
    // Enlarging the half-size picture loses the stars, rays and page lines.
    const QImage half = seen.scaled(seen.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(DifferentPixels(seen, Enlarged(half, seen.size(), Qt::SmoothTransformation)) >= 200,
             "the splash picture is enlarged from its 1x size");
  }

  void fontsInPixelsScaleWithTheScreen() {
    QLabel label(QStringLiteral("Ш"));
    const QFont font = SansPixels(16, true);
    label.setFont(font);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(p);
    label.setAutoFillBackground(true);
    label.adjustSize();
    const int height = QFontMetrics(font).tightBoundingRect(label.text()).height();
    const int rows = InkRows(label.grab().toImage());
    QVERIFY2(std::abs(rows - 2 * height) <= 2,
             qPrintable(QStringLiteral("%1 rows of ink, glyph %2 high").arg(rows).arg(height)));
  }

  void splashCaptionStaysBlueOnALightDesktop() {
    TSplashScreen splash;
    auto* panel1 = splash.findChild<QLabel*>(QStringLiteral("Panel1"));
    QCOMPARE(panel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
  }

  void findDialogKeepsItsLightLook() {
    ReaderState state;
    QWidget mainForm;
    TFindForm find(state, mainForm);
    QCOMPARE(find.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(find.ui.B1->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(find.ui.B2->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(find.findChild<QGroupBox*>(QStringLiteral("GB"))->palette().color(QPalette::WindowText),
             QColor(Qt::black));
  }
};

// Runs second, with Fusion and a dark palette set on the application before
// any window is made, as a dark desktop theme sets it.
class DarkPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    QVERIFY(DarkScheme());
  }

  void systemColoursFollowThePalette_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("expected");
    const QPalette p = DarkPalette();
    QTest::newRow("menu text 7") << 0x80000007u << p.color(QPalette::WindowText);
    QTest::newRow("window 5") << 0x80000005u << p.color(QPalette::Base);
    QTest::newRow("clWindowText 8") << 0x80000008u << p.color(QPalette::Text);
    QTest::newRow("clBtnFace 15") << 0x8000000Fu << p.color(QPalette::Button);
    QTest::newRow("button text 18") << 0x80000012u << p.color(QPalette::ButtonText);
    QTest::newRow("highlight 13") << 0x8000000Du << p.color(QPalette::Highlight);
    QTest::newRow("highlighted text 14") << 0x8000000Eu << p.color(QPalette::HighlightedText);
    QTest::newRow("cl3DLight 22") << 0x80000016u << p.color(QPalette::Window).darker(105);
    QTest::newRow("clInfoText 23") << 0x80000017u << p.color(QPalette::ToolTipText);
    QTest::newRow("clInfoBk 24") << 0x80000018u << p.color(QPalette::ToolTipBase);
    // A colour the reader chose is the reader's, whatever the desktop.
    QTest::newRow("plain red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("plain cream") << 0x00E0F8FFu << QColor(0xFF, 0xF8, 0xE0);
  }
  void systemColoursFollowThePalette() {
    QFETCH(uint, value);
    QFETCH(QColor, expected);
    QCOMPARE(ToQColor(value), expected);
  }

  void layoutColoursReadOnTheWindow_data() {
    QTest::addColumn<QColor>("colour");
    QTest::newRow("blue") << QColor(Qt::blue);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("dark red") << QColor(0x80, 0, 0);
  }
  void layoutColoursReadOnTheWindow() {
    QFETCH(QColor, colour);
    const QColor shown = LayoutTextColor(colour);
    const QPalette p = QApplication::palette();
    QVERIFY(ContrastRatio(shown, p.color(QPalette::Window)) >= 4.5);
    QVERIFY(ContrastRatio(shown, p.color(QPalette::Button)) >= 4.5);
    if (colour.hslSaturation() > 0) QVERIFY(std::abs(shown.hslHue() - colour.hslHue()) <= 4);
  }

  // The five windows, made as the program makes them.
  void everyWindowReads() {
    ReaderState state;
    TSplashScreen splash;
    TMainForm mainForm(state, nullptr);
    mainForm.ShowPlace();
    TFindForm findForm(state, mainForm);
    TListForm listForm(state, mainForm, *mainForm.ui.r, mainForm);
    TGotoForm gotoForm(mainForm);
    TTolkovForm tolkovForm;
    tolkovForm.ReadTolk(QStringLiteral("Толкование"), "text", mainForm.ui.r->palette().color(QPalette::Base));
    QStringList unreadable;
    for (const QWidget* window : std::initializer_list<const QWidget*>{&splash, &mainForm, &findForm,
                                                                       &listForm, &gotoForm, &tolkovForm}) {
      for (const QString& control : Unreadable(window))
        unreadable << window->objectName() + QStringLiteral(": ") + control;
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
  }

  void commentaryReadsOnTheReadersOwnBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::newRow("cream chosen by the reader") << QColor(0xFF, 0xF8, 0xE0);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("the desktop's own") << ToQColor(kColor3DLight);
  }
  void commentaryReadsOnTheReadersOwnBackground() {
    QFETCH(QColor, background);
    TTolkovForm tolkovForm;
    tolkovForm.ReadTolk(QStringLiteral("Толкование"), "text", background);
    const auto* pane = tolkovForm.findChild<QTextBrowser*>(QStringLiteral("TolR"));
    QCOMPARE(pane->palette().color(QPalette::Base), background);
    QVERIFY(ContrastRatio(pane->palette().color(QPalette::Text), background) >= 3.0);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  int failed = 0;
  {
    HighDpiTest highDpi;
    failed += QTest::qExec(&highDpi, argc, argv);
  }
  {
    DarkPaletteTest dark;
    failed += QTest::qExec(&dark, argc, argv);
  }
  return failed;
}

#include "HighDpiTest.moc"
