/*
 * Floats a reference entry over the top of the reading pane. Open places and shows it, each edit
 * refills the completer with matching book names, and Enter parses the text and hands a valid
 * reference to ShowReference. A failure is written in the label under the field, which then grows
 * and is placed again; a success closes the field. One event filter watches both the pane, to keep
 * the field centred when it is resized, and the line edit, for Escape and for losing focus.
 */
#include "ui/navigation/ReferenceField.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/ReaderState.h"
#include "core/references/BookCompletion.h"
#include "core/references/ParseReference.h"
#include "platform/Utf8.h"
#include "ui/app/Navigator.h"
#include "ui/navigation/ShowReference.h"

namespace ormenta {
namespace {

// kWidth caps the field's width; kTopGap is both the distance from the pane's top and the least
// margin left at each side.
constexpr int kWidth = 340;
constexpr int kTopGap = 6;

}  // namespace

ReferenceField::ReferenceField(ReaderState& state, Navigator& navigator, QWidget& pane)
    : QFrame(&pane), state_(state), navigator_(navigator), pane_(pane) {
  setObjectName(QStringLiteral("ReferenceField"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);

  Field = new QLineEdit(this);
  Field->setObjectName(QStringLiteral("ReferenceEdit"));
  Field->setPlaceholderText(QStringLiteral("Перейти к месту: Ин 3:16, 1 Кор 13:4-7, Пс 22"));
  Field->setAccessibleName(QStringLiteral("Место в Библии"));
  Field->setAccessibleDescription(
      QStringLiteral("Книга, глава и стих, например «Ин 3:16»; Enter — перейти, Escape — закрыть"));
  Message = new QLabel(this);
  Message->setObjectName(QStringLiteral("ReferenceMessage"));
  Message->setWordWrap(true);
  QPalette warning = Message->palette();
  warning.setColor(QPalette::WindowText, QColor(0xC0, 0x10, 0x10));
  Message->setPalette(warning);
  Message->hide();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(2);
  column->addWidget(Field);
  column->addWidget(Message);

  names_ = new QStringListModel(this);
  Completer = new QCompleter(names_, this);
  // The names offered are already the ones that fit: nothing to filter again.
  Completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  Completer->setCaseSensitivity(Qt::CaseInsensitive);
  Completer->setWidget(Field);
  connect(Completer, qOverload<const QString&>(&QCompleter::activated), Field, &QLineEdit::setText);

  connect(Field, &QLineEdit::textEdited, this, &ReferenceField::Complete);
  connect(Field, &QLineEdit::returnPressed, this, &ReferenceField::Go);
  Field->installEventFilter(this);
  pane_.installEventFilter(this);
  hide();
}

void ReferenceField::Open() {
  // The clear button's picture comes from the icon theme, whose index is
  // read at the first question: not at start-up, when the field is hidden.
  Field->setClearButtonEnabled(true);
  Place();
  show();
  raise();
  Field->setFocus(Qt::ShortcutFocusReason);
  Field->selectAll();
}

void ReferenceField::Close() {
  Completer->popup()->hide();
  Message->hide();
  hide();
  pane_.setFocus();
}

void ReferenceField::Complete(const QString& typed) {
  Message->hide();
  adjustSize();
  QStringList offered;
  // The offered names come from CompleteBookName on the whole typed text. An empty list hides any
  // open popup instead of showing an empty one.
  for (const BookCompletion& name : CompleteBookName(typed.toStdString())) offered << Q(name.text);
  names_->setStringList(offered);
  if (offered.isEmpty()) {
    Completer->popup()->hide();
  } else {
    Completer->complete();
  }
}

bool ReferenceField::Go() {
  const ParsedReference parsed = ParseReference(Field->text().toStdString());
  // An empty field is neither an error nor a jump: it stays open with no message.
  if (parsed.status == ParsedReference::Status::kEmpty) return false;
  if (parsed.status == ParsedReference::Status::kError) {
    ShowMessage(Q(parsed.message));
    return false;
  }
  // A well-formed reference that the text lacks is reported here, and nothing moves.
  if (!ShowReference(state_, navigator_, parsed.reference)) {
    ShowMessage(QStringLiteral("Этого места в тексте нет"));
    return false;
  }
  Close();
  return true;
}

void ReferenceField::ShowMessage(const QString& text) {
  Message->setText(text);
  Message->show();
  adjustSize();
  Place();
  Field->setFocus();
}

void ReferenceField::Place() {
  // For a 300-pixel pane the width is min(340, 300 - 12) = 288 at x = 6. For a 1000-pixel pane it
  // is 340 at x = 330.
  const int width = std::min(kWidth, pane_.width() - 2 * kTopGap);
  resize(width, sizeHint().height());
  move((pane_.width() - width) / 2, kTopGap);
}

bool ReferenceField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &pane_ && event->type() == QEvent::Resize && isVisible()) Place();
  if (watched == Field) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Close();
      // Returning true keeps Escape from reaching the line edit itself.
      return true;
    }
    if (event->type() == QEvent::FocusOut) {
      const auto* focus = static_cast<QFocusEvent*>(event);
      // The names offered take the focus for a moment; only a real leave closes.
      if (focus->reason() != Qt::PopupFocusReason && !Completer->popup()->isVisible()) {
        // Leaving by focus hides without Close, so the focus stays where it went instead of being
        // pulled back to the pane.
        Message->hide();
        hide();
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace ormenta
