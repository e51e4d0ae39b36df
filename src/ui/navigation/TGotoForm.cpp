/*
 * A fixed-size, non-modal go-to dialog with three linked lists: book, chapter and verse. Choosing
 * a book refills the chapters and verses, and choosing a chapter refills the verses, each from the
 * book catalogue's counts. Every refill starts the lower lists at their first row. OK, or a double
 * click in any list, jumps the navigator to the chosen place and hides the dialog. Cancel and Esc
 * only hide it, and the lists keep their rows for the next showing.
 */
#include "ui/navigation/TGotoForm.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "core/text/BookCatalogue.h"
#include "platform/DeferredIcon.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"

namespace ormenta {
namespace {

QFrame* Framed(QWidget* parent, QRect place) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(place);
  return frame;
}

QListWidget* List(QWidget* parent, const char* name, QRect place) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(place);
  list->setFont(SansPixels(15, true));
  list->setUniformItemSizes(true);
  QPalette palette = list->palette();
  // The tool-tip pair: on a dark desktop its background is dark too.
  palette.setColor(QPalette::Base, ToQColor(kColorInfoBk));
  palette.setColor(QPalette::Text, ToQColor(kColorInfoText));
  list->setPalette(palette);
  return list;
}

QLabel* Heading(QWidget* parent, const QString& caption, QRect place) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(place);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setFont(SansPixels(16, true));
  return label;
}

}  // namespace

// SetupUi must run first, since Connect and FormCreate both use the widgets it creates.
TGotoForm::TGotoForm(Navigator& navigator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      navigator_(navigator) {
  setObjectName(QStringLiteral("GotoForm"));
  ui.SetupUi(*this);
  Connect();
  FormCreate();
}

void TGotoFormUi::SetupUi(QDialog& form) {
  form.setWindowTitle(QStringLiteral("Перейти к ..."));
  form.setModal(false);
  form.setFont(SansPixels(11, false));
  form.setFixedSize(355, 230);
  form.move(244, 166);

  auto* panel1 = new QFrame(&form);
  panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel1->setGeometry(form.rect());
  auto* panel2 = new QFrame(panel1);
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setGeometry(panel1->rect().adjusted(1, 1, -1, -1));
  panel2->setAutoFillBackground(true);
  QPalette light = panel2->palette();
  light.setColor(QPalette::Window, ToQColor(kColor3DLight));
  panel2->setPalette(light);

  Heading(panel2, QStringLiteral("Книга") + QString(32, QLatin1Char(' ')), QRect(6, 4, 214, 24));
  Heading(panel2, QStringLiteral("Глава"), QRect(223, 4, 56, 24));
  Heading(panel2, QStringLiteral("Стих") + QString(3, QLatin1Char(' ')), QRect(284, 4, 60, 24));
  // Each list sits inside its own sunken frame, and its rectangle is relative to that frame; only
  // the frame is placed on the panel.
  kniga = List(Framed(panel2, QRect(5, 30, 217, 160)), "kniga", QRect(1, 9, 208, 143));
  glava = List(Framed(panel2, QRect(222, 30, 61, 160)), "glava", QRect(2, 10, 52, 142));
  stih = List(Framed(panel2, QRect(283, 30, 63, 160)), "stih", QRect(2, 10, 53, 143));

  GO = new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), panel2);
  GO->setObjectName(QStringLiteral("GO"));
  GO->setGeometry(7, 195, 99, 28);
  GO->setDefault(true);
  BitBtn2 =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), panel2);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(112, 195, 96, 28);
}

// Which handler each widget's events go to.
void TGotoForm::Connect() {
  // A click resets the lists below even on the row already chosen, which
  // changes no row; the keyboard changes rows.
  connect(ui.kniga, &QListWidget::currentRowChanged, this, &TGotoForm::knigaClick);
  connect(ui.kniga, &QListWidget::itemPressed, this, &TGotoForm::knigaClick);
  connect(ui.glava, &QListWidget::currentRowChanged, this, &TGotoForm::glavaClick);
  connect(ui.glava, &QListWidget::itemPressed, this, &TGotoForm::glavaClick);
  for (QListWidget* list : {ui.kniga, ui.glava, ui.stih})
    connect(list, &QListWidget::itemDoubleClicked, this, &TGotoForm::GOClick);
  connect(ui.GO, &QPushButton::clicked, this, &TGotoForm::GOClick);
  connect(ui.BitBtn2, &QPushButton::clicked, this, &TGotoForm::BitBtn2Click);
  connect(this, &QDialog::rejected, this, &TGotoForm::BitBtn2Click);  // Esc
}

void TGotoForm::Fill(QListWidget* list, int count) {
  // Blocking the list's signals keeps clear and setCurrentRow from reaching knigaClick or
  // glavaClick, so one fill sets off no further refill.
  const QSignalBlocker quiet(list);  // filling from the program is no user's choice
  list->clear();
  // Row r holds the number r + 1. A count of 0 leaves the list empty, and setCurrentRow(0) then
  // selects nothing.
  for (int i = 1; i <= count; ++i) list->addItem(QString::number(i));
  list->setCurrentRow(0);
}

void TGotoForm::FormCreate() {
  const QSignalBlocker quiet(ui.kniga);
  // Book rows follow BookShortNames in order, so row index + 1 is the book number used with
  // ChapterCounts and VerseCount.
  for (std::string_view name : BookShortNames) {
    ui.kniga->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  ui.kniga->setCurrentRow(0);
  Fill(ui.glava, ChapterCounts[0]);
  Fill(ui.stih, VerseCount(1, 1));
}

void TGotoForm::knigaClick() {
  // currentRow is -1 when no row is current, which gives book 0 and is turned away by the guard.
  const int book = ui.kniga->currentRow() + 1;
  if (book < 1) return;
  // For example, choosing the third row gives book 3. Glava gets ChapterCounts[2] rows, and stih
  // gets the verses of chapter 1, because the chapter list restarts at row 0.
  Fill(ui.glava, ChapterCounts[book - 1]);
  Fill(ui.stih, VerseCount(book, 1));
}

void TGotoForm::glavaClick() {
  const int book = ui.kniga->currentRow() + 1;
  const int chapter = ui.glava->currentRow() + 1;
  if (book < 1 || chapter < 1) return;
  Fill(ui.stih, VerseCount(book, chapter));
}

void TGotoForm::GOClick() {
  // A list with no current row counts as its first. Rows 4, -1 and 9 give book 5, chapter 1, verse
  // 10.
  const int book = std::max(0, ui.kniga->currentRow()) + 1;
  const int chapter = std::max(0, ui.glava->currentRow()) + 1;
  const int verse = std::max(0, ui.stih->currentRow()) + 1;
  navigator_.JumpToPlace(ChapterTarget(book, chapter, verse));
  hide();
}

void TGotoForm::BitBtn2Click() {
  hide();
}

}  // namespace ormenta
