#include "ui/settings/Appearance.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidget>

#include "core/ReaderState.h"
#include "core/settings/ColorValues.h"
#include "platform/Dialogs.h"
#include "platform/SystemColors.h"
#include "platform/TextPane.h"
#include "ui/app/Navigator.h"

namespace ormenta {
namespace {

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

}  // namespace

Appearance::Appearance(const AppearanceWidgets& widgets, ReaderState& state, Navigator& navigator)
    : QObject(),
      r_(widgets.r),
      t_(widgets.T),
      prl_(widgets.Prl),
      fontSize_(widgets.FontSize),
      dialogParent_(widgets.dialogParent),
      popupMenu4_(new QMenu(widgets.dialogParent)),
      state_(state),
      navigator_(navigator),
      paneColor_(kStartPaneColor) {
  // The box shows any number but takes no typing, pasting or dropping: its
  // text changes only when one of its items is chosen.
  if (QLineEdit* edit = fontSize_->lineEdit()) {
    edit->setReadOnly(true);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
  }
  // The list's own choice agrees with the text, so that a step with the
  // arrow keys goes from the size shown.
  SetSizeText(SizeNumber());
  connect(fontSize_, &QComboBox::activated, this, &Appearance::FontSizeChange);
  popupMenu4_->setObjectName(QStringLiteral("PopupMenu4"));
  QAction* n3 = popupMenu4_->addAction(QStringLiteral("Цвет фона"));
  n3->setObjectName(QStringLiteral("N3"));
  QAction* n10 = popupMenu4_->addAction(QStringLiteral("Цвет шрифта"));
  n10->setObjectName(QStringLiteral("N10"));
  connect(n3, &QAction::triggered, this, &Appearance::N3Click);
  connect(n10, &QAction::triggered, this, &Appearance::N10Click);
}

void Appearance::SetPaneColor(uint32_t value) {
  paneColor_ = value;
  const QColor color = ToQColor(value);
  r_->SetBackgroundColor(color);
  SetRole(t_, QPalette::Base, color);
  SetRole(prl_, QPalette::Base, color);
}

void Appearance::SetListTextColor(uint32_t value) {
  const QColor color = ToQColor(value);
  SetRole(prl_, QPalette::Text, color);
  SetRole(t_, QPalette::Text, color);
}

void Appearance::SetPaneTextColor(uint32_t value) {
  r_->SetTextColor(ToQColor(value));
}

int Appearance::SizeNumber() const {
  return fontSize_->currentText().toInt();
}

void Appearance::SetSizeText(int size) {
  const QString text = QString::number(size);
  const int item = fontSize_->findText(text);
  if (item >= 0) fontSize_->setCurrentIndex(item);
  fontSize_->setEditText(text);  // also a size the list does not hold
}

void Appearance::KeepingPlace(const std::function<void()>& change) {
  const int32_t anchor = r_->AnchorPosition();
  const int32_t caret = r_->CaretPosition();
  const int32_t top = r_->TopLineStart();
  change();
  // The pane's own size settles before the top line is placed again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  navigator_.ScrollToPlace(top, top);
  r_->KeepSelection(anchor, caret);
}

void Appearance::FontSizeChange() {
  // The caret is not sent back to the start of the text: the caption, the
  // tree and the status bar keep naming the place the reader is at.
  KeepingPlace([this] {
    r_->hide();
    navigator_.SetStatusPanel(3, "Идет форматирование текста");
    QCoreApplication::processEvents();  // the hidden pane and the notice are painted first
    if (const int points = SizeNumber(); points > 0) r_->SetFontPointSize(points);
    r_->show();
  });
  r_->viewport()->update();
  navigator_.SetStatusPanel(3, std::string());
  emit sizeChanged(SizeNumber());
}

void Appearance::N3Click() {
  const std::optional<QColor> color = Dialogs::ChooseColor(dialogParent_, DialogColor(r_->BackgroundColor()));
  if (!color) return;
  dialogColor_ = *color;
  const uint32_t value = FromQColor(*color);
  paneColor_ = value;
  r_->SetBackgroundColor(*color);
  SetRole(prl_, QPalette::Base, *color);
  SetRole(t_, QPalette::Base, *color);
}

void Appearance::N10Click() {
  r_->setFocus();
  const std::optional<QColor> color = Dialogs::ChooseColor(dialogParent_, DialogColor(r_->TextColor()));
  if (!color) return;
  dialogColor_ = *color;
  t_->setFocus();
  // A new colour for the whole text takes the search mark off too; the
  // reader stays where he was.
  KeepingPlace([this, &color] {
    r_->UnmarkAll();
    r_->SetTextColor(*color);
  });
  SetRole(t_, QPalette::Text, *color);
  SetRole(prl_, QPalette::Text, *color);
  state_.settings.TextColor = FromQColor(*color);
}

}  // namespace ormenta
