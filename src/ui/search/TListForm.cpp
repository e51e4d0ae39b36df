#include "ui/search/TListForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QListView>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/ReaderState.h"
#include "platform/Fonts.h"
#include "platform/RichPane.h"
#include "platform/SystemColors.h"
#include "ui/app/Navigator.h"
#include "ui/search/FoundListModel.h"

namespace ormenta {
namespace {

constexpr int kLineHeight = 13;
const QColor kMarkColour(255, 0, 0);

// Every line kLineHeight pixels high.
class LineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kLineHeight};
  }
};

}  // namespace

TListForm::TListForm(ReaderState& state, Navigator& navigator, RichPane& r, QWidget& mainForm,
                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      navigator_(navigator),
      r_(r),
      mainForm_(mainForm) {
  setObjectName(QStringLiteral("ListForm"));
  setWindowTitle(QStringLiteral("Список найденных слов"));
  setFont(SansPixels(11, false));
  resize(154, 348);
  move(192, 107);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);
  LB = new QListView(Panel1);
  LB->setObjectName(QStringLiteral("LB"));
  LB->setUniformItemSizes(true);
  LB->setItemDelegate(new LineDelegate(LB));
  LB->setSelectionMode(QAbstractItemView::SingleSelection);
  LB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LB->setFrameStyle(QFrame::NoFrame);
  QPalette palette = LB->palette();
  palette.setColor(QPalette::Base, ToQColor(kColor3DLight));
  LB->setPalette(palette);
  model_ = new FoundListModel(state_.search, this);
  LB->setModel(model_);

  auto* inner = new QVBoxLayout(Panel1);
  inner->setContentsMargins(1, 1, 1, 1);
  inner->addWidget(LB);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(Panel1);

  // A line chosen with the keyboard opens at once; one chosen with the
  // mouse opens when the button comes up, as a click.
  connect(LB->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) LBClick();
  });
  LB->viewport()->installEventFilter(this);
  FormCreate();
}

TListForm::~TListForm() = default;

void TListForm::FormCreate() {
  HighlightPlace = 0;
  HighlightLength = 0;
}

bool TListForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LB->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && LB->indexAt(mouse->position().toPoint()).isValid()) {
      LBClick();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TListForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TListForm::FormShow() {
  // Both in screen coordinates; the top is not offset by the main window's own top.
  const QRect main = mainForm_.frameGeometry();
  move(main.left(), main.height() - frameGeometry().height());
}

void TListForm::ShowSearch(const std::function<void()>& search) {
  show();
  raise();
  model_->BeginRefill();
  search();
  model_->EndRefill();
}

void TListForm::LBClick() {
  const QModelIndex chosen = LB->currentIndex();
  if (!chosen.isValid() || chosen.row() >= state_.search.Count()) return;
  if (HighlightLength != 0) r_.UnmarkRange(HighlightPlace, HighlightPlace + HighlightLength);
  const int32_t p = state_.search.FoundPlaces[static_cast<std::size_t>(chosen.row())];
  const int32_t length = state_.search.FoundLength;
  navigator_.ScrollToPlace(p, p + length);
  r_.MarkRange(p, p + length, kMarkColour);
  r_.setFocus();
  LB->setFocus();
  HighlightPlace = p;
  HighlightLength = length;
  navigator_.ShowPlace();
  navigator_.RecordJump();
}

}  // namespace ormenta
