#pragma once
#include <QColor>
#include <QWidget>
#include <string_view>

#include "core/references/ParseReference.h"
#include "ui/materials/TTolkovFormUi.h"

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

  // The text follows the reader's font size (points).
  void SetTextSize(int points);

  // The widgets, under their design names.
  TTolkovFormUi ui;

 signals:
  // "Найти текст": the find dialog is to open on this window's text.
  void findTextRequested();
  // A Bible reference in the text was clicked: the pane is to go there.
  void referenceOpened(const Reference& reference);

 private:
  void N1Click();  // "Найти текст": findTextRequested
};

}  // namespace ormenta
