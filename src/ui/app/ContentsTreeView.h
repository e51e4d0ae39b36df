#pragma once
#include <QObject>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ormenta {

// The contents tree as a widget: its fixed nodes with their pictures, the
// current book's mark, and the open request (double click or Enter).
class ContentsTreeView : public QObject {
  Q_OBJECT

 public:
  explicit ContentsTreeView(QWidget* parent);

  QTreeWidget* T = nullptr;

  // Node of an absolute index, and the picture index a node shows.
  QTreeWidgetItem* Node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
  static int NodeImage(const QTreeWidgetItem* item);

  // The selected node's absolute index (-1 for none) and caption (UTF-8).
  int SelectedNode() const;
  std::string SelectedCaption() const;

  // Marks the node of the book titled so as the current book: open-book
  // picture, selected, in view, its group unfolded.
  void MarkBook(const std::string& title);
  int HighlightedBookNode = 0;  // node with the current-book mark; 0 for none

  // Greys the entries of these captions (UTF-8): they hold no text in this
  // edition. The captions stay as they are.
  void ShowWithoutText(const std::vector<std::string>& captions);
  bool ShownWithoutText(int index) const;
  // Wide enough for "Евангелие от Матфея" whole at the tree's font.
  int DefaultWidth() const;

 signals:
  // The user asked to open the selected entry.
  void opened();

 public slots:
  void TExpanded(QTreeWidgetItem* node);   // a node of T unfolded: its open picture
  void TCollapsed(QTreeWidgetItem* node);  // a node of T folded: its closed picture

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetNodeImage(int index, int image);
  void DoubleClicked(QTreeWidgetItem* item);
  // The grey follows the tree's colours, which the reader may change.
  void GreyEntries();

  std::vector<QTreeWidgetItem*> nodes_;
};

}  // namespace ormenta
