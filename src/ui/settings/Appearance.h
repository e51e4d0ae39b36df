#pragma once
#include <QColor>
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QListWidget;
class QMenu;
class QTreeWidget;
class QWidget;

namespace ormenta {

struct ReaderState;
class Navigator;
class TextPane;

// The main window's widgets that take the size and the colours.
struct AppearanceWidgets {
  TextPane* r;            // the reading pane
  QTreeWidget* T;         // the contents tree
  QListWidget* Prl;       // the parallel-passage list
  QComboBox* FontSize;    // the size box of the tool bar
  QWidget* dialogParent;  // the main window: the colour dialog's owner and the menu's parent
};

// The size of the scripture text and the colours shared by the pane, the
// contents tree and the parallel list: the size box FontSize and the items
// N3 ("Цвет фона") and N10 ("Цвет шрифта") of the settings button's menu
// PopupMenu4, which this builds and owns.
class Appearance : public QObject {
  Q_OBJECT

 public:
  // Connects the size box and builds PopupMenu4 with N3 and N10.
  Appearance(const AppearanceWidgets& widgets, ReaderState& state, Navigator& navigator);

  // The settings button's menu.
  QMenu* PopupMenu4() const { return popupMenu4_; }

  // The background of the pane, tree and list as the data files keep it.
  uint32_t PaneColor() const { return paneColor_; }
  void SetPaneColor(uint32_t value);
  // Text colour of the tree and the list, and of the pane (its whole text).
  void SetListTextColor(uint32_t value);
  void SetPaneTextColor(uint32_t value);

  // The number in the size box; the box's text as a decimal number.
  int SizeNumber() const;
  void SetSizeText(int size);

  // The colour the dialog opens with: the one last chosen in it, or before
  // any choice the colour in use (current: the background or the text colour).
  QColor DialogColor(const QColor& current) const { return dialogColor_.value_or(current); }

 signals:
  // The text's size is now this many points.
  void sizeChanged(int points);

 public slots:
  void FontSizeChange();  // a size chosen in FontSize
  void N3Click();         // "Цвет фона": the background colour
  void N10Click();        // "Цвет шрифта": the text colour

 private:
  // A change of the whole pane's look that leaves the reader where he was:
  // the caret, the selection and the line at the top of the pane.
  void KeepingPlace(const std::function<void()>& change);

  TextPane* const r_;
  QTreeWidget* const t_;
  QListWidget* const prl_;
  QComboBox* const fontSize_;
  QWidget* const dialogParent_;
  QMenu* popupMenu4_;
  ReaderState& state_;
  Navigator& navigator_;
  uint32_t paneColor_;
  std::optional<QColor> dialogColor_;
};

}  // namespace ormenta
