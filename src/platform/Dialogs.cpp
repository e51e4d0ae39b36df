/*
 * Shows the program's message boxes and colour dialog. While a TestAnswers object is registered in
 * a function-local static, each call is recorded in that object's shown_ list and answered from
 * its queues instead. The title set by SetApplicationTitle is kept in another such static and
 * heads every box. Queued answers are taken front first.
 */
#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QMessageBox>
#include <QStringList>

namespace ormenta {
namespace {

QString& Title() {
  static QString title;
  return title;
}

Dialogs::TestAnswers*& Answers() {
  static Dialogs::TestAnswers* answers = nullptr;
  return answers;
}

}  // namespace

void Dialogs::SetApplicationTitle(const QString& title) {
  Title() = title;
}

QString Dialogs::ApplicationTitle() {
  return Title();
}

namespace {

void ShowBox(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
  QMessageBox box(icon, Title(), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

void Dialogs::ShowMessage(QWidget* parent, const QString& text) {
  if (TestAnswers* answers = Answers()) {
    answers->shown_.push_back({Kind::kMessage, Title(), text, {}});
    return;
  }
  ShowBox(parent, text, QMessageBox::NoIcon);
}

void Dialogs::ShowInformation(QWidget* parent, const QString& text) {
  if (TestAnswers* answers = Answers()) {
    answers->shown_.push_back({Kind::kInformation, Title(), text, {}});
    return;
  }
  ShowBox(parent, text, QMessageBox::Information);
}

bool Dialogs::AskOkCancel(QWidget* parent, const QString& text) {
  if (TestAnswers* answers = Answers()) {
    answers->shown_.push_back({Kind::kQuestion, Title(), text, {}});
    if (answers->questions_.empty()) return false;
    const bool ok = answers->questions_.front();
    answers->questions_.pop_front();
    return ok;
  }
  QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  // With Escape mapped to Cancel, only the OK button makes exec return Ok.
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

std::optional<QColor> Dialogs::ChooseColor(QWidget* parent, const QColor& initial) {
  if (TestAnswers* answers = Answers()) {
    // A colour record keeps only initial; its title and text stay empty.
    answers->shown_.push_back({Kind::kColor, {}, {}, initial});
    if (answers->colors_.empty()) return std::nullopt;
    std::optional<QColor> color = answers->colors_.front();
    answers->colors_.pop_front();
    return color;
  }
  // QColorDialog::getColor returns an invalid colour when cancelled, and that is turned into no
  // value.
  const QColor color = QColorDialog::getColor(initial, parent);
  if (!color.isValid()) return std::nullopt;
  return color;
}

Dialogs::TestAnswers::TestAnswers() {
  // The newest TestAnswers replaces any earlier one as the object that receives calls.
  Answers() = this;
}

Dialogs::TestAnswers::~TestAnswers() {
  // The pointer is cleared only by the object still registered, so destroying an older, replaced
  // one leaves the newer in place.
  if (Answers() == this) Answers() = nullptr;
}

QStringList Dialogs::TestAnswers::Texts() const {
  QStringList texts;
  for (const Shown& s : shown_) {
    if (s.kind != Kind::kColor) texts.append(s.text);
  }
  return texts;
}

}  // namespace ormenta
