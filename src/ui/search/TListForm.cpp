#include "ui/search/TListForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "core/ReaderState.h"
#include "core/search/BookDistribution.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/Navigator.h"
#include "ui/search/BookChart.h"
#include "ui/search/FoundListModel.h"
#include "ui/search/TChartForm.h"

namespace ormenta {
namespace {

constexpr int kLineHeight = 13;
constexpr int kClientWidth = 154;  // the layout's; wider when the caption needs it
constexpr int kClientHeight = 348;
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

TListForm::TListForm(ReaderState& state, Navigator& navigator, TextPane& r, QWidget& mainForm,
                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      navigator_(navigator),
      r_(r),
      mainForm_(mainForm) {
  setObjectName(QStringLiteral("ListForm"));
  ui.SetupUi(*this);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);  // as every tool window
  model_ = new FoundListModel(state_.found, this);
  ui.LB->setModel(model_);
  Connect();
  ui.LB->viewport()->installEventFilter(this);
  FormCreate();
}

void TListFormUi::SetupUi(QWidget& form) {
  form.setWindowTitle(QStringLiteral("Список найденных слов"));
  form.setFont(SansPixels(11, false));
  form.setFixedSize(kClientWidth, kClientHeight);  // a tool window's fixed border
  form.move(192, 107);

  Panel1 = new QFrame(&form);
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

  Suggestions = new QLabel(Panel1);
  Suggestions->setObjectName(QStringLiteral("Suggestions"));
  Suggestions->setWordWrap(true);
  Suggestions->setTextFormat(Qt::RichText);
  Suggestions->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  Suggestions->setContentsMargins(3, 2, 3, 2);
  Suggestions->hide();

  ListMenu = new QMenu(&form);
  ListMenu->setObjectName(QStringLiteral("ListMenu"));
  Distribution = ListMenu->addAction(QStringLiteral("Распределение по книгам"));
  Distribution->setObjectName(QStringLiteral("Distribution"));
  LB->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* inner = new QVBoxLayout(Panel1);
  inner->setContentsMargins(1, 1, 1, 1);
  inner->setSpacing(0);
  inner->addWidget(Suggestions);
  inner->addWidget(LB, 1);
  auto* outer = new QVBoxLayout(&form);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(Panel1);
}

// Which handler each widget's events go to.
void TListForm::Connect() {
  // A word offered is a new search the reader asked for instead of the last:
  // the place marked before goes back to the look of the text.
  connect(ui.Suggestions, &QLabel::linkActivated, this, [this](const QString& word) {
    Unmark();
    emit suggestionChosen(word);
  });
  connect(ui.Distribution, &QAction::triggered, this, &TListForm::DistributionClick);
  connect(ui.LB, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    ListMenuPopup();
    ui.ListMenu->popup(ui.LB->viewport()->mapToGlobal(at));
  });
  // A line chosen with the keyboard opens at once; one chosen with the
  // mouse opens when the button comes up, as a click.
  connect(ui.LB->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) LBClick();
  });
}

TListForm::~TListForm() = default;

void TListForm::FormCreate() {
  HighlightPlace = 0;
  HighlightLength = 0;
}

bool TListForm::eventFilter(QObject* watched, QEvent* event) {
  if (placeWhenFramed_ && watched == windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
      frameGeometry().size() != size()) {
    // The window manager has framed the window: its frame is known now.
    placeWhenFramed_ = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isVisible()) FormShow();
        },
        Qt::QueuedConnection);
  }
  if (watched == ui.LB->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && ui.LB->indexAt(mouse->position().toPoint()).isValid()) {
      LBClick();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TListForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TListForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  placeWhenFramed_ = false;
}

void TListForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) {
    FitCaption();
    if (isVisible()) KeepOnScreen(pos());
  }
}

// The window manager's title font is not ours to know: the desktop's font in
// bold and a quarter wider, and room for the icon and up to five buttons
// beside the text (a tool window under icewm has them all).
void TListForm::FitCaption() {
  QFont title = QApplication::font();
  title.setBold(true);
  const int buttons = 6 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 24;
  const int needed = QFontMetrics(title).horizontalAdvance(windowTitle()) * 5 / 4 + buttons;
  const int width = std::max(kClientWidth, needed);
  if (width != this->width()) setFixedSize(width, kClientHeight);
}

void TListForm::KeepOnScreen(QPoint at) {
  const QScreen* screen = mainForm_.screen() != nullptr ? mainForm_.screen() : this->screen();
  if (screen != nullptr) {
    const QRect free = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
  }
  if (at != pos()) move(at);
}

void TListForm::FormShow() {
  FitCaption();
  // Both in screen coordinates; the top is not offset by the main window's own
  // top. A main window that reaches past the screen's edge (maximised, its
  // frame beyond the edge) would put part of this one off it: kept on it.
  const QRect main = mainForm_.frameGeometry();
  KeepOnScreen(QPoint(main.left(), main.height() - frameGeometry().height()));
  // Before the window manager has framed the window (its first showing) its
  // height is the client area's alone: placed again once the frame is known.
  placeWhenFramed_ = frameGeometry().size() == size() && windowHandle() != nullptr;
  if (placeWhenFramed_) windowHandle()->installEventFilter(this);
}

void TListForm::ShowSearch(const std::function<void()>& search, const QString& searchText) {
  show();
  raise();
  model_->BeginRefill();
  search();
  model_->EndRefill();
  // Explicitly no current line: otherwise the view makes the first line
  // current when it gets the focus, which would open it unasked.
  ui.LB->setCurrentIndex(QModelIndex());
  searchText_ = searchText;
  if (Chart != nullptr && Chart->isVisible()) UpdateChart();
}

void TListForm::ShowSuggestions(const std::vector<std::string>& words) {
  if (!state_.found.HasSearch() || state_.found.Count() > 0) {
    ui.Suggestions->hide();
    ui.Suggestions->clear();
    return;
  }
  QString html = QStringLiteral("Ничего не найдено");
  if (!words.empty()) html += QStringLiteral("<br>Возможно, вы искали:");
  for (const std::string& word : words) {
    const QString w = Q(word).toHtmlEscaped();
    html += QStringLiteral("<br><a href=\"%1\">%1</a>").arg(w);
  }
  ui.Suggestions->setText(html);
  ui.Suggestions->show();
}

void TListForm::Unmark() {
  if (HighlightLength != 0) r_.UnmarkRange(HighlightPlace, HighlightPlace + HighlightLength);
  HighlightPlace = 0;
  HighlightLength = 0;
}

void TListForm::ListMenuPopup() {
  ui.Distribution->setEnabled(state_.found.HasSearch());
}

void TListForm::DistributionClick() {
  if (!state_.found.HasSearch()) return;
  if (Chart == nullptr) {
    Chart = new TChartForm(this);
    connect(Chart, &TChartForm::bookChosen, this, [this](int book) {
      // The chart shows the list's distribution: its first lines are the list's.
      const int32_t row = Chart->Chart->Distribution().firstLine[static_cast<std::size_t>(book - 1)];
      if (row >= 0) OpenLine(row);
    });
  }
  UpdateChart();
  Chart->show();
  Chart->raise();
  Chart->activateWindow();
}

void TListForm::UpdateChart() {
  Chart->ShowDistribution(DistributeByBook(state_.found.Shown()), searchText_, state_.found.Count());
}

void TListForm::OpenLine(int row) {
  if (row < 0 || row >= state_.found.Count()) return;
  // Making it the current line opens it unless a mouse button is down (a
  // click on the chart); then it is opened here.
  const QModelIndex index = model_->index(row);
  linesOpened_ = 0;
  ui.LB->setCurrentIndex(index);
  ui.LB->scrollTo(index);
  if (linesOpened_ == 0) LBClick();
}

void TListForm::LBClick() {
  const QModelIndex chosen = ui.LB->currentIndex();
  if (!chosen.isValid() || chosen.row() >= state_.found.Count()) return;
  if (HighlightLength != 0) r_.UnmarkRange(HighlightPlace, HighlightPlace + HighlightLength);
  const int32_t p = state_.found.Place(chosen.row());
  const int32_t length = state_.found.Length(chosen.row());
  navigator_.ScrollToPlace(p, p + length);
  r_.MarkRange(p, p + length, kMarkColour);
  r_.setFocus();
  ui.LB->setFocus();
  HighlightPlace = p;
  HighlightLength = length;
  ++linesOpened_;
  navigator_.ShowPlace();
  navigator_.RecordJump();
}

}  // namespace ormenta
