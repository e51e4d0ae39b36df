/*
 * Builds the find dialog and decides what its Найти button does: a Bible search shown in the list
 * window, or a search in the commentary pane's text, chosen by B1ClickCommand from the typed text
 * and which windows are shown. The book range panel sits under the upper panel, and the dialog's
 * fixed height grows or shrinks as it folds out or in. The list and commentary windows arrive
 * later through AttachWindows; until the list window is attached, Find does nothing. Two
 * context-menu options write straight into the shared reader state's search options.
 */
#include "ui/search/TFindForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/ReaderState.h"
#include "core/search/CommentarySearch.h"
#include "core/search/RunBibleSearch.h"
#include "core/search/SearchCommand.h"
#include "core/text/BookCatalogue.h"
#include "platform/CommentaryPane.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/KeyboardLayout.h"
#include "platform/SystemColors.h"
#include "platform/Utf8.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

namespace ormenta {
namespace {

constexpr int kFoldedHeight = 110;  // whole window, frame included
constexpr int kClientHeight = 83;   // client area with the panel folded away
// Height of the folded-out range panel; added to kFoldedHeight it gives the 148-pixel window.
constexpr int kP2Height = 38;

// One colour for label, button and edit text in the widget's palette, so whichever kind of caption
// the widget draws takes it.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

}  // namespace

// Order matters: SetupUi creates the widgets that Connect wires and that FormCreate fills with
// book abbreviations.
TFindForm::TFindForm(ReaderState& state, QWidget& mainForm, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      mainForm_(mainForm) {
  setObjectName(QStringLiteral("FindForm"));
  // Non-modal: the other windows keep taking input while the dialog stays on top.
  setModal(false);
  ui.SetupUi(*this);
  Connect();
  FormCreate();
}

TFindForm::~TFindForm() = default;

void TFindFormUi::SetupUi(QDialog& form) {
  form.setWindowTitle(QStringLiteral("Поиск"));
  form.setFont(SansPixels(11, true));
  SetTextColour(&form, LayoutTextColor(Qt::blue));
  form.setFixedSize(338, kClientHeight);  // a tool window's fixed border
  form.move(252, 363);

  const QFont controls = SansPixels(12, true);
  const QColor windowText = ToQColor(kColorWindowText);

  P1 = new QWidget(&form);
  P1->setObjectName(QStringLiteral("P1"));
  E = new TGBEdit(P1);
  E->setObjectName(QStringLiteral("E"));
  E->setTitle(QStringLiteral("Искать текст"));
  E->setFont(controls);
  SetTextColour(E, windowText);
  E->setGeometry(4, -1, 253, 42);
  B1 = new QPushButton(QStringLiteral("Найти"), P1);
  B1->setObjectName(QStringLiteral("B1"));
  B1->setGeometry(259, 4, 75, 22);
  // Enter in the field triggers B1, the default button; B2 is kept from becoming the default when
  // it takes the focus.
  B1->setDefault(true);
  B2 = new QPushButton(QStringLiteral("Отмена"), P1);
  B2->setObjectName(QStringLiteral("B2"));
  B2->setGeometry(259, 26, 75, 22);
  B2->setAutoDefault(false);
  for (QPushButton* b : {B1, B2}) {
    b->setFont(controls);
    SetTextColour(b, LayoutTextColor(Qt::black));
  }
  CB1 = new QCheckBox(QStringLiteral("С учётом регистра"), P1);
  CB1->setObjectName(QStringLiteral("CB1"));
  CB1->setFont(controls);
  // 137 pixels, or as wide as its caption needs in the desktop's font.
  CB1->setGeometry(8, 48, std::max(137, CB1->sizeHint().width()), 17);
  SetTextColour(CB1, windowText);
  B3 = new QToolButton(P1);
  B3->setObjectName(QStringLiteral("B3"));
  B3->setText(QStringLiteral(">>"));
  // Placed 9 pixels right of the check box's right edge, so it moves along when the caption widens
  // the box.
  B3->setGeometry(CB1->geometry().right() + 9, 48, 57, 16);
  B3->setAutoRaise(true);  // flat
  B3->setCheckable(true);  // stays down after one click, comes up after the next
  // Reachable by Tab (after the others), so the book range opens from the keyboard.
  B3->setFocusPolicy(Qt::TabFocus);

  P2 = new QWidget(&form);
  P2->setObjectName(QStringLiteral("P2"));
  P2->setFixedHeight(kP2Height);
  GB = new QGroupBox(QStringLiteral("Интервал поиска"), P2);
  GB->setObjectName(QStringLiteral("GB"));
  GB->setFont(controls);
  SetTextColour(GB, LayoutTextColor(Qt::black));
  auto* gbFill = new QVBoxLayout(P2);
  gbFill->setContentsMargins(0, 0, 0, 0);
  gbFill->addWidget(GB);
  Ot_ = new QComboBox(GB);
  Ot_->setObjectName(QStringLiteral("Ot_"));
  Ot_->setGeometry(41, 12, 88, 21);
  Ot_->setToolTip(QStringLiteral("От"));
  Do_ = new QComboBox(GB);
  Do_->setObjectName(QStringLiteral("Do_"));
  Do_->setGeometry(184, 12, 89, 21);
  Do_->setToolTip(QStringLiteral("До"));
  // The range starts folded; B3's toggled handler shows P2 and GB again.
  P2->hide();
  GB->hide();

  // P1 takes all spare height; P2 adds only its fixed 38 pixels, and only while shown.
  auto* column = new QVBoxLayout(&form);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(P1, 1);
  column->addWidget(P2);

  // Tab order: CB1, E, B1, B2.
  form.setTabOrder(CB1, E);
  form.setTabOrder(E, B1);
  form.setTabOrder(B1, B2);
  form.setTabOrder(B2, B3);

  // Two more ways to search the Bible, offered in the field's own menu so
  // that the dialog keeps its layout.
  AllForms = new QAction(QStringLiteral("Все формы слова"), &form);
  AllForms->setObjectName(QStringLiteral("AllForms"));
  YoAsE = new QAction(QStringLiteral("Не различать е и ё"), &form);
  YoAsE->setObjectName(QStringLiteral("YoAsE"));
  // Both start unchecked; Connect copies their states into the reader state whenever either
  // toggles.
  for (QAction* option : {AllForms, YoAsE}) option->setCheckable(true);
}

// Which handler each widget's events go to.
void TFindForm::Connect() {
  connect(ui.B1, &QPushButton::clicked, this, &TFindForm::B1Click);
  connect(ui.B2, &QPushButton::clicked, this, &TFindForm::B2Click);
  // Pressed however (mouse, keys, a screen reader's toggle action), the
  // range folds out or in with the button's state.
  connect(ui.B3, &QToolButton::toggled, this, &TFindForm::B3Click);
  // Moving over the field's frame or caption puts the focus in the field.
  connect(ui.E, &TGBEdit::mouseMoved, this, &TFindForm::EMouseMove);

  for (QAction* option : {ui.AllForms, ui.YoAsE}) {
    connect(option, &QAction::toggled, this, [this] {
      // Either toggle rewrites both flags, so the state matches both actions whichever one
      // changed.
      state_.searchOptions.allForms = ui.AllForms->isChecked();
      state_.searchOptions.yoAsE = ui.YoAsE->isChecked();
    });
  }
  // The field's menu is built by hand so the two options can follow the standard edit items.
  ui.E->Edit()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui.E->Edit(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = ui.E->Edit()->createStandardContextMenu();
    // A fresh menu for each request, deleted once closed; the two actions stay, as they belong to
    // the dialog.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(ui.AllForms);
    menu->addAction(ui.YoAsE);
    menu->popup(ui.E->Edit()->mapToGlobal(at));
  });
}

void TFindForm::FormCreate() {
  Content(QStringLiteral("Ot_"));
  // Names match without regard to case, so "do_" finds the Do_ list.
  Content(QStringLiteral("do_"));
}

void TFindForm::Content(const QString& name) {
  // Only the first list with a matching name is filled; each call appends all 77 abbreviations
  // again.
  for (QComboBox* list : findChildren<QComboBox*>()) {
    if (list->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
    for (std::string_view abbrev : BookAbbrevs) list->addItem(Q(abbrev));
    list->setCurrentIndex(-1);  // nothing chosen
    return;
  }
}

void TFindForm::AttachWindows(TListForm* listForm, TTolkovForm* tolkovForm) {
  listForm_ = listForm;
  tolkovForm_ = tolkovForm;
  // Either window may be null; only the ones given are connected, and each call adds its own
  // connections.
  if (tolkovForm_ != nullptr) {
    connect(tolkovForm_, &TTolkovForm::findTextRequested, this, &TFindForm::ShowDialog);
  }
  if (listForm_ != nullptr) {
    // A suggested word replaces the field's text and runs the Bible search directly, without
    // B1ClickCommand choosing.
    connect(listForm_, &TListForm::suggestionChosen, this, [this](const QString& word) {
      ui.E->SetText(word);
      Find();
    });
  }
}

void TFindForm::ShowDialog() {
  // show does nothing to a visible window, so raise and activateWindow bring an open dialog
  // forward.
  show();
  raise();
  activateWindow();
}

void TFindForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only showings made by the program run FormShow; one coming from the window system leaves the
  // field, caption and check box as they are.
  if (!event->spontaneous()) FormShow();
}

void TFindForm::FormShow() {
  // Each showing switches to the Russian layout, resets the button caption that FindPril changes
  // to kFindNextCaption, and puts the caret in the field.
  KeyboardLayout::ActivateRussian();
  ui.B1->setText(Q(kFindCaption));
  activateWindow();
  ui.E->SetFocus();
  // With the main window shown, the case box is checked and locked while the commentary window is
  // visible, otherwise unchecked and unlocked.
  if (mainForm_.isVisible()) {
    const bool commentary = tolkovForm_ != nullptr && tolkovForm_->isVisible();
    ui.CB1->setChecked(commentary);
    ui.CB1->setEnabled(!commentary);
  }
}

// The layout's heights count a 27-pixel frame around the client area; the
// window manager's own frame varies, so the client area keeps the layout's size.
int TFindForm::WindowHeight() const {
  // Folded: a client height of 83 gives 83 + 110 - 83 = 110.
  return height() + kFoldedHeight - kClientHeight;
}

void TFindForm::SetWindowHeight(int windowHeight) {
  // The inverse: a wanted 148 sets a client height of 148 - 27 = 121, keeping the current width.
  setFixedSize(width(), windowHeight - (kFoldedHeight - kClientHeight));
}

void TFindForm::B3Click() {
  if (ui.B3->isChecked()) {
    ui.P2->show();
    ui.GB->show();
    // P2's fixed 38 pixels plus 110 ask for 148.
    SetWindowHeight(ui.P2->height() + kFoldedHeight);
    ui.B3->setText(QStringLiteral("<<"));
  } else {
    ui.P2->hide();
    ui.GB->hide();
    SetWindowHeight(kFoldedHeight);
    ui.B3->setText(QStringLiteral(">>"));
  }
}

void TFindForm::EMouseMove() {
  ui.E->SetFocus();
}

void TFindForm::B2Click() {
  close();
}

void TFindForm::B1Click() {
  // Qt's toStdString gives UTF-8.
  const std::string text = ui.E->Text().toStdString();
  // A minimised commentary window counts as not shown here, whereas FormShow looks only at
  // visibility.
  const bool commentaryShown =
      tolkovForm_ != nullptr && tolkovForm_->isVisible() && !tolkovForm_->isMinimized();
  // kNone leaves everything as it is; the other two cases choose the Bible or the commentary
  // search.
  switch (B1ClickCommand(text, mainForm_.isVisible(), commentaryShown)) {
    case SearchCommand::kNone:
      return;
    case SearchCommand::kBibleSearch:
      Find();
      return;
    case SearchCommand::kCommentarySearch:
      FindPril();
      return;
  }
}

void TFindForm::Find() {
  // Without the list window there is nowhere to show results, so nothing runs.
  if (listForm_ == nullptr) return;
  const std::string text = ui.E->Text().toStdString();
  // A range list's index is -1 while nothing is chosen in it, as Content leaves it.
  const FindRequest request{text, ui.CB1->isChecked(), ui.Ot_->currentIndex(), ui.Do_->currentIndex()};
  bool failed = false;
  // ShowSearch wraps the search in the model's reset, so the lambda must not let an exception
  // escape: the reset would never be closed and the view would be left mid-reset.
  listForm_->ShowSearch(
      [&] {
        try {
          RunBibleSearch(state_, request);
        } catch (const std::exception&) {
          failed = true;
        }
      },
      ui.E->Text());
  // A thrown search and one marked incomplete both tell the reader; the list caption and
  // suggestions are still updated afterwards.
  if (failed || state_.found.Incomplete()) Dialogs::ShowInformation(this, Q(kSearchIncompleteMessage));
  listForm_->setWindowTitle(Q(state_.found.Caption()));
  std::vector<std::string> suggestions;
  // Suggestions are looked up only after a search that ran and found nothing; otherwise an empty
  // vector is passed.
  if (!failed && state_.found.Count() == 0) {
    try {
      suggestions = SuggestionsFor(state_, text, request.matchCase);
    } catch (const std::exception&) {
      // Without the word index there is simply nothing to offer.
    }
  }
  listForm_->ShowSuggestions(suggestions);
}

void TFindForm::FindPril() {
  // Searches the pane's plain text in UTF-16 code units, with the current selection passed as a
  // start and a length.
  CommentaryPane* pane = tolkovForm_->ui.TolR;
  const QString searchText = ui.E->Text();
  const QTextCursor selection = pane->textCursor();
  const auto found =
      ormenta::FindPril(pane->toPlainText().toStdU16String(), searchText.toStdU16String(),
                        selection.selectionStart(), selection.selectionEnd() - selection.selectionStart());
  if (!found) {
    // A false answer from the question closes the dialog; otherwise it stays open and the pane is
    // left as it was.
    if (!Dialogs::AskOkCancel(this, Q(FindPrilQuestion(searchText.toStdString())))) close();
    return;
  }
  // The selection length is the search text's UTF-16 length, matching the units of the offset
  // found; the caption stays kFindNextCaption until FormShow resets it.
  pane->SelectAndShow(*found, static_cast<int>(searchText.size()));
  ui.B1->setText(Q(kFindNextCaption));
}

}  // namespace ormenta
