// The reading pane of our own against the document pane it replaces: the
// same keys and clicks over the same wrapped text must leave the caret and
// the selection at the same text positions.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextCursor>
#include <functional>

#include "core/text/Cp1251.h"
#include "fixtures/RealText.h"
#include "platform/DocumentPane.h"
#include "platform/Fonts.h"
#include "platform/TextPane.h"

using namespace ormenta;
using testing::RealText;
using testing::VerseLine;

namespace {

// Where a pane's caret and selection are.
struct PaneState {
  int32_t start = 0;
  int32_t end = 0;
  int32_t caret = 0;
  friend bool operator==(const PaneState&, const PaneState&) = default;
};

QString Show(const PaneState& s) {
  return s.start == s.end ? QStringLiteral("%1").arg(s.caret)
                          : QStringLiteral("%1..%2 caret %3").arg(s.start).arg(s.end).arg(s.caret);
}

// One pane as the table drives it: positions in, positions and points out.
class Side {
 public:
  virtual ~Side() = default;
  virtual QAbstractScrollArea& Widget() = 0;
  virtual void Select(int32_t start, int32_t end) = 0;
  virtual void ScrollCaret() = 0;
  virtual PaneState State() const = 0;
  // The caret-wide rectangle of a position, in viewport coordinates.
  virtual QRect Rect(int32_t pos) const = 0;
  virtual int32_t TopLineStart() const = 0;
};

class NewSide : public Side {
 public:
  explicit NewSide(TextPane& pane) : pane_(pane) {}
  QAbstractScrollArea& Widget() override { return pane_; }
  void Select(int32_t start, int32_t end) override { pane_.SetSelection(start, end); }
  void ScrollCaret() override { pane_.ScrollCaret(); }
  PaneState State() const override { return {pane_.SelStart(), pane_.SelEnd(), pane_.CaretPosition()}; }
  QRect Rect(int32_t pos) const override { return pane_.PositionRect(pos); }
  int32_t TopLineStart() const override { return pane_.TopLineStart(); }

 private:
  TextPane& pane_;
};

class OldSide : public Side {
 public:
  explicit OldSide(DocumentPane& pane) : pane_(pane) {}
  QAbstractScrollArea& Widget() override { return pane_; }
  void Select(int32_t start, int32_t end) override { pane_.SetSelection(start, end); }
  void ScrollCaret() override { pane_.ScrollCaret(); }
  PaneState State() const override {
    return {pane_.SelStart(), pane_.SelEnd(), pane_.TextPosition(pane_.textCursor().position())};
  }
  QRect Rect(int32_t pos) const override {
    QTextCursor at(pane_.document());
    at.setPosition(pane_.DocumentPosition(pos));
    return pane_.cursorRect(at);
  }
  int32_t TopLineStart() const override { return pane_.TopLineStart(); }

 private:
  DocumentPane& pane_;
};

// What a case does: keys, or mouse actions at a text position (the point is
// found in each pane's own view of that position, so the two get the same
// text point whatever their scrolling).
enum class Act { Key, Click, DoubleClick, TripleClick, Drag, ScrollPage };
struct Step {
  Act act = Act::Key;
  int key = 0;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  int count = 1;
  int32_t at = 0;  // mouse: the position pointed at (its piece gives y)
  int x = -1;      // mouse: the viewport x, or -1 for just right of at
  int32_t to = 0;  // drag: where the button is let go
};

Step Keys(int key, int count = 1, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return {Act::Key, key, mods, count};
}
Step Scroll(int pages) {
  return {Act::ScrollPage, 0, Qt::NoModifier, pages};
}
Step Mouse(Act act, int32_t at, Qt::KeyboardModifiers mods = Qt::NoModifier, int x = -1) {
  Step s;
  s.act = act;
  s.at = at;
  s.mods = mods;
  s.x = x;
  return s;
}
Step Drag(int32_t from, int32_t to, Act act = Act::Drag) {
  Step s = Mouse(act, from);
  s.to = to;
  return s;
}

// How the two results are held against each other.
enum class Check {
  Exact,  // same selection, same caret end
  Page,   // the same, with the lines moved, the column and the top line shown
  // Not held to the document pane, whose behaviour is its toolkit's own
  // oddity; both are shown, with the reason.
  Apart,
};

struct Case {
  QString name;
  int32_t top;    // the position whose line is brought to the top first
  int32_t start;  // the caret before the steps
  std::vector<Step> steps;
  Check check = Check::Exact;
  const char* apart = nullptr;  // why the case is Apart
};

void SendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, mods);
  QApplication::sendEvent(viewport, &event);
}

// The point over pos: y from the pane's own lines, x the same for both
// panes (from the pane of our own: the document pane rounds its caret's x).
QPoint PointOf(const Side& side, const Side& xFrom, const Step& step, int32_t pos) {
  return {step.x >= 0 ? step.x : xFrom.Rect(pos).x() + 2, side.Rect(pos).center().y()};
}

void Run(Side& side, const Side& xFrom, const Step& step) {
  QWidget* viewport = side.Widget().viewport();
  switch (step.act) {
    case Act::Key:
      for (int i = 0; i < step.count; ++i) {
        QTest::keyClick(&side.Widget(), static_cast<Qt::Key>(step.key), step.mods);
      }
      break;
    case Act::Click: {
      const QPoint at = PointOf(side, xFrom, step, step.at);
      SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, step.mods);
      SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton, step.mods);
      break;
    }
    case Act::DoubleClick:
    case Act::TripleClick: {
      // The second press of a double click comes as the double click alone;
      // with step.to the button stays down for a drag after the last press.
      const QPoint at = PointOf(side, xFrom, step, step.at);
      SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, step.mods);
      SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton, step.mods);
      SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, step.mods);
      if (step.act == Act::TripleClick) {
        SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton, step.mods);
        SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, step.mods);
      }
      QPoint last = at;
      if (step.to > 0) {
        last = PointOf(side, xFrom, step, step.to);
        SendMouse(viewport, QEvent::MouseMove, (at + last) / 2, Qt::LeftButton, step.mods);
        SendMouse(viewport, QEvent::MouseMove, last, Qt::LeftButton, step.mods);
      }
      SendMouse(viewport, QEvent::MouseButtonRelease, last, Qt::NoButton, step.mods);
      break;
    }
    case Act::ScrollPage:
      // The scroll bar moves the view, not the caret.
      for (int i = 0; i < step.count; ++i) {
        side.Widget().verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      }
      break;
    case Act::Drag: {
      const QPoint from = PointOf(side, xFrom, step, step.at);
      const QPoint to = PointOf(side, xFrom, step, step.to);
      SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, step.mods);
      SendMouse(viewport, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, step.mods);
      SendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton, step.mods);
      SendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton, step.mods);
      break;
    }
  }
}

// The lines of the text as a pane wraps them, counted from a to b (negative
// upwards).
int PiecesBetween(const TextPane& pane, int32_t a, int32_t b) {
  if (a > b) return -PiecesBetween(pane, b, a);
  const BibleText& text = RealText();
  int n = 0;
  for (int32_t s = pane.LineOf(a).start; s < pane.LineOf(b).start; ++n) {
    int32_t next = pane.LineOf(s).end;
    if (next < text.TextLength() && text.At(next) == '\r') next += 2;
    s = pane.LineOf(next).start;
  }
  return n;
}

}  // namespace

class PaneParityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Clicks are told apart from double clicks by time: a short interval
    // keeps the waits between cases short (the steps send theirs at once).
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(150);
    const BibleText& text = RealText();
    QFont font = SansPixels(12, true);
    font.setPointSize(9);
    window_.setFont(QApplication::font());
    oldPane_ = new DocumentPane(&window_);
    newPane_ = new TextPane(&window_);
    for (QAbstractScrollArea* pane :
         {static_cast<QAbstractScrollArea*>(oldPane_), static_cast<QAbstractScrollArea*>(newPane_)}) {
      pane->setFont(font);
    }
    oldPane_->LoadText(text.Bytes(), text.LineStarts(), Cp1251Table());
    newPane_->LoadText(text.Bytes(), text.LineStarts(), Cp1251Table());
    window_.resize(1000, 400);
    window_.show();
    window_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }

  void sameKeysAndClicksSamePositions_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("420 px") << 420;
    QTest::newRow("260 px") << 260;
  }

  void sameKeysAndClicksSamePositions() {
    QFETCH(int, width);
    SetViewport(QSize(width, 300));
    NewSide now(*newPane_);
    OldSide old(*oldPane_);
    QCOMPARE(newPane_->viewport()->size(), oldPane_->viewport()->size());

    QStringList mismatches;
    const auto report = [&](const QString& name, const QString& a, const QString& b) {
      mismatches << QStringLiteral("%1 | %2 | %3").arg(name, -44).arg(a, -24).arg(b);
    };

    // Both panes wrap the places alike, and show a position at the same x.
    for (const int32_t place : Places()) {
      const BibleText& text = RealText();
      const int32_t line = text.LineOf(place);
      for (int32_t p = text.LineStart(line); p <= text.LineEnd(line); ++p) {
        const PositionSpan a = oldPane_->LineOf(p);
        const PositionSpan b = newPane_->LineOf(p);
        if (a.start != b.start || a.end != b.end) {
          report(QStringLiteral("wrapped piece of %1").arg(p),
                 QStringLiteral("%1..%2").arg(a.start).arg(a.end),
                 QStringLiteral("%1..%2").arg(b.start).arg(b.end));
          break;
        }
      }
      Place(old, now, place, place);
      // The document pane rounds the caret's x to the nearest pixel, the
      // pane of our own takes the pixel it falls in: a pixel apart at most.
      if (std::abs(old.Rect(place + 3).x() - now.Rect(place + 3).x()) > 1) {
        report(QStringLiteral("x of %1").arg(place + 3), QString::number(old.Rect(place + 3).x()),
               QString::number(now.Rect(place + 3).x()));
      }
    }

    QStringList table;
    for (const Case& c : Cases()) {
      PaneState result[2];
      int32_t top[2];
      Side* sides[2] = {&old, &now};
      for (int i = 0; i < 2; ++i) {
        Place(old, now, c.top, c.start);
        sides[i]->Widget().setFocus();
        QVERIFY(sides[i]->Widget().hasFocus());
        for (const Step& step : c.steps) Run(*sides[i], now, step);
        result[i] = sides[i]->State();
        top[i] = sides[i]->TopLineStart();
        // A click soon after a double click would count as a triple click.
        if (std::any_of(c.steps.begin(), c.steps.end(), [](const Step& s) {
              return s.act == Act::DoubleClick || s.act == Act::TripleClick;
            })) {
          QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
      }
      const bool same = result[0] == result[1] || c.check == Check::Apart;
      QString note;
      if (c.check == Check::Apart) note = QStringLiteral(" (not compared: %1)").arg(QLatin1String(c.apart));
      if (c.check == Check::Page) {
        // The lines moved and the column, to show how far apart the two are
        // when they part. The top lines are not compared: at the end of the
        // text the pane scrolling by pixels shows part of a line at the top
        // where the one scrolling by lines shows the line below it whole.
        note = QStringLiteral(" (lines %1/%2, x %3/%4, top %5/%6)")
                   .arg(PiecesBetween(*newPane_, c.start, result[0].caret))
                   .arg(PiecesBetween(*newPane_, c.start, result[1].caret))
                   .arg(old.Rect(result[0].caret).x())
                   .arg(now.Rect(result[1].caret).x())
                   .arg(top[0])
                   .arg(top[1]);
      }
      table << QStringLiteral("%1 | %2 | %3 | %4%5")
                   .arg(c.name, -44)
                   .arg(Show(result[0]), -24)
                   .arg(Show(result[1]), -24)
                   .arg(c.check == Check::Apart ? QStringLiteral("apart")
                        : same                  ? QStringLiteral("same")
                                                : QStringLiteral("DIFFERENT"))
                   .arg(note);
      if (!same) report(c.name, Show(result[0]), Show(result[1]) + note);
    }
    qInfo().noquote() << QStringLiteral("\ncase | old pane | new pane | verdict\n") + table.join(u'\n');
    if (!mismatches.isEmpty()) {
      qInfo().noquote() << QStringLiteral("\nMismatches (case | old pane | new pane):\n") +
                               mismatches.join(u'\n');
    }
    QVERIFY2(mismatches.isEmpty(), "the panes part ways: see the table above");
  }

 private:
  // The viewport of both panes exactly size, side by side.
  void SetViewport(QSize size) {
    int x = 0;
    for (QAbstractScrollArea* pane :
         {static_cast<QAbstractScrollArea*>(oldPane_), static_cast<QAbstractScrollArea*>(newPane_)}) {
      const QSize frame = pane->size() - pane->viewport()->size();
      pane->setGeometry(x, 0, size.width() + frame.width(), size.height() + frame.height());
      x += pane->width() + 8;
    }
    QApplication::processEvents();
  }

  // The line of top at the top of both panes, the caret at start.
  static void Place(Side& old, Side& now, int32_t top, int32_t start) {
    const int32_t last = RealText().TextLength() - 1;
    for (Side* side : {&old, &now}) {
      side->Select(last, last);
      side->ScrollCaret();
      side->Select(top, top);
      side->ScrollCaret();
      side->Select(start, start);
      side->ScrollCaret();
    }
  }

  // The places the cases start from.
  std::vector<int32_t> Places() const {
    const BibleText& text = RealText();
    return {0, VerseLine(22, 118, 88), LongestGenesisVerse(), text.LineStart(text.LineCount() - 1),
            text.LineStart(text.LineOf(VerseLine(22, 118, 1)) - 1)};
  }

  static int32_t LongestGenesisVerse() {
    const BibleText& text = RealText();
    int32_t best = 0;
    int32_t length = 0;
    for (int32_t line = text.LineOf(VerseLine(1, 1, 1)); line < text.LineOf(VerseLine(2, 1, 1)); ++line) {
      if (text.LineEnd(line) - text.LineStart(line) > length) {
        length = text.LineEnd(line) - text.LineStart(line);
        best = text.LineStart(line);
      }
    }
    return best;
  }

  // The pieces of a text line as the new pane wraps it (the layout check
  // above holds the old pane to the same).
  std::vector<PositionSpan> Pieces(int32_t lineStart) const {
    const BibleText& text = RealText();
    const int32_t end = text.LineEnd(text.LineOf(lineStart));
    std::vector<PositionSpan> pieces;
    for (int32_t p = lineStart; p <= end;) {
      const PositionSpan piece = newPane_->LineOf(p);
      pieces.push_back(piece);
      if (piece.end >= end) break;
      p = piece.end;
    }
    return pieces;
  }

  // The first space, or comma, of a piece or a range.
  static int32_t SpaceIn(PositionSpan piece) {
    const BibleText& text = RealText();
    for (int32_t p = piece.start + 1; p < piece.end; ++p) {
      if (text.At(p) == ' ') return p;
    }
    return piece.start;
  }
  static int32_t CommaIn(int32_t start, int32_t end) {
    const BibleText& text = RealText();
    for (int32_t p = start; p < end; ++p) {
      if (text.At(p) == ',') return p;
    }
    return start;
  }

  std::vector<Case> Cases() const {
    const BibleText& text = RealText();
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    const int32_t gen = LongestGenesisVerse();
    const int32_t genEnd = text.LineEnd(text.LineOf(gen));
    const std::vector<PositionSpan> g = Pieces(gen);
    const auto mid = [](PositionSpan s) { return (s.start + s.end) / 2; };
    const PositionSpan g1 = g.at(1);      // a piece inside the verse
    const PositionSpan gLast = g.back();  // its last piece
    const int32_t gNext = genEnd + 2;     // the next verse
    const int32_t ps = VerseLine(22, 118, 88);
    const int32_t psEnd = text.LineEnd(text.LineOf(ps));
    const int32_t header = text.LineStart(text.LineOf(VerseLine(22, 118, 1)) - 1);
    const int32_t beforeHeader = text.LineStart(text.LineOf(header) - 1);
    const int32_t lastLine = text.LineStart(text.LineCount() - 1);
    const int32_t end = text.TextLength();
    const std::vector<PositionSpan> last = Pieces(lastLine);
    const int32_t comma = CommaIn(gen, genEnd);
    const std::vector<Step> clickInsideSelection = {Keys(Qt::Key_Down, 2, shift), Mouse(Act::Click, mid(g1))};
    const std::vector<Step> shiftClickAfterSelection = {Keys(Qt::Key_Right, 3, shift),
                                                        Mouse(Act::Click, mid(g.front()), shift)};
    const int32_t dash = testing::FindUtf8(text, " — ", ps) + 1;
    const int32_t quote = testing::FindUtf8(text, "«", ps);

    std::vector<Case> cases = {
        // Across line ends.
        {"Right x3 over a verse's end", ps, psEnd - 1, {Keys(Qt::Key_Right, 3)}},
        {"Left x3 back over a verse's start", ps, psEnd + 3, {Keys(Qt::Key_Left, 3)}},
        {"Left at the start of the text", 0, 0, {Keys(Qt::Key_Left)}},
        {"Right at the end of the text", lastLine, end, {Keys(Qt::Key_Right)}},
        {"Left x2 over a wrap", gen, g1.start + 1, {Keys(Qt::Key_Left, 2)}},
        {"Right x3 over a wrap", gen, g1.end - 2, {Keys(Qt::Key_Right, 3)}},
        // Over wrapped lines.
        {"Down from the 1st piece of Genesis", gen, mid(g.front()), {Keys(Qt::Key_Down)}},
        {"Down x3 in Genesis", gen, mid(g.front()), {Keys(Qt::Key_Down, 3)}},
        {"Down x8 out of the Genesis verse", gen, mid(g.front()), {Keys(Qt::Key_Down, 8)}},
        {"Up x6 from the last piece", gen, mid(gLast), {Keys(Qt::Key_Up, 6)}},
        {"Down x3 then Up x3 (column kept)", gen, g1.end - 2, {Keys(Qt::Key_Down, 3), Keys(Qt::Key_Up, 3)}},
        {"Down x4 from a line's end in Ps 118", ps, psEnd, {Keys(Qt::Key_Down, 4)}},
        {"Up x5 in Ps 118", ps, psEnd, {Keys(Qt::Key_Up, 5)}},
        {"Down x3 over a header line",
         beforeHeader,
         text.LineEnd(text.LineOf(beforeHeader)) - 1,
         {Keys(Qt::Key_Down, 3)}},
        {"Up x2 from a header line", beforeHeader, header + 2, {Keys(Qt::Key_Up, 2)}},
        {"Up on the first line", 0, 3, {Keys(Qt::Key_Up)}},
        {"Down on the last line", lastLine, mid(last.back()), {Keys(Qt::Key_Down)}},
        {"Down x2 to the last line and back up",
         lastLine - 200,
         lastLine - 100,
         {Keys(Qt::Key_Down, 6), Keys(Qt::Key_Up, 2)}},
        // Line starts and ends.
        {"Home on a wrapped piece", gen, mid(g1), {Keys(Qt::Key_Home)}},
        {"End on a wrapped piece", gen, mid(g1), {Keys(Qt::Key_End)}},
        {"End on the last piece", gen, mid(gLast), {Keys(Qt::Key_End)}},
        {"Home on the last piece", gen, mid(gLast), {Keys(Qt::Key_Home)}},
        {"End then Down (column at the end)",
         gen,
         mid(g.front()),
         {Keys(Qt::Key_End), Keys(Qt::Key_Down, 2)}},
        {"End x2 on a wrapped piece", gen, mid(g1), {Keys(Qt::Key_End, 2)}},
        {"Home, End on a header", header, header + 3, {Keys(Qt::Key_Home), Keys(Qt::Key_End)}},
        {"End on the last line", lastLine, lastLine + 2, {Keys(Qt::Key_End)}},
        {"Down with the caret scrolled out of view", ps, ps + 10, {Scroll(2), Keys(Qt::Key_Down)}},
        {"Shift+End with the caret scrolled out of view",
         ps,
         ps + 10,
         {Scroll(2), Keys(Qt::Key_End, 1, shift)}},
        {"Select all", ps, ps + 10, {Keys(Qt::Key_A, 1, Qt::ControlModifier)}},
        {"Ctrl+Home", ps, ps + 5, {Keys(Qt::Key_Home, 1, ctrl)}},
        {"Ctrl+End", ps, ps + 5, {Keys(Qt::Key_End, 1, ctrl)}},
        // Words.
        {"Ctrl+Right x5 from a verse start", gen, gen, {Keys(Qt::Key_Right, 5, ctrl)}},
        {"Ctrl+Left x5 from the middle", gen, mid(g1), {Keys(Qt::Key_Left, 5, ctrl)}},
        {"Ctrl+Right x3 over a verse's end", ps, psEnd - 3, {Keys(Qt::Key_Right, 3, ctrl)}},
        {"Ctrl+Left x3 over a verse's start", ps, psEnd + 6, {Keys(Qt::Key_Left, 3, ctrl)}},
        {"Ctrl+Right x4 over a wrap", gen, g1.end - 8, {Keys(Qt::Key_Right, 4, ctrl)}},
        {"Ctrl+Right x3 from the header", header, header, {Keys(Qt::Key_Right, 3, ctrl)}},
        {"Ctrl+Right x16 through punctuation", gen, gen, {Keys(Qt::Key_Right, 16, ctrl)}},
        {"Ctrl+Left x16 through punctuation", gen, mid(gLast), {Keys(Qt::Key_Left, 16, ctrl)}},
        {"Ctrl+Down and Ctrl+Up", gen, mid(g1), {Keys(Qt::Key_Down, 1, ctrl), Keys(Qt::Key_Up, 2, ctrl)}},
        // Selections.
        {"Shift+Right x3", gen, mid(g1), {Keys(Qt::Key_Right, 3, shift)}},
        {"Shift+Left x3 over a line start", ps, psEnd + 3, {Keys(Qt::Key_Left, 3, shift)}},
        {"Shift+Down x2", gen, mid(g.front()), {Keys(Qt::Key_Down, 2, shift)}},
        {"Shift+Up x2", gen, mid(gLast), {Keys(Qt::Key_Up, 2, shift)}},
        {"Up then Shift+Up (column kept)", gen, mid(gLast), {Keys(Qt::Key_Up), Keys(Qt::Key_Up, 1, shift)}},
        {"Shift+Right then Ctrl+Right",
         gen,
         mid(g1),
         {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Right, 1, ctrl)}},
        {"Shift+Right then Ctrl+Left",
         gen,
         mid(g1),
         {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Left, 1, ctrl)}},
        {"Shift+Down then Shift+Up x3 (caret crosses)",
         gen,
         mid(g1),
         {Keys(Qt::Key_Down, 1, shift), Keys(Qt::Key_Up, 3, shift)}},
        {"Shift+End on a wrapped piece", gen, mid(g1), {Keys(Qt::Key_End, 1, shift)}},
        {"Shift+End on the last piece", gen, mid(gLast), {Keys(Qt::Key_End, 1, shift)}},
        {"Shift+Home on a wrapped piece", gen, mid(g1), {Keys(Qt::Key_Home, 1, shift)}},
        {"Ctrl+Shift+Right x3", gen, mid(g1), {Keys(Qt::Key_Right, 3, ctrlShift)}},
        {"Ctrl+Shift+End", ps, ps + 5, {Keys(Qt::Key_End, 1, ctrlShift)}},
        {"Ctrl+Shift+Home", gen, mid(g1), {Keys(Qt::Key_Home, 1, ctrlShift)}},
        {"Shift+Up on the first line", 0, 3, {Keys(Qt::Key_Up, 1, shift)}},
        {"Shift+Down on the last line", lastLine, mid(last.back()), {Keys(Qt::Key_Down, 1, shift)}},
        {"Shift+Right then Right (collapses)",
         gen,
         mid(g1),
         {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Right)}},
        {"Shift+Right then Left (collapses)",
         gen,
         mid(g1),
         {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Left)}},
        {"Shift+Down then Down", gen, mid(g1), {Keys(Qt::Key_Down, 1, shift), Keys(Qt::Key_Down)}},
        {"Shift+End then Shift+Home (caret crosses)",
         gen,
         mid(g1),
         {Keys(Qt::Key_End, 1, shift), Keys(Qt::Key_Home, 1, shift)}},
        {"Ctrl+Shift+Left x3", gen, mid(g1), {Keys(Qt::Key_Left, 3, ctrlShift)}},
        {"Shift+Right then Up", gen, mid(g1), {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Up)}},
        {"Shift+Left then Down", gen, mid(g1), {Keys(Qt::Key_Left, 3, shift), Keys(Qt::Key_Down)}},
        {"Shift+Right then Home", gen, mid(g1), {Keys(Qt::Key_Right, 3, shift), Keys(Qt::Key_Home)}},
        // Pages.
        {"Page Down in Ps 118", ps, ps + 10, {Keys(Qt::Key_PageDown)}, Check::Page},
        {"Page Down x3 in Ps 118", ps, ps + 10, {Keys(Qt::Key_PageDown, 3)}, Check::Page},
        {"Page Up in Ps 118", ps, ps + 10, {Keys(Qt::Key_PageUp)}, Check::Page},
        {"Page Down then Page Up", ps, ps + 10, {Keys(Qt::Key_PageDown), Keys(Qt::Key_PageUp)}, Check::Page},
        {"Shift+Page Down", ps, ps + 10, {Keys(Qt::Key_PageDown, 1, shift)}, Check::Page},
        {"Page Down in Genesis", gen, mid(g1), {Keys(Qt::Key_PageDown)}, Check::Page},
        {"Page Up near the start", 0, text.LineStart(4) + 3, {Keys(Qt::Key_PageUp)}, Check::Page},
        {"Page Down near the end", lastLine, lastLine + 3, {Keys(Qt::Key_PageDown)}, Check::Page},
        {"Shift+Page Down then Shift+Page Up x2",
         ps,
         ps + 10,
         {Keys(Qt::Key_PageDown, 1, shift), Keys(Qt::Key_PageUp, 2, shift)},
         Check::Page},
        {"Page Down x5 to the end",
         lastLine - 2000,
         lastLine - 1990,
         {Keys(Qt::Key_PageDown, 5)},
         Check::Page},
        {"Page Up x5 to the start",
         text.LineStart(40),
         text.LineStart(40) + 5,
         {Keys(Qt::Key_PageUp, 5)},
         Check::Page},
        {"Page Down with the caret scrolled out of view",
         ps,
         ps + 10,
         {Scroll(3), Keys(Qt::Key_PageDown)},
         Check::Page},
        {"Page Down then Up (column kept)",
         gen,
         mid(g1),
         {Keys(Qt::Key_PageDown), Keys(Qt::Key_Up)},
         Check::Page},
        // Mouse.
        {"Click at x 150 on a wrapped piece", gen, gen, {Mouse(Act::Click, mid(g1), {}, 150)}},
        {"Click at a character", gen, gen, {Mouse(Act::Click, mid(g1))}},
        {"Click past the end of the last piece", gen, gen, {Mouse(Act::Click, gLast.start, {}, 400)}},
        {"Click in the left margin", gen, gen, {Mouse(Act::Click, mid(g1), {}, 1)}},
        {"Shift+click on a later piece", gen, mid(g.front()), {Mouse(Act::Click, mid(gLast), shift)}},
        {"Shift+click on an earlier piece", gen, mid(gLast), {Mouse(Act::Click, mid(g1), shift)}},
        {"Click inside the selection", gen, mid(g.front()), clickInsideSelection},
        {"Shift+click after a selection", gen, mid(g1), shiftClickAfterSelection},
        {"Double click on a word", gen, gen, {Mouse(Act::DoubleClick, mid(g1))}},
        {"Double click on a verse number", ps, ps, {Mouse(Act::DoubleClick, ps + 1)}},
        {"Double click on a header", header, header, {Mouse(Act::DoubleClick, header + 3)}},
        {"Double click on a space", gen, gen, {Mouse(Act::DoubleClick, SpaceIn(g1))}},
        {"Double click on a comma", gen, gen, {Mouse(Act::DoubleClick, comma)}},
        {"Double click on the space after a comma", gen, gen, {Mouse(Act::DoubleClick, comma + 1)}},
        {"Double click on a dash", dash, dash, {Mouse(Act::DoubleClick, dash)}},
        {"Double click on a verse's first tab", ps, ps, {Mouse(Act::DoubleClick, ps)}},
        // The document pane's words are runs of anything but spaces and
        // ASCII punctuation, so they take in the quotation marks.
        {"Double click on a quoted word",
         quote,
         quote,
         {Mouse(Act::DoubleClick, quote + 2)},
         Check::Apart,
         "the document pane takes the quotation marks into the word"},
        {"Double click on a line's last word", gen, gen, {Mouse(Act::DoubleClick, genEnd - 3)}},
        // The document pane extends a Shift+click from the word double
        // clicked last, while it keeps that word, not from the selection.
        {"Shift+click after a selection, after double clicks", gen, mid(g1), shiftClickAfterSelection,
         Check::Apart, "the document pane extends from the word double clicked last"},
        {"Drag down over wrapped pieces", gen, gen, {Drag(mid(g.front()), mid(gLast))}},
        {"Drag up over wrapped pieces", gen, gen, {Drag(mid(gLast), mid(g1))}},
        {"Drag into the next verse", gen, gen, {Drag(mid(g1), gNext + 4)}},
        // After a double click the document pane's drag ends at whichever
        // end of the word under the mouse is nearer, and not at all over a
        // space; the pane of our own takes in the whole word, as a rich-edit
        // control does.
        {"Double click and drag down",
         gen,
         gen,
         {Drag(mid(g1), mid(gLast), Act::DoubleClick)},
         Check::Apart,
         "the document pane stops at the nearer end of the word"},
        {"Double click and drag up",
         gen,
         gen,
         {Drag(mid(gLast), mid(g1), Act::DoubleClick)},
         Check::Apart,
         "the document pane stops at the nearer end of the word"},
        {"Triple click", gen, gen, {Mouse(Act::TripleClick, mid(g1))}},
        {"Triple click on the last line", lastLine, lastLine, {Mouse(Act::TripleClick, lastLine + 5)}},
        {"Triple click and drag into the next verse", gen, gen, {Drag(mid(g1), gNext + 4, Act::TripleClick)}},
        {"Triple click and drag up a verse", ps, ps, {Drag(psEnd + 6, ps + 4, Act::TripleClick)}},
        {"Triple click and drag inside its verse", gen, gen, {Drag(mid(g1), mid(gLast), Act::TripleClick)}},
    };
    return cases;
  }

  QWidget window_;
  DocumentPane* oldPane_ = nullptr;
  TextPane* newPane_ = nullptr;
};

QTEST_MAIN(PaneParityTest)
#include "PaneParityTest.moc"
