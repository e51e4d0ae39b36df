#include "platform/TabStrip.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace ormenta {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // for the highlight under the mouse
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  const auto scroller = [this](Qt::ArrowType arrow, int step) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kTabHeight, kTabHeight);
    button->hide();
    connect(button, &QToolButton::clicked, this, [this, step] { Scroll(step); });
    return button;
  };
  left_ = scroller(Qt::LeftArrow, -1);
  right_ = scroller(Qt::RightArrow, 1);
}

int TabStrip::AddTab(const QString& caption) {
  captions_.append(caption);
  widths_.push_back(0);
  UpdateScrollers();
  updateGeometry();
  update();
  return Count() - 1;
}

void TabStrip::SetTabs(const QStringList& captions) {
  captions_ = captions;
  widths_.assign(static_cast<std::size_t>(Count()), 0);
  current_ = hot_ = menuTab_ = -1;
  first_ = 0;
  UpdateScrollers();
  updateGeometry();
  update();
}

void TabStrip::RemoveTab(int index) {
  if (index < 0 || index >= Count()) return;
  captions_.removeAt(index);
  widths_.erase(widths_.begin() + index);
  current_ = -1;
  hot_ = -1;
  menuTab_ = -1;
  first_ = std::clamp(first_, 0, std::max(0, Count() - 1));
  UpdateScrollers();
  updateGeometry();
  update();
}

void TabStrip::Clear() {
  SetTabs({});
}

void TabStrip::SetCurrentIndex(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  // A current tab scrolled out of sight comes into it: the first tab shown
  // becomes the leftmost one that leaves the whole current tab left of the
  // limit, found from the current tab leftwards so that only tabs that will
  // show are measured.
  if (current_ >= 0 && current_ < first_) first_ = current_;
  if (current_ > first_) {
    const int limit = Limit();
    int first = current_;
    // The current tab's right edge: 2 + (the tabs from `first` to it) - 1.
    int64_t across = 1 + TabWidth(current_);
    while (first > first_ && across + TabWidth(first - 1) < limit) across += TabWidth(--first);
    first_ = first;
  }
  UpdateScrollers();
  update();
}

int TabStrip::TabWidth(int index) const {
  int& measured = widths_[static_cast<std::size_t>(index)];
  if (measured == 0) measured = fontMetrics().horizontalAdvance(captions_.at(index)) + 2 * kPadding;
  return measured;
}

int64_t TabStrip::Span(int from, int to, int64_t enough) const {
  int64_t sum = 0;
  for (int i = from; i < to && sum <= enough; ++i) sum += TabWidth(i);
  return sum;
}

int TabStrip::Limit() const {
  return right_->isVisible() ? width() - 2 * kTabHeight : width();
}

int TabStrip::LastShown() const {
  if (first_ >= Count()) return -1;
  const int limit = Limit();
  int last = first_;
  for (int64_t x = 2 + TabWidth(first_); last + 1 < Count() && x < limit; x += TabWidth(++last)) {
  }
  return last;
}

QRect TabStrip::TabRect(int index) const {
  if (index < first_ || index >= Count()) return {};
  // Far tabs stay far without overflowing.
  const int64_t left = 2 + Span(first_, index, std::numeric_limits<int>::max() / 2);
  return QRect(static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max() / 2)), 0,
               TabWidth(index), kTabHeight);
}

int TabStrip::TabAt(const QPoint& at) const {
  if (at.x() >= Limit() || at.x() < 2 || at.y() < 0 || at.y() >= kTabHeight) return -1;
  int64_t x = 2;
  for (int i = first_; i < Count(); ++i) {
    x += TabWidth(i);
    if (at.x() < x) return i;
  }
  return -1;
}

QSize TabStrip::sizeHint() const {
  // As wide as the tabs, but no wider than a wide screen: the hint needs no
  // more tabs measured than can show.
  constexpr int kWidest = 8192;
  return {static_cast<int>(std::min<int64_t>(Span(0, Count(), kWidest) + 4, kWidest)), kTabHeight + 7};
}

QSize TabStrip::minimumSizeHint() const {
  return {2 * kTabHeight + 4, kTabHeight};
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(0, 0, Limit(), height());

  QStyleOptionTabBarBase base;
  base.initFrom(this);
  base.shape = QTabBar::RoundedSouth;
  base.rect = QRect(0, 0, width(), 2);
  const int last = LastShown();
  // A current tab out of sight lies beyond the clip, and is not measured.
  base.tabBarRect = current_ < first_  ? QRect()
                    : current_ <= last ? TabRect(current_)
                                       : QRect(width(), 0, 1, kTabHeight);
  base.selectedTabRect = base.tabBarRect;
  style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, &painter, this);

  // The current tab last, so that it lies over its neighbours.
  const auto drawTab = [&](int i) {
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.shape = QTabBar::RoundedSouth;
    tab.rect = TabRect(i);
    tab.text = captions_.at(i);
    tab.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (i == current_) tab.state |= QStyle::State_Selected;
    if (i == hot_) tab.state |= QStyle::State_MouseOver;
    if (i == current_ && hasFocus()) tab.state |= QStyle::State_HasFocus;
    tab.position = Count() == 1       ? QStyleOptionTab::OnlyOneTab
                   : i == 0           ? QStyleOptionTab::Beginning
                   : i == Count() - 1 ? QStyleOptionTab::End
                                      : QStyleOptionTab::Middle;
    if (i == hot_ && i != current_) {
      // The highlight under the mouse, whatever the style makes of hovering.
      QColor hotColor = palette().color(QPalette::Highlight);
      hotColor.setAlpha(40);
      painter.fillRect(tab.rect.adjusted(1, 0, -1, -1), hotColor);
    }
    // The shape from the style, the caption whole and centred: a style's own
    // label would take its margins out of the tab and cut the caption.
    style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(tab.rect, Qt::AlignCenter | Qt::TextSingleLine, tab.text);
  };
  for (int i = first_; i <= last; ++i) {
    if (i != current_) drawTab(i);
  }
  if (current_ >= first_ && current_ <= last) drawTab(current_);
}

void TabStrip::UserSelect(int index) {
  if (index < 0 || index == current_) return;
  SetCurrentIndex(index);
  emit currentChanged(index);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
  // Only the left button chooses a tab; the right one leaves the current tab
  // as it is, for the context menu.
  if (event->button() == Qt::LeftButton) UserSelect(TabAt(event->position().toPoint()));
  emit pressed(event->button(), event->position().toPoint());
  event->accept();
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
  SetHot(TabAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void TabStrip::leaveEvent(QEvent* event) {
  SetHot(-1);
  QWidget::leaveEvent(event);
}

void TabStrip::SetHot(int index) {
  if (index == hot_) return;
  hot_ = index;
  update();
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
  if (Count() == 0 || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int step = event->key() == Qt::Key_Left ? -1 : 1;
  UserSelect(current_ < 0 ? 0 : std::clamp(current_ + step, 0, Count() - 1));
  event->accept();
}

void TabStrip::Scroll(int step) {
  first_ = std::clamp(first_ + step, 0, std::max(0, Count() - 1));
  UpdateScrollers();
  update();
}

void TabStrip::UpdateScrollers() {
  if (!isVisible()) return;  // brought up to date when shown, so that a hidden strip measures nothing
  const bool overflow = first_ > 0 || Span(0, Count(), width() - 4) + 4 > width();
  left_->setVisible(overflow);
  right_->setVisible(overflow);
  left_->move(width() - 2 * kTabHeight, 0);
  right_->move(width() - kTabHeight, 0);
  left_->setEnabled(first_ > 0);
  right_->setEnabled(first_ < Count() - 1);
}

void TabStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateScrollers();
}

void TabStrip::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    std::fill(widths_.begin(), widths_.end(), 0);
    UpdateScrollers();
    updateGeometry();
  }
}

void TabStrip::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateScrollers();
}

bool TabStrip::event(QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    // Which tab the menu is for; the keyboard's menu is for the current one.
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    menuTab_ = menu->reason() == QContextMenuEvent::Mouse ? TabAt(menu->pos()) : -1;
  }
  return QWidget::event(event);
}

}  // namespace ormenta
