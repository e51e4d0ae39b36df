#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "core/readings/ChurchCalendar.h"
#include "core/readings/ReadingPieces.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace ormenta {

struct ReaderState;
class Navigator;

// "Чтения дня": the Apostle and the Gospel of a day, with its civil and
// church date and its name in the movable cycle. Each stretch of a reading
// is a link that moves the pane there as a typed reference does. The date
// is picked in the field or stepped a day at a time. Escape hides it.
class ReadingsWindow : public QDialog {
  Q_OBJECT

 public:
  ReadingsWindow(ReaderState& state, Navigator& navigator, QWidget* parent = nullptr);

  // Shows the window in front: today's readings, unless it is open already.
  void OpenReadings();
  // The readings of that civil date (kept within the readings years).
  void ShowDay(const CalendarDate& date);
  CalendarDate Day() const { return day_; }
  // A link: "apostle:N" or "gospel:N", the Nth stretch of the reading. True
  // when the pane moved.
  bool OpenLink(const QString& link);

  QDateEdit* DateField = nullptr;      // the day shown
  QToolButton* PreviousDay = nullptr;  // a day back
  QToolButton* NextDay = nullptr;      // a day on
  QPushButton* Today = nullptr;        // "Сегодня"
  QLabel* CivilDate = nullptr;         // "среда, 16 декабря 2026 г."
  QLabel* ChurchDate = nullptr;        // "3 декабря ст. ст."
  QLabel* DayName = nullptr;           // "Среда 29-й седмицы по Пятидесятнице"
  QLabel* Apostle = nullptr;           // the Apostle, its stretches as links
  QLabel* Gospel = nullptr;            // the Gospel, its stretches as links
  QLabel* Note = nullptr;              // what these readings are

 protected:
  // The reader's window hidden to the tray takes this one along, and brings
  // it back, as it does its other tool windows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetupUi();
  void StepDay(int days);

  ReaderState& state_;
  Navigator& navigator_;
  CalendarDate day_;
  bool hiddenWithParent_ = false;
  std::vector<ReadingPiece> apostlePieces_;
  std::vector<ReadingPiece> gospelPieces_;
};

}  // namespace ormenta
