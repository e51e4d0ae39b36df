/*
 * Sets up a QTextBrowser as a read-only pane and adds a find command. FindNext continues from the
 * end of the selection through FindForward. A hit is selected, scrolled into view and given the
 * focus by SelectAndShow.
 */
#include "platform/CommentaryPane.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace ormenta {

CommentaryPane::CommentaryPane(QWidget* parent) : QTextBrowser(parent) {
  setReadOnly(true);
  // Links are not followed, so clicking one never replaces the shown text.
  setOpenLinks(false);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CommentaryPane::ShowHtml(const QString& html) {
  setHtml(html);
  // Each new text starts at its top with no selection, so the next FindNext searches from position
  // 0.
  moveCursor(QTextCursor::Start);
}

void CommentaryPane::ShowPlainText(const QString& text) {
  setPlainText(text);
  moveCursor(QTextCursor::Start);
}

void CommentaryPane::SetBackground(const QColor& colour) {
  QPalette p = palette();
  // QPalette::Base is the background of the text area, not of the frame around it.
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor CommentaryPane::Background() const {
  return palette().color(QPalette::Base);
}

int CommentaryPane::FindForward(const QString& text, int from, bool caseSensitive) const {
  if (text.isEmpty()) return -1;
  const QTextDocument::FindFlags flags =
      caseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  const QTextCursor found = document()->find(text, from, flags);
  return found.isNull() ? -1 : found.selectionStart();
}

void CommentaryPane::SelectAndShow(int start, int length) {
  QTextCursor cursor(document());
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  setFocus();
}

bool CommentaryPane::FindNext(const QString& text, bool caseSensitive) {
  const QTextCursor cursor = textCursor();
  // Starting at the end of the selection skips the current hit. After the last hit FindNext
  // returns false instead of wrapping to the top.
  const int from = cursor.hasSelection() ? cursor.selectionEnd() : 0;
  const int found = FindForward(text, from, caseSensitive);
  if (found < 0) return false;
  SelectAndShow(found, static_cast<int>(text.size()));
  return true;
}

}  // namespace ormenta
