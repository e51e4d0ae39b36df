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
  const bool measured = Measured();
  captions_.append(caption);
  if (measured) offsets_.push_back(offsets_.back() + TabWidth(Count() - 1));
  UpdateScrollers();
  updateGeometry();
  update();
  return Count() - 1;
}

void TabStrip::SetTabs(const QStringList& captions) {
  captions_ = captions;
  offsets_.clear();  // measured when the strip is shown: it starts hidden
  current_ = hot_ = menuTab_ = -1;
  first_ = 0;
  UpdateScrollers();
  updateGeometry();
  update();
}

void TabStrip::RemoveTab(int index) {
  if (index < 0 || index >= Count()) return;
  if (Measured()) {
    const int64_t gone = offsets_[index + 1] - offsets_[index];
    offsets_.erase(offsets_.begin() + index + 1);
    for (auto i = static_cast<std::size_t>(index) + 1; i < offsets_.size(); ++i) offsets_[i] -= gone;
  }
  captions_.removeAt(index);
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
  // is the leftmost one that leaves the whole current tab left of the limit.
  if (current_ >= 0 && current_ < first_) first_ = current_;
  if (current_ > first_) {
    const std::vector<int64_t>& x = Offsets();
    // The current tab's right edge, 2 + x[current + 1] - x[first] - 1, must lie below the limit.
    const int64_t least = x[current_ + 1] + 1 - Limit();
    const auto fits = std::upper_bound(x.begin() + first_, x.begin() + current_, least);
    first_ = static_cast<int>(fits - x.begin());
  }
  UpdateScrollers();
  update();
}

const std::vector<int64_t>& TabStrip::Offsets() const {
  if (!Measured()) {
    const QFontMetrics metrics = fontMetrics();
    offsets_.assign(1, 0);
    offsets_.reserve(static_cast<std::size_t>(Count()) + 1);
    for (const QString& caption : captions_) {
      offsets_.push_back(offsets_.back() + metrics.horizontalAdvance(caption) + 2 * kPadding);
    }
  }
  return offsets_;
}

int TabStrip::TabWidth(int index) const {
  if (Measured()) return static_cast<int>(offsets_[index + 1] - offsets_[index]);
  return fontMetrics().horizontalAdvance(captions_.at(index)) + 2 * kPadding;
}

int64_t TabStrip::TabsWidth() const {
  return Offsets().back();
}

int TabStrip::Limit() const {
  return right_->isVisible() ? width() - 2 * kTabHeight : width();
}

int TabStrip::LastShown() const {
  if (first_ >= Count()) return -1;
  const std::vector<int64_t>& x = Offsets();
  // Tab i starts at 2 + x[i] - x[first]; the last one that starts left of the limit.
  const auto after = std::lower_bound(x.begin() + first_, x.end() - 1, x[first_] + Limit() - 2);
  return std::max(first_, static_cast<int>(after - x.begin()) - 1);
}

QRect TabStrip::TabRect(int index) const {
  if (index < first_ || index >= Count()) return {};
  const std::vector<int64_t>& x = Offsets();
  // Far tabs stay far without overflowing.
  const int64_t left = std::min<int64_t>(2 + x[index] - x[first_], std::numeric_limits<int>::max() / 2);
  return QRect(static_cast<int>(left), 0, TabWidth(index), kTabHeight);
}

int TabStrip::TabAt(const QPoint& at) const {
  if (at.x() >= Limit() || at.x() < 2 || at.y() < 0 || at.y() >= kTabHeight) return -1;
  const std::vector<int64_t>& x = Offsets();
  const int64_t along = x[first_] + at.x() - 2;
  const int index = static_cast<int>(std::upper_bound(x.begin() + first_, x.end(), along) - x.begin()) - 1;
  return index < Count() ? index : -1;
}

QSize TabStrip::sizeHint() const {
  return {static_cast<int>(std::min<int64_t>(TabsWidth() + 4, QWIDGETSIZE_MAX)), kTabHeight + 7};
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
  const int last = LastShown();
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
    offsets_.clear();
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
