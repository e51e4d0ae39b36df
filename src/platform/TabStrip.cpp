#include "platform/TabStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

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
  UpdateScrollers();
  updateGeometry();
  update();
  return Count() - 1;
}

void TabStrip::RemoveTab(int index) {
  if (index < 0 || index >= Count()) return;
  captions_.removeAt(index);
  current_ = -1;
  hot_ = -1;
  first_ = std::clamp(first_, 0, std::max(0, Count() - 1));
  UpdateScrollers();
  updateGeometry();
  update();
}

void TabStrip::Clear() {
  captions_.clear();
  current_ = hot_ = -1;
  first_ = 0;
  UpdateScrollers();
  update();
}

void TabStrip::SetCurrentIndex(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  // A current tab scrolled out of sight comes into it.
  if (current_ >= 0 && current_ < first_) first_ = current_;
  while (current_ > first_ &&
         TabRect(current_).right() >= width() - (right_->isVisible() ? 2 * kTabHeight : 0)) {
    ++first_;
  }
  UpdateScrollers();
  update();
}

int TabStrip::TabWidth(int index) const {
  return fontMetrics().horizontalAdvance(captions_.at(index)) + 2 * kPadding;
}

int TabStrip::TabsWidth() const {
  int sum = 0;
  for (int i = 0; i < Count(); ++i) sum += TabWidth(i);
  return sum;
}

QRect TabStrip::TabRect(int index) const {
  if (index < first_ || index >= Count()) return {};
  int x = 2;
  for (int i = first_; i < index; ++i) x += TabWidth(i);
  return QRect(x, 0, TabWidth(index), kTabHeight);
}

int TabStrip::TabAt(const QPoint& at) const {
  const int limit = right_->isVisible() ? width() - 2 * kTabHeight : width();
  if (at.x() >= limit) return -1;
  for (int i = first_; i < Count(); ++i) {
    if (TabRect(i).contains(at)) return i;
  }
  return -1;
}

QSize TabStrip::sizeHint() const {
  return {TabsWidth() + 4, kTabHeight + 7};
}

QSize TabStrip::minimumSizeHint() const {
  return {2 * kTabHeight + 4, kTabHeight};
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int limit = right_->isVisible() ? width() - 2 * kTabHeight : width();
  painter.setClipRect(0, 0, limit, height());

  QStyleOptionTabBarBase base;
  base.initFrom(this);
  base.shape = QTabBar::RoundedSouth;
  base.rect = QRect(0, 0, width(), 2);
  base.tabBarRect = current_ >= 0 ? TabRect(current_) : QRect();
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
  for (int i = first_; i < Count(); ++i) {
    if (i != current_) drawTab(i);
  }
  if (current_ >= first_) drawTab(current_);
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
  const bool overflow = TabsWidth() + 4 > width() || first_ > 0;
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
    UpdateScrollers();
    updateGeometry();
  }
}

}  // namespace ormenta
