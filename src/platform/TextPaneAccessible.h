#pragma once
#include <QAccessibleWidget>

namespace ormenta {

class TextPane;

// What a screen reader gets from a TextPane: a read-only multi-line text
// over the whole document, in the pane's document positions (a line end is
// one '\n'). Every answer is worked out on the line around the offset asked
// about, never on the whole text, which runs to millions of characters.
//
// Lines and paragraphs end after their '\n', so that each one starts where
// the one before ended: a reader stepping from line to line by their ends
// never lands on the same line twice.
class TextPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextPaneAccessible(TextPane* pane);

  // Once for each pane, from its constructor: makes this the interface of
  // every pane, and tells a screen reader where the caret and the selection
  // of this one move.
  static void Attach(TextPane& pane);

  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  using QAccessibleWidget::text;

  int characterCount() const override;
  QString text(int startOffset, int endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;

  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  int selectionCount() const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;

  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  // [start, end) in document positions; empty where there is nothing.
  struct Span {
    int start = -1;
    int end = -1;
  };

  TextPane& Pane() const;
  // The unit of the kind that holds offset.
  Span UnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
  Span LineAt(int offset) const;
  Span ParagraphAt(int offset) const;
  // Words and sentences, found in the offset's line.
  Span PieceAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
  QString TextOf(Span span, int* startOffset, int* endOffset) const;
};

}  // namespace ormenta
