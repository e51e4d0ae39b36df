/*
 * Shows one day's Apostle and Gospel readings in a non-modal dialog that stays on top of the
 * reader. The constructor builds the widgets at fixed places, wires the date field, the step
 * buttons, Today and both reading labels' links, then shows the starting day. ShowDay is the only
 * place that changes the shown day: it sets day_, the date field, the step buttons' enabled
 * states, the labels and the two piece vectors together. OpenLink later looks a clicked link's
 * number up in those vectors, so the HTML and the vectors always come from the same day.
 */
#include "ui/readings/ReadingsWindow.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/readings/DayReadings.h"
#include "core/readings/ReadingsCommand.h"
#include "core/references/ParseReference.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"
#include "ui/navigation/ShowReference.h"

namespace ormenta {
namespace {

// Field-by-field conversions between the calendar code's date and Qt's, used at the boundary with
// the date field.
QDate ToQDate(const CalendarDate& date) {
  return {date.year, date.month, date.day};
}
CalendarDate FromQDate(const QDate& date) {
  return {date.year(), date.month(), date.day()};
}

// Every text in the window is a word-wrapped, top-left aligned label at a fixed rectangle; the
// object name lets the label be found by name.
QLabel* Label(QWidget* parent, const char* name, QRect place, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setFont(font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The reading with each stretch a link ("apostle:0" …), its section numbers,
// and under it the week whose reading it is when a shift moved it.
QString ReadingHtml(const DayReading& reading, const std::vector<ReadingPiece>& pieces, const char* kind) {
  // A day with no reading of this kind gets its plain text, escaped, with no links, no section
  // numbers and no shift note.
  if (reading.empty()) return Q(reading.Text()).toHtmlEscaped();
  const std::string_view text = reading.reference;
  QString html;
  // at is the byte offset just past the previous piece; pieces are taken as ordered,
  // non-overlapping [begin, end) ranges of reference, so the text between them is copied escaped
  // and only the pieces become links. For pieces [0,5) and [7,12), the result is link 0, the
  // escaped text of bytes 5 to 7, link 1, then the rest from byte 12.
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    html += Q(text.substr(at, pieces[i].begin - at)).toHtmlEscaped();
    // The href carries the kind and the piece's index, which OpenLink splits at the colon to find
    // the piece again.
    html += QStringLiteral("<a href=\"%1:%2\">%3</a>")
                .arg(QString::fromLatin1(kind))
                .arg(i)
                .arg(Q(text.substr(pieces[i].begin, pieces[i].end - pieces[i].begin)).toHtmlEscaped());
    at = pieces[i].end;
  }
  html += Q(text.substr(at)).toHtmlEscaped();
  html += QStringLiteral(" (зач. %1)").arg(Q(reading.zachala).toHtmlEscaped());
  if (!reading.shift.empty()) html += QStringLiteral("<br><small>(%1)</small>").arg(Q(reading.shift));
  return html;
}

}  // namespace

// day_ starts as today so that it holds a date before SetupUi and the first ShowDay run.
ReadingsWindow::ReadingsWindow(ReaderState& state, Navigator& navigator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      navigator_(navigator),
      day_(LocalToday()) {
  setObjectName(QStringLiteral("ReadingsWindow"));
  SetupUi();
  // Only the user's picks reach ShowDay here, because ShowDay blocks the field's signals while it
  // sets the date itself.
  connect(DateField, &QDateEdit::dateChanged, this, [this](const QDate& date) { ShowDay(FromQDate(date)); });
  connect(PreviousDay, &QToolButton::clicked, this, [this] { StepDay(-1); });
  connect(NextDay, &QToolButton::clicked, this, [this] { StepDay(1); });
  connect(Today, &QPushButton::clicked, this, [this] { ShowDay(LocalToday()); });
  connect(Apostle, &QLabel::linkActivated, this, &ReadingsWindow::OpenLink);
  connect(Gospel, &QLabel::linkActivated, this, &ReadingsWindow::OpenLink);
  // The dialog watches its parent so it can hide and reappear with it; see eventFilter.
  if (parent != nullptr) parent->installEventFilter(this);
  ShowDay(day_);
}

bool ReadingsWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events the window system sends on its own are ignored; only hides and shows the program makes
  // of the parent are followed.
  if (watched == parentWidget() && !event->spontaneous()) {
    // The flag is set only if this window was open, so a closed readings window is not brought
    // back when the parent returns.
    if (event->type() == QEvent::Hide && isVisible()) {
      hiddenWithParent_ = true;
      hide();
    } else if (event->type() == QEvent::Show && hiddenWithParent_) {
      hiddenWithParent_ = false;
      show();
    }
  }
  // The event is never consumed here; the parent still gets every hide and show.
  return QDialog::eventFilter(watched, event);
}

// Laid out at fixed places, as the program's other small windows are.
void ReadingsWindow::SetupUi() {
  setWindowTitle(QStringLiteral("Чтения дня"));
  setModal(false);
  setFont(SansPixels(13, false));
  // The size is fixed because every child below is placed at absolute coordinates inside 480 by
  // 330.
  setFixedSize(480, 330);

  DateField = new QDateEdit(this);
  DateField->setObjectName(QStringLiteral("DateField"));
  DateField->setGeometry(8, 8, 124, 28);
  DateField->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  DateField->setCalendarPopup(true);
  // The field cannot go outside the readings years, the same bounds StepDay and the step buttons
  // keep.
  DateField->setDateRange(QDate(kFirstReadingsYear, 1, 1), QDate(kLastReadingsYear, 12, 31));
  DateField->setAccessibleName(QStringLiteral("Дата"));
  DateField->setAccessibleDescription(QStringLiteral("День, чтения которого показаны"));

  // Builds the two arrow buttons alike; only the name, the icon, the x position and the caption
  // differ.
  const auto step = [this](const char* name, QStyle::StandardPixmap icon, int x, const QString& caption) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 8, 30, 28);
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
  };
  PreviousDay = step("PreviousDay", QStyle::SP_ArrowLeft, 138, QStringLiteral("Предыдущий день"));
  NextDay = step("NextDay", QStyle::SP_ArrowRight, 172, QStringLiteral("Следующий день"));
  Today = new QPushButton(QStringLiteral("Сегодня"), this);
  Today->setObjectName(QStringLiteral("Today"));
  Today->setGeometry(210, 8, 96, 28);
  // Without this, Today would become the dialog's default button whenever it had focus.
  Today->setAutoDefault(false);
  Today->setAccessibleName(QStringLiteral("Сегодня"));
  Today->setAccessibleDescription(QStringLiteral("Показать чтения сегодняшнего дня"));

  const QFont plain = SansPixels(13, false);
  QFont bold = SansPixels(15, true);
  CivilDate = Label(this, "CivilDate", QRect(8, 46, 464, 20), plain);
  ChurchDate = Label(this, "ChurchDate", QRect(8, 66, 464, 20), plain);
  DayName = Label(this, "DayName", QRect(8, 90, 464, 42), bold);

  const QFont caption = SansPixels(13, true);
  auto* apostleCaption = Label(this, "ApostleCaption", QRect(8, 138, 84, 20), caption);
  apostleCaption->setText(QStringLiteral("Апостол:"));
  Apostle = Label(this, "Apostle", QRect(96, 138, 376, 60), plain);
  auto* gospelCaption = Label(this, "GospelCaption", QRect(8, 204, 84, 20), caption);
  gospelCaption->setText(QStringLiteral("Евангелие:"));
  Gospel = Label(this, "Gospel", QRect(96, 204, 376, 78), plain);
  // Both readings are rich text whose links can be reached by mouse and by Tab, and activated with
  // Enter.
  for (QLabel* reading : {Apostle, Gospel}) {
    reading->setTextFormat(Qt::RichText);
    reading->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    reading->setFocusPolicy(Qt::StrongFocus);
    reading->setAccessibleDescription(QStringLiteral(
        "Ссылки открывают чтение в тексте Библии; Tab переходит от ссылки к ссылке, Enter открывает"));
  }
  // Each caption is tied to the reading label it names.
  apostleCaption->setBuddy(Apostle);
  gospelCaption->setBuddy(Gospel);

  QFont small = SansPixels(12, false);
  small.setItalic(true);
  Note = Label(this, "Note", QRect(8, 290, 464, 34), small);
  Note->setText(QStringLiteral("Рядовые чтения; в праздники и дни памяти святых читаются и другие."));
  Note->setAccessibleName(Note->text());
  setTabOrder(DateField, PreviousDay);
  setTabOrder(PreviousDay, NextDay);
  setTabOrder(NextDay, Today);
  setTabOrder(Today, Apostle);
  setTabOrder(Apostle, Gospel);
}

void ReadingsWindow::OpenReadings() {
  // Open already, it keeps the day the reader stepped to.
  if (!isVisible()) ShowDay(LocalToday());
  show();
  raise();
  activateWindow();
}

// Steps through day numbers, so month and year ends need no special case: 31 January plus one
// becomes 1 February. A step that leaves the readings years is ignored, for example one day on
// from 31 December of the last year.
void ReadingsWindow::StepDay(int days) {
  const int day = DayOfCivil(day_) + days;
  if (!InReadingsYears(CivilOfDay(day))) return;
  ShowDay(CivilOfDay(day));
}

void ReadingsWindow::ShowDay(const CalendarDate& date) {
  const auto readings = ReadingsOfDay(date);
  // If there are no readings for that date, nothing changes, not even day_.
  if (!readings) return;
  day_ = date;
  {
    const QSignalBlocker quiet(DateField);  // set by the program, not picked
    DateField->setDate(ToQDate(date));
  }
  // Each step button is disabled on the first or last day of the range, matching the check in
  // StepDay.
  PreviousDay->setEnabled(DayOfCivil(date) > DayOfCivil({kFirstReadingsYear, 1, 1}));
  NextDay->setEnabled(DayOfCivil(date) < DayOfCivil({kLastReadingsYear, 12, 31}));

  const QString civil = Q(WeekdayName(readings->weekday)) + QStringLiteral(", ") +
                        Q(LongDate(readings->civil)) + QStringLiteral(" г.");
  CivilDate->setText(civil);
  CivilDate->setAccessibleName(civil);
  const QString church =
      Q(DayAndMonth(readings->church)) + QStringLiteral(" ст. ст. (по церковному календарю)");
  ChurchDate->setText(church);
  ChurchDate->setAccessibleName(church);
  DayName->setText(Q(readings->name));
  DayName->setAccessibleName(Q(readings->name));

  // The pieces are kept as members because OpenLink indexes them by the number in a link long
  // after this call.
  apostlePieces_ = ReadingPieces(readings->apostle.reference);
  gospelPieces_ = ReadingPieces(readings->gospel.reference);
  Apostle->setText(ReadingHtml(readings->apostle, apostlePieces_, "apostle"));
  Gospel->setText(ReadingHtml(readings->gospel, gospelPieces_, "gospel"));
  Apostle->setAccessibleName(QStringLiteral("Апостол: ") + Q(readings->apostle.Text()));
  Gospel->setAccessibleName(QStringLiteral("Евангелие: ") + Q(readings->gospel.Text()));
}

// For "gospel:2", kind is "gospel" and index is 2, and piece 2's reference is parsed and shown. It
// returns false with no colon, a non-number, an index out of range, a reference that does not
// parse, or a failed ShowReference.
bool ReadingsWindow::OpenLink(const QString& link) {
  const qsizetype colon = link.indexOf(QLatin1Char(':'));
  if (colon < 0) return false;
  const QString kind = link.left(colon);
  bool ok = false;
  const int index = link.mid(colon + 1).toInt(&ok);
  const std::vector<ReadingPiece>& pieces =
      kind == QStringLiteral("apostle") ? apostlePieces_ : gospelPieces_;
  if (!ok || index < 0 || static_cast<std::size_t>(index) >= pieces.size()) return false;
  const ParsedReference parsed = ParseReference(pieces[static_cast<std::size_t>(index)].reference);
  if (parsed.status != ParsedReference::Status::kFound) return false;
  if (!ShowReference(state_, navigator_, parsed.reference)) return false;
  // The selection is seen, and read, in the reader's window; this one stays
  // in front for the other reading.
  if (parentWidget() != nullptr) parentWidget()->activateWindow();
  return true;
}

}  // namespace ormenta
