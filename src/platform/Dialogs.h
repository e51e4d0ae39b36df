#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace ormenta {

// The program's message boxes and its colour dialog. While a
// Dialogs::TestAnswers object is alive nothing is shown: each call records
// what it would have shown and takes its answer from that object's queue.
class Dialogs {
 public:
  // The title of every message box: the application title.
  static void SetApplicationTitle(const QString& title);
  static QString ApplicationTitle();

  // A plain message box with an OK button.
  static void ShowMessage(QWidget* parent, const QString& text);
  // The same with the information icon.
  static void ShowInformation(QWidget* parent, const QString& text);
  // A question with the confirmation icon and the buttons OK and Cancel;
  // true for OK, false for Cancel or a closed box.
  static bool AskOkCancel(QWidget* parent, const QString& text);
  // The colour dialog opened at `initial`; nothing when cancelled.
  static std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial);

  enum class Kind { kMessage, kQuestion, kColor, kInformation };
  struct Shown {
    Kind kind;
    QString title;   // message boxes only
    QString text;    // message boxes only
    QColor initial;  // colour dialog only
  };

  // The test seam. Answers are taken in order; a call with its queue empty
  // gets the answer of a closed box (Cancel, no colour).
  class TestAnswers {
   public:
    TestAnswers();
    ~TestAnswers();
    TestAnswers(const TestAnswers&) = delete;
    TestAnswers& operator=(const TestAnswers&) = delete;

    void QueueOk() { questions_.push_back(true); }
    void QueueCancel() { questions_.push_back(false); }
    void QueueColor(const QColor& color) { colors_.emplace_back(color); }
    void QueueColorCancel() { colors_.emplace_back(std::nullopt); }

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message boxes and questions, in order.
    QStringList Texts() const;
    void Clear() { shown_.clear(); }

   private:
    friend class Dialogs;
    std::deque<bool> questions_;
    std::deque<std::optional<QColor>> colors_;
    std::vector<Shown> shown_;
  };
};

}  // namespace ormenta
