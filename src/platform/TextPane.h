#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/PositionSpan.h"

class QMimeData;
class QTextLayout;

namespace ormenta {

class PaneLayouts;

// A read-only text pane over an 8-bit text whose lines end in CR LF. It
// speaks text positions: byte offsets into that text, a line end counting
// two. The text stays the caller's bytes; a line is decoded and laid out
// only when it is shown or asked about, and the heights of the others are
// estimated until then, so that loading costs nothing whatever the size.
class TextPane : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using CodePage = std::array<char16_t, 256>;
  explicit TextPane(QWidget* parent = nullptr);
  ~TextPane() override;

  // Shows the bytes, decoded by the code page; the bytes must outlive the
  // pane. lineStarts: the start of every line of the bytes (each line ends in
  // LF), then their length.
  void LoadText(std::string_view bytes, std::span<const int32_t> lineStarts, const CodePage& codePage);
  int32_t TextLength() const { return static_cast<int32_t>(bytes_.size()); }

  // Positions as shown, in which a line end counts one (what a screen
  // reader counts), both ways. A text position on a line's CR or LF is the
  // end of that line.
  int DocumentPosition(int32_t pos) const;
  int32_t TextPosition(int documentPosition) const;
  int DocumentLength() const;

  // Selection: start and end; setting places the caret at end.
  int32_t SelStart() const;
  int32_t SelEnd() const;
  void SetSelection(int32_t start, int32_t end);
  int32_t CaretPosition() const { return caret_; }
  int32_t AnchorPosition() const { return anchor_; }
  // Scrolls as little as needed to show the caret.
  void ScrollCaret();

  // The line as the pane wraps it that holds pos; a text line's CR and LF
  // belong to its last piece.
  PositionSpan LineOf(int32_t pos) const;
  // Start of the first line shown at the top of the pane.
  int32_t TopLineStart() const;

  // Forward, case-sensitive search in [start, start + length): the position
  // of the first match that lies wholly inside, or -1.
  int32_t FindText(std::string_view pattern, int32_t start, int32_t length) const;

  // The text of [start, end) as shown: decoded, each line end one '\n'.
  QString Text(int32_t start, int32_t end) const;
  QString SelectedText() const;
  // The position nearest to a point of the viewport, and the caret-wide
  // rectangle of a position in viewport coordinates (empty when the
  // position's line is not on screen).
  int32_t PositionAt(QPoint viewportPoint) const;
  QRect PositionRect(int32_t pos) const;
  QRect CaretRect() const { return PositionRect(caret_); }

  // The whole pane's look: one font size in points, one text colour and one
  // background, none of them stored in the text itself. A range marked with
  // a colour of its own goes back to TextColor() when unmarked.
  void SetFontPointSize(int points);
  void SetTextColor(const QColor& color);
  QColor TextColor() const;
  void SetBackgroundColor(const QColor& color);
  QColor BackgroundColor() const;

  // A colour of its own and an underline on [start, end), on top of the
  // pane's look.
  void MarkRange(int32_t start, int32_t end, const QColor& color);
  // Takes the marks off [start, end): the range looks again exactly like the
  // text around it.
  void UnmarkRange(int32_t start, int32_t end);
  void UnmarkAll();
  // The colour of the mark over pos, if any.
  std::optional<QColor> MarkAt(int32_t pos) const;

 public slots:
  // Copies the selection as UTF-8 plain text and as HTML.
  void copy();
  void selectAll();

 signals:
  // Before the pane acts on a key, after it, and after a mouse press.
  void keyDown();
  void keyUp();
  void mouseDown();
  // The caret or the selection moved.
  void selectionMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  bool event(QEvent* event) override;

 private:
  struct Mark {
    int32_t start;
    int32_t end;
    QColor color;
  };

  int32_t LineNumberOf(int32_t pos) const;
  int32_t LineEnd(int32_t line) const;
  int32_t LineCount() const { return static_cast<int32_t>(lineStarts_.size()) - 1; }
  QString LineText(int32_t line) const;
  QTextLayout& Layout(int32_t line) const;
  int LineHeight(int32_t line) const;
  int LineTop(int32_t line) const;
  int32_t LineAtHeight(int y) const;
  int LineWidth() const;
  void Relayout();
  void UpdateScrollBar();
  void ScrollToLine(int32_t line, int offset);
  // Moves the caret (and with keepAnchor the selection's far end) and shows it.
  void MoveCaret(int32_t pos, bool keepAnchor);
  int32_t VisualMove(int32_t pos, int lines, std::optional<qreal>* x) const;
  int32_t WordStart(int32_t pos) const;
  int32_t WordEnd(int32_t pos) const;
  int32_t NextCursorPosition(int32_t pos, bool word) const;
  int32_t PreviousCursorPosition(int32_t pos, bool word) const;
  void UpdateCaretBlink();
  QMimeData* SelectionMimeData() const;

  std::string_view bytes_;
  std::vector<int32_t> lineStarts_{0};  // text position of each line, then the length
  CodePage codePage_{};
  std::unique_ptr<PaneLayouts> layouts_;
  std::vector<Mark> marks_;

  int32_t caret_ = 0;
  int32_t anchor_ = 0;
  std::optional<qreal> caretX_;  // the column kept over Up and Down
  int32_t topLine_ = 0;          // the text line at the top, and how far of it is above
  int topOffset_ = 0;
  bool caretShown_ = true;
  int blinkTimer_ = 0;
  bool selectingWords_ = false;
  bool dragging_ = false;
  int32_t wordAnchorStart_ = 0;
  int32_t wordAnchorEnd_ = 0;
};

}  // namespace ormenta
