/*
 * Draws the program's small pictures in code and hands them out as QIcons. Each Picture1 and
 * Picture2 value maps to a drawing function that paints into a 16-unit box, and optionally to an
 * icon-theme name. WithFallback wraps the pair either in a DrawnIconEngine, or in a
 * ThemedIconEngine that shows the theme's picture when the theme has one and the drawing
 * otherwise. Theme lookups wait for AllowThemePictures; each themed engine checks that flag at
 * every paint, so icons made before the call switch over afterwards. ImageList1 and ImageList2
 * build each icon on its first request and reuse it after that.
 */
#include "ui/app/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <array>

#include "platform/SystemColors.h"

namespace ormenta {
namespace {

// Each picture is drawn in a 16 x 16 box and scaled to the size asked for,
// so it stays sharp at any device pixel ratio; at 16 x 16 device pixels it
// is the plain 16 x 16 picture.
constexpr int kSize = 16;
using Drawing = void (*)(QPainter&);

// The scale maps the 16-unit box onto the pixmap: a 24 x 24 request scales by 1.5, so a line at x
// = 4 lands at pixel 6.
QPixmap Render(Drawing drawing, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / qreal(kSize), size.height() / qreal(kSize));
  drawing(p);
  return pixmap;
}

// An icon that draws its picture at the pixel size of each request.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing drawing) : drawing_(drawing) {}
  Drawing Picture() const { return drawing_; }

  // A clone shares the drawing but starts with an empty pixmap cache.
  QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }
  QString key() const override { return QStringLiteral("ormenta.drawn"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The pixmap is asked for in device pixels and then given the device's ratio. At ratio 1.5 a
    // 16 x 16 rect is drawn from a 24 x 24 pixmap that still covers 16 x 16 logical pixels. With
    // no paint device the ratio is taken as 1.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap pixmap = this->pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    pixmap.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), pixmap);
  }

  // Drawn once per size and mode: the tree paints its pictures on every repaint.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    // The width starts at bit 40, the height sits in bits 16 to 39, the mode starts at bit 1 and
    // the dark-scheme flag is bit 0. A change of scheme therefore draws anew instead of reusing
    // light-desktop metal. A 32 x 32 normal request on a light desktop keys as 32 << 40 | 32 <<
    // 16. The icon state is not in the key, so On and Off share one pixmap.
    const quint64 key = quint64(size.width()) << 40 | quint64(size.height()) << 16 | quint64(mode) << 1 |
                        quint64(DarkScheme());
    if (const auto found = drawn_.constFind(key); found != drawn_.constEnd()) return *found;
    QPixmap pixmap = Render(drawing_, size);
    // Disabled and selected looks come from the style, as for any icon.
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      if (const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = app->style()->generatedIconPixmap(mode, pixmap, &option);
      }
    }
    drawn_.insert(key, pixmap);
    return pixmap;
  }

 private:
  Drawing drawing_;
  QHash<quint64, QPixmap> drawn_;
};

// Colours shared by the drawings: outline ink, page paper, book cover and arrow blue.
const QColor kInk(40, 40, 60);

// Dark metal, as on a light desktop; on a dark one it would vanish into the
// tool bar, so it is drawn as light metal there.
QColor Metal(const QColor& dark) {
  // This is read at each drawing, and the pixmap cache keys on the scheme too, so icons follow a
  // scheme change. lighter(260) makes the colour 2.6 times as bright.
  return DarkScheme() ? dark.lighter(260) : dark;
}
const QColor kPaper(250, 250, 240);
const QColor kCover(140, 70, 30);
const QColor kArrow(30, 110, 200);

void Page(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(QColor(150, 150, 160), 1));
  // Ruled lines are drawn every 2.5 units, starting 3 below the top and stopping short of the
  // bottom edge: a page from y 1.5 to 11.5 gets lines at 4.5, 7 and 9.5.
  for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void ClosedBook(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kCover);
  // Half-unit offsets put one-pixel outlines on pixel centres at 16 x 16, so the edges stay sharp.
  p.drawRoundedRect(QRectF(3.5, 1.5, 10, 13), 1, 1);
  p.setBrush(kPaper);
  p.drawRect(QRectF(3.5, 12.5, 10, 2));
  p.setPen(QPen(QColor(230, 190, 90), 1));
  p.drawLine(QPointF(6, 5), QPointF(11, 5));
}

void OpenBook(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  QPainterPath left, right;
  // Two pages meet at the spine at x = 8, each edge curved by a quadratic, with grey ruled lines
  // that slope slightly toward the spine.
  left.moveTo(8, 4);
  left.quadTo(4, 2, 0.5, 3.5);
  left.lineTo(0.5, 13);
  left.quadTo(4, 12, 8, 14);
  left.closeSubpath();
  right.moveTo(8, 4);
  right.quadTo(12, 2, 15.5, 3.5);
  right.lineTo(15.5, 13);
  right.quadTo(12, 12, 8, 14);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(150, 150, 160), 1));
  for (int y = 6; y <= 10; y += 2) {
    p.drawLine(QPointF(2.5, y), QPointF(6.5, y + 0.5));
    p.drawLine(QPointF(9.5, y + 0.5), QPointF(13.5, y));
  }
}

void Arrow(QPainter& p, bool right) {
  p.setPen(QPen(kArrow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shaft runs along y = 11 from tail to tip, and two strokes three units long form the head:
  // pointing right it runs from 7 to 14, pointing left from 9 to 2.
  const qreal tip = right ? 14 : 2, tail = right ? 7 : 9;
  p.drawLine(QPointF(tail, 11), QPointF(tip, 11));
  p.drawLine(QPointF(tip, 11), QPointF(tip + (right ? -3 : 3), 8));
  p.drawLine(QPointF(tip, 11), QPointF(tip + (right ? -3 : 3), 14));
}

void CurvedArrow(QPainter& p, bool forward) {
  p.save();
  // Forward is the back arrow mirrored: translating by 16 and scaling x by -1 sends x to 16 - x.
  // Save and restore keep the mirror out of any later drawing.
  if (forward) {
    p.translate(kSize, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(kArrow, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  path.moveTo(13, 13);
  path.cubicTo(14, 6, 9, 4, 4, 6);
  p.drawPath(path);
  p.setBrush(kArrow);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(1, 6.5), QPointF(6, 2), QPointF(6.5, 10)}));
  p.restore();
}

void Door(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(120, 80, 40));
  p.drawRect(QRectF(3.5, 1.5, 9, 13));
  p.setBrush(QColor(200, 140, 70));
  p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 3), QPointF(9.5, 15.5), QPointF(3.5, 14.5)}));
  p.setBrush(QColor(240, 200, 60));
  p.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
}

void Question(QPainter& p) {
  p.setPen(QPen(QColor(20, 80, 170), 1));
  p.setBrush(QColor(70, 140, 230));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QFont f;
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

// Captureless lambdas convert to the plain function pointer Drawing, so each case returns code
// rather than a stored picture. A value that no case names yields an empty Drawing.
Drawing Own1(Picture1 picture) {
  switch (picture) {
    case Picture1::Find:
      return [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Metal(QColor(60, 60, 70)));
        p.drawRoundedRect(QRectF(1.5, 4.5, 5, 7), 1, 1);
        p.drawRoundedRect(QRectF(9.5, 4.5, 5, 7), 1, 1);
        p.drawRect(QRectF(6, 6, 4, 3));
        p.setBrush(QColor(130, 190, 240));
        p.drawEllipse(QRectF(1.5, 9.5, 5, 5));
        p.drawEllipse(QRectF(9.5, 9.5, 5, 5));
      };
    case Picture1::Bookmark:
      return [](QPainter& p) {
        ClosedBook(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawPolygon(
            QPolygonF({QPointF(9, 0), QPointF(12, 0), QPointF(12, 8), QPointF(10.5, 6.5), QPointF(9, 8)}));
      };
    case Picture1::Copy:
      return [](QPainter& p) {
        Page(p, QRectF(1.5, 1.5, 8, 10));
        Page(p, QRectF(6.5, 4.5, 8, 10));
      };
    case Picture1::About:
      return Question;
    case Picture1::Exit:
      return Door;
    case Picture1::Settings:
      return [](QPainter& p) {
        p.setPen(QPen(QColor(110, 110, 120), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 13), QPointF(12, 4));  // screwdriver shaft
        p.setPen(QPen(QColor(200, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 13.5), QPointF(5, 11));  // its handle
        p.setPen(QPen(QColor(120, 80, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(13, 13));  // hammer handle
        p.setPen(QPen(Metal(QColor(80, 80, 90)), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 6), QPointF(6, 2));  // hammer head
      };
    case Picture1::GotoVerse:
      return [](QPainter& p) {
        Page(p, QRectF(6.5, 1.5, 8, 13));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 210, 170));
        p.drawRoundedRect(QRectF(0.5, 7.5, 5, 5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(4, 8.5, 6, 2), 1, 1);  // pointing finger
      };
    case Picture1::Parallels:
      return [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(200, 230, 200));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(QPen(kArrow, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 6), QPointF(12, 6));
        p.drawLine(QPointF(12, 6), QPointF(10, 4));
        p.drawLine(QPointF(4, 10), QPointF(12, 10));
        p.drawLine(QPointF(4, 10), QPointF(6, 12));
      };
    case Picture1::HideBookmarks:
      return [](QPainter& p) {
        ClosedBook(p);
        p.setPen(QPen(QColor(220, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 2), QPointF(14, 14));
      };
    case Picture1::PreviousChapter:
      return [](QPainter& p) {
        Page(p, QRectF(5.5, 1.5, 9, 12));
        Arrow(p, false);
      };
    case Picture1::NextChapter:
      return [](QPainter& p) {
        Page(p, QRectF(1.5, 1.5, 9, 12));
        Arrow(p, true);
      };
    case Picture1::Back:
      return [](QPainter& p) { CurvedArrow(p, false); };
    case Picture1::Forward:
      return [](QPainter& p) { CurvedArrow(p, true); };
  }
  return {};
}

Drawing Own2(Picture2 picture) {
  switch (picture) {
    case Picture2::ClosedBook:
      return ClosedBook;
    case Picture2::OpenBook:
      return OpenBook;
    case Picture2::Map:
      return [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 225, 170));
        p.drawPolygon(
            QPolygonF({QPointF(0.5, 3), QPointF(5.5, 1.5), QPointF(10.5, 3), QPointF(15.5, 1.5),
                       QPointF(15.5, 13), QPointF(10.5, 14.5), QPointF(5.5, 13), QPointF(0.5, 14.5)}));
        p.setPen(QPen(QColor(60, 120, 200), 1.5));
        p.drawLine(QPointF(3, 11), QPointF(7, 6));
        p.drawLine(QPointF(7, 6), QPointF(12, 9));
      };
    case Picture2::Exit:
      return Door;
    case Picture2::About:
      return Question;
    case Picture2::Restore:
      return [](QPainter& p) {
        // The open book is drawn two units higher inside save and restore, which leaves the bottom
        // rows free for the two brown strokes below it.
        p.save();
        p.translate(0, -2);
        OpenBook(p);
        p.restore();
        p.setPen(QPen(QColor(120, 80, 40), 1.5));
        p.drawLine(QPointF(8, 12), QPointF(8, 15));
        p.drawLine(QPointF(4, 15.5), QPointF(12, 15.5));
      };
  }
  return {};
}

// Icon-theme names; nullptr means the picture is always the program's own drawing, as for
// HideBookmarks.
const char* ThemeName1(Picture1 picture) {
  switch (picture) {
    case Picture1::Find:
      return "edit-find";
    case Picture1::Bookmark:
      return "bookmark-new";
    case Picture1::Copy:
      return "edit-copy";
    case Picture1::About:
      return "help-about";
    case Picture1::Exit:
      return "application-exit";
    case Picture1::Settings:
      return "preferences-system";
    case Picture1::GotoVerse:
      return "go-jump";
    case Picture1::Parallels:
      return "insert-link";
    case Picture1::HideBookmarks:
      return nullptr;
    case Picture1::PreviousChapter:
      return "go-previous";
    case Picture1::NextChapter:
      return "go-next";
    case Picture1::Back:
      return "edit-undo";
    case Picture1::Forward:
      return "edit-redo";
  }
  return nullptr;
}

const char* ThemeName2(Picture2 picture) {
  switch (picture) {
    case Picture2::Exit:
      return "application-exit";
    case Picture2::About:
      return "help-about";
    // The book marks of the tree carry state: always our own pictures.
    default:
      return nullptr;
  }
}

bool themeAllowed = false;

// The theme's picture where it has one, our own drawing until the theme may
// be asked: the first question to the icon theme reads its index (several
// thousand lines), which start-up does not wait for.
class ThemedIconEngine : public QIconEngine {
 public:
  ThemedIconEngine(QString name, Drawing own) : name_(std::move(name)), own_(own) {}

  // The clone keeps the name and the drawing but not asked_ or themed_, so it asks the theme again
  // for itself.
  QIconEngine* clone() const override { return new ThemedIconEngine(name_, own_.Picture()); }
  QString key() const override { return QStringLiteral("ormenta.themed"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    if (const QIcon* themed = Themed()) {
      themed->paint(painter, rect, Qt::AlignCenter, mode, state);
    } else {
      own_.paint(painter, rect, mode, state);
    }
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (const QIcon* themed = Themed()) return themed->pixmap(size, mode, state);
    return own_.pixmap(size, mode, state);
  }

 private:
  const QIcon* Themed() {
    if (!themeAllowed) return nullptr;
    // The theme is asked at most once per engine. If the theme has no picture of that name,
    // themed_ stays null and the drawing is used from then on.
    if (!asked_) {
      asked_ = true;
      // By name only: the fallback form of fromTheme reads every picture
      // file of the name at once.
      if (QIcon::hasThemeIcon(name_)) themed_ = QIcon::fromTheme(name_);
    }
    return themed_.isNull() ? nullptr : &themed_;
  }

  QString name_;
  // The whole DrawnIconEngine is kept, so the fallback drawing reuses its size cache.
  DrawnIconEngine own_;
  bool asked_ = false;
  QIcon themed_;
};

QIcon WithFallback(const char* themeName, Drawing own) {
  // Without a theme name no lookup can ever happen, so these icons skip the ThemedIconEngine
  // wrapper.
  if (themeName == nullptr) return QIcon(new DrawnIconEngine(own));
  return QIcon(new ThemedIconEngine(QString::fromLatin1(themeName), own));
}

}  // namespace

// Drawn once: the tree asks for its two book pictures on every caret move.
QIcon ImageList1(Picture1 picture) {
  // Indexed by the enum's value, so each Picture1 must be below 13. An empty slot is filled on
  // first request, and each later call returns a copy that shares the same engine and its cache.
  static std::array<QIcon, 13> icons;
  QIcon& icon = icons[static_cast<int>(picture)];
  if (icon.isNull()) icon = WithFallback(ThemeName1(picture), Own1(picture));
  return icon;
}

void AllowThemePictures() {
  // Icons already handed out pick the theme up too, because their engines read this flag on each
  // request.
  themeAllowed = true;
}

QIcon ImageList2(Picture2 picture) {
  // Six slots, one per Picture2 value, filled the same way as in ImageList1.
  static std::array<QIcon, 6> icons;
  QIcon& icon = icons[static_cast<int>(picture)];
  if (icon.isNull()) icon = WithFallback(ThemeName2(picture), Own2(picture));
  return icon;
}

}  // namespace ormenta
