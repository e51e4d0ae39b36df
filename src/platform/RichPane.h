#pragma once
#include <QPlainTextEdit>
#include <cstdint>
#include <string_view>

#include "text/BibleText.h"
#include "text/PaneLines.h"

class QMimeData;

namespace ormenta {

// A read-only rich text pane that speaks text positions: byte offsets into
// a Windows-1251 text with CR LF counted as two characters. This is the one
// place where they are turned into the document's positions, in which a line
// end counts one.
class RichPane : public QPlainTextEdit, public PaneLines {
  Q_OBJECT

 public:
  explicit RichPane(QWidget* parent = nullptr);

  // Replaces the content with the text, which must outlive the pane.
  void LoadText(const BibleText& text);
  const BibleText& Text() const { return *text_; }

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
  // Selects start..end and brings its line to the top of the pane, unless
  // that line is within the last screenful of the text.
  void ScrollToPlace(int32_t start, int32_t end);

  // Lines as the pane wraps them.
  PaneLine LineOf(int32_t pos) const override;
  // The first line shown at the top of the pane.
  int32_t TopLineStart() const;

  int32_t FindText(std::string_view pattern, int32_t start, int32_t length) const {
    return text_->FindText(pattern, start, length);
  }

 signals:
  // Before the pane acts on a key, after it, and after a mouse press.
  void keyDown();
  void keyUp();
  void mouseDown();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:

  BibleText empty_{""};
  const BibleText* text_ = &empty_;
  std::vector<int> documentLineStarts_;  // document position of each text line
};

}  // namespace ormenta
