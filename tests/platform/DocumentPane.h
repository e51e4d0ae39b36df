#pragma once
#include <QPlainTextEdit>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/PositionSpan.h"

class QMimeData;

namespace ormenta {

// The reading pane as it was, on Qt's document pane, kept as the measure
// of the new one: the same keys and clicks must give the same positions.
// It speaks text positions: byte offsets into an 8-bit text whose lines end
// in CR LF, so a line end counts two; the document's positions count one.
class DocumentPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  using CodePage = std::array<char16_t, 256>;
  explicit DocumentPane(QWidget* parent = nullptr);

  // Replaces the content with the bytes, decoded by the code page; the bytes
  // must outlive the pane. lineStarts: the start of every line of the bytes
  // (each line ends in LF), then their length.
  void LoadText(std::string_view bytes, std::span<const int32_t> lineStarts, const CodePage& codePage);
  int32_t TextLength() const { return static_cast<int32_t>(bytes_.size()); }

  // Position conversion, both ways. A position on a line's CR or LF is the
  // end of that line in the document.
  int DocumentPosition(int32_t pos) const;
  int32_t TextPosition(int documentPosition) const;

  // Selection: start and end; setting places the caret at end.
  int32_t SelStart() const;
  int32_t SelEnd() const;
  void SetSelection(int32_t start, int32_t end);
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

  // The whole pane's look: one font size in points, one text colour and one
  // background, none of them stored in the text itself. A range marked with
  // a colour of its own goes back to TextColor() by clearing that colour.
  void SetFontPointSize(int points);
  void SetTextColor(const QColor& color);
  QColor TextColor() const;
  void SetBackgroundColor(const QColor& color);
  QColor BackgroundColor() const;

  // Character formatting of [start, end) on top of the pane's own look: a
  // colour of its own and an underline.
  void MarkRange(int32_t start, int32_t end, const QColor& color);
  // Takes a mark off [start, end): the range looks again exactly like the
  // text around it.
  void UnmarkRange(int32_t start, int32_t end);
  // Takes every mark off.
  void UnmarkAll();

 signals:
  // Before the pane acts on a key, after it, and after a mouse press.
  void keyDown();
  void keyUp();
  void mouseDown();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // As a rich-edit control does, the selection is not drawn while the pane
  // has no focus, so the text's own formatting shows through.
  void HideSelectionWithoutFocus();
  int32_t LineNumberOf(int32_t pos) const;
  int32_t LineEnd(int32_t line) const;

  std::string_view bytes_;
  std::vector<int32_t> lineStarts_;      // text position of each line, then the length
  std::vector<int> documentLineStarts_;  // document position of each line
  std::vector<PositionSpan> marks_;      // ranges marked and not yet unmarked
};

}  // namespace ormenta
