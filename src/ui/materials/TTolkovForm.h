#pragma once
#include <QColor>
#include <QWidget>
#include <string_view>

class QAction;
class QFrame;
class QMenu;
class QStatusBar;

namespace ormenta {

class CommentaryPane;

// The window that shows one commentary or supplementary text at a time.
// Created once and hidden; the close box only hides it again.
class TTolkovForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTolkovForm(QWidget* parent = nullptr);

  // Shows a material's text under the caption of its tree entry, on the
  // given background (the reading pane's at this moment). Text that starts
  // with '<' is UTF-8 HTML; any other is plain Windows-1251 text.
  void ReadTolk(const QString& title, std::string_view bytes, const QColor& background);

  CommentaryPane* TolR() const { return tolR_; }
  QStatusBar* StatusBar1() const { return statusBar1_; }
  QFrame* Panel1() const { return panel1_; }
  QMenu* PopupMenu1() const { return popupMenu1_; }
  QAction* N1() const { return n1_; }

 signals:
  // "Найти текст": the find dialog is to open on this window's text.
  void findTextRequested();

 private:
  void N1Click();

  QStatusBar* statusBar1_;
  QFrame* panel1_;
  CommentaryPane* tolR_;
  QMenu* popupMenu1_;
  QAction* n1_;
};

}  // namespace ormenta
