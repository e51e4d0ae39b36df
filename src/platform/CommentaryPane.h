#pragma once
#include <QColor>
#include <QTextBrowser>

namespace ormenta {

// A read-only pane that shows one rich or plain text, wrapped at its width,
// with the forward search a reader's find command needs. Positions here are
// the document's own.
class CommentaryPane : public QTextBrowser {
  Q_OBJECT

 public:
  explicit CommentaryPane(QWidget* parent = nullptr);

  void ShowHtml(const QString& html);
  void ShowPlainText(const QString& text);
  void SetBackground(const QColor& colour);
  QColor Background() const;

  // The first occurrence of text at or after from, or -1.
  int FindForward(const QString& text, int from, bool caseSensitive) const;
  // Selects [start, start + length), scrolls it into view and takes the focus.
  void SelectAndShow(int start, int length);
  // Searches on from the end of the selection, or from the start when
  // nothing is selected; a match is selected and shown. False when none.
  bool FindNext(const QString& text, bool caseSensitive);
};

}  // namespace ormenta
