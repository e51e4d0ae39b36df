/*
 * Builds the contents tree widget from the fixed ContentsNodes table and keeps its pictures in
 * step with what the reader does. The constructor makes one item per table entry, held at the same
 * index in nodes_, and stores that index and the item's current picture in item data roles. Later
 * calls go from index to item through Node, and from item back to index through kNodeIndexRole.
 * MarkBook, the fold slots and the double click change pictures only through SetNodeImage. Double
 * click and Enter both end in the opened signal.
 */
#include "ui/app/ContentsTreeView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "core/navigation/ContentsTree.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Utf8.h"
#include "ui/app/Pictures.h"

namespace ormenta {
namespace {

// Roles above Qt::UserRole, so they never clash with the text, tool tip and icon roles Qt itself
// uses.
constexpr int kNodeIndexRole = Qt::UserRole;
constexpr int kNodeImageRole = Qt::UserRole + 1;
constexpr int kNoTextRole = Qt::UserRole + 2;

}  // namespace

ContentsTreeView::ContentsTreeView(QWidget* parent) : QObject(parent) {
  T = new QTreeWidget(parent);
  T->setObjectName(QStringLiteral("T"));
  T->setHeaderHidden(true);
  T->setColumnCount(1);
  T->setIndentation(19);
  T->setFont(SansPixels(12, true));
  T->setEditTriggers(QAbstractItemView::NoEditTriggers);
  T->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  T->header()->setStretchLastSection(false);
  // The double click unfolds or folds first and opens after, so the opened
  // book keeps its mark whatever the fold did to its picture.
  T->setExpandsOnDoubleClick(false);
  QPalette palette = T->palette();
  palette.setColor(QPalette::Base, ToQColor(kColor3DLight));
  T->setPalette(palette);

  // ContentsNodes is walked in depth-first order, and parents holds the chain of ancestors, so
  // resizing it to a node's depth leaves that node's parent last. For depths 0, 1, 1, 0 the second
  // and third nodes both hang under the first, and the fourth starts a new top-level row.
  nodes_.assign(kContentsNodeCount, nullptr);
  std::vector<QTreeWidgetItem*> parents;
  for (int i = 0; i < kContentsNodeCount; ++i) {
    const ContentsNode& node = ContentsNodes[static_cast<std::size_t>(i)];
    parents.resize(static_cast<std::size_t>(node.depth));
    auto* item = node.depth == 0 ? new QTreeWidgetItem(T) : new QTreeWidgetItem(parents.back());
    item->setText(0, Q(node.caption));
    item->setToolTip(0, Q(node.caption));
    item->setData(0, kNodeIndexRole, i);
    nodes_[static_cast<std::size_t>(i)] = item;
    parents.push_back(item);
    SetNodeImage(i, node.image);
  }
  // One column as wide as the widest caption, worked out once: measuring on
  // every change of the tree would cost each caret move.
  const QFontMetrics metrics(T->font());
  int width = 0;
  for (int i = 0; i < kContentsNodeCount; ++i) {
    // For each row: one indentation step per level plus one, then 16 and 12 more, then the
    // caption's width. At indentation 19 a depth-1 node gets 38 + 28 = 66 pixels before its text.
    width = std::max(width, T->indentation() * (ContentsNodes[static_cast<std::size_t>(i)].depth + 1) + 16 +
                                12 + metrics.horizontalAdvance(Node(i)->text(0)));
  }
  T->setColumnWidth(0, width);
  connect(T, &QTreeWidget::itemDoubleClicked, this, &ContentsTreeView::DoubleClicked);
  connect(T, &QTreeWidget::itemExpanded, this, &ContentsTreeView::TExpanded);
  connect(T, &QTreeWidget::itemCollapsed, this, &ContentsTreeView::TCollapsed);
  T->installEventFilter(this);
}

int ContentsTreeView::NodeImage(const QTreeWidgetItem* item) {
  return item->data(0, kNodeImageRole).toInt();
}

int ContentsTreeView::SelectedNode() const {
  const QTreeWidgetItem* item = T->currentItem();
  return item != nullptr ? item->data(0, kNodeIndexRole).toInt() : -1;
}

std::string ContentsTreeView::SelectedCaption() const {
  const QTreeWidgetItem* item = T->currentItem();
  return item != nullptr ? item->text(0).toStdString() : std::string();
}

void ContentsTreeView::SetNodeImage(int index, int image) {
  QTreeWidgetItem* item = Node(index);
  // An item with no picture yet has no valid image data, so the first call always sets the icon; a
  // later call with the same picture returns without touching the item.
  if (item->data(0, kNodeImageRole).isValid() && NodeImage(item) == image) return;
  item->setData(0, kNodeImageRole, image);
  item->setIcon(0, ImageList2(static_cast<Picture2>(image)));
}

void ContentsTreeView::MarkBook(const std::string& title) {
  const int node = NodeByCaption(title);
  // The previous mark is closed before the title is checked, so a title with no node still clears
  // it; repeating the current title leaves its picture alone.
  if (HighlightedBookNode != 0 && HighlightedBookNode != node)
    SetNodeImage(HighlightedBookNode, kClosedBookImage);
  if (node < 0) return;
  QTreeWidgetItem* item = Node(node);
  // Each check is cheap; the tree is touched only when something differs.
  for (QTreeWidgetItem* group = item->parent(); group != nullptr; group = group->parent()) {
    if (!group->isExpanded()) group->setExpanded(true);
  }
  if (T->currentItem() != item) T->setCurrentItem(item);
  // Captions may be wider than the tree: only the rows need to be in view.
  const QRect shown = T->visualItemRect(item);
  // An invalid rect means the row is not laid out, for example inside a group unfolded a moment
  // ago. A row partly above or below the viewport also counts as out of view, and only then is the
  // tree scrolled.
  if (!shown.isValid() || shown.top() < 0 || shown.bottom() > T->viewport()->height()) T->scrollToItem(item);
  SetNodeImage(node, kOpenBookImage);
  HighlightedBookNode = node;
}

void ContentsTreeView::DoubleClicked(QTreeWidgetItem* item) {
  // Folding fires itemExpanded or itemCollapsed, and so swaps the group's picture, before opened
  // is emitted; leaves emit opened as well.
  if (item->childCount() > 0) item->setExpanded(!item->isExpanded());
  emit opened();
}

void ContentsTreeView::ShowWithoutText(const std::vector<std::string>& captions) {
  for (const std::string& caption : captions) {
    const int node = NodeByCaption(caption);
    if (node >= 0) Node(node)->setData(0, kNoTextRole, true);
  }
  GreyEntries();
}

bool ContentsTreeView::ShownWithoutText(int index) const {
  return Node(index)->data(0, kNoTextRole).toBool();
}

void ContentsTreeView::GreyEntries() {
  const QPalette palette = T->palette();
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  // Halfway between the text and its background: readable, and plainly apart.
  const QColor grey((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                    (text.blue() + base.blue()) / 2);
  for (QTreeWidgetItem* item : nodes_) {
    if (item->data(0, kNoTextRole).toBool()) item->setForeground(0, grey);
  }
}

int ContentsTreeView::DefaultWidth() const {
  constexpr int kGospel = 52;  // "Евангелие от Матфея", the widest of the four under their group
  const QFontMetrics metrics(T->font());
  // kGospel indexes ContentsNodes and nodes_ directly, so it must stay below kContentsNodeCount.
  // The row width follows the constructor's formula, with both frame edges and a vertical scroll
  // bar's breadth added.
  const int depth = ContentsNodes[kGospel].depth;
  // A little room past the caption's end, so that it never seems cut.
  return T->indentation() * (depth + 1) + 16 + 12 + metrics.horizontalAdvance(Node(kGospel)->text(0)) +
         2 * T->frameWidth() + T->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
}

bool ContentsTreeView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == T && event->type() == QEvent::PaletteChange) GreyEntries();
  if (watched == T && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are consumed so the tree does not act on them too; every other key and
    // event goes on to the tree.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit opened();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void ContentsTreeView::TExpanded(QTreeWidgetItem* node) {
  SetNodeImage(node->data(0, kNodeIndexRole).toInt(), kOpenBookImage);
}

void ContentsTreeView::TCollapsed(QTreeWidgetItem* node) {
  SetNodeImage(node->data(0, kNodeIndexRole).toInt(), kClosedBookImage);
}

}  // namespace ormenta
