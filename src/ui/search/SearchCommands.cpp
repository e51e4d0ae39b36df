/*
 * Routes the main window's find action, find-word action and tool button to the find dialog.
 * Connect must run once those components exist, and every handler ends in FindClick, which shows
 * the dialog or brings it forward.
 */
#include "ui/search/SearchCommands.h"

#include <QAbstractButton>
#include <QAction>

#include "core/ReaderState.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"

namespace ormenta {

SearchCommands::SearchCommands(ReaderState& state, TFindForm& findForm, QObject* parent)
    : QObject(parent), state_(state), findForm_(findForm) {}

void SearchCommands::Connect(QAction* find, QAction* findWord, QAbstractButton* toolButton1) {
  connect(find, &QAction::triggered, this, &SearchCommands::FindClick);
  connect(findWord, &QAction::triggered, this, &SearchCommands::FindWordClick);
  connect(toolButton1, &QAbstractButton::clicked, this, &SearchCommands::ToolButton1Click);
}

void SearchCommands::FindClick() {
  findForm_.ShowDialog();
}

void SearchCommands::ToolButton1Click() {
  FindClick();
}

void SearchCommands::FindWordClick() {
  // The caret word replaces the field's text before the dialog is shown, so the field already
  // holds it when the dialog takes the focus.
  findForm_.ui.E->SetText(QString::fromStdString(state_.caret.CaretWord));
  FindClick();
}

}  // namespace ormenta
