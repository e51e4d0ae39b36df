// The platform adapters without an X server: the dialog seam, real message
// boxes answered through the widgets, the keymap parser, and the X11
// features standing aside.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/GlobalHotKeys.h"
#include "platform/KeyboardLayout.h"

using namespace ormenta;

namespace {

const QString kTitle = QStringLiteral("Ормента 1.4");

// Runs `answer` on the modal window as soon as it is up.
void WhenModalShown(std::function<void(QWidget*)> answer) {
  // The timer has no parent and is deleted through deleteLater once it has answered; it polls
  // every 10 ms because the dialog call blocks the caller, so the timeout fires inside the
  // dialog's own event loop, and if no modal ever appears it keeps polling.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    // The timer stops before the answer runs, so an answer that closes the box, and so lets
    // another modal open later, is never handled twice by this timer.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      answer(modal);
    }
  });
  timer->start();
}

// Gives null when the modal is not a QMessageBox or has no such button; callers click the result
// directly.
QAbstractButton* BoxButton(QWidget* modal, QMessageBox::StandardButton which) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  return box != nullptr ? box->button(which) : nullptr;
}

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  // Set once before every test, so each shown or recorded title can be compared with kTitle.
  void initTestCase() { Dialogs::SetApplicationTitle(kTitle); }

  // While a TestAnswers object lives, the Dialogs calls are answered from its queue and recorded
  // instead of opening windows. Trace: OK and Cancel are queued; the first question takes OK and
  // gives true, the message takes nothing, the second question takes Cancel, the third finds the
  // queue empty; four texts are recorded.
  void seamAnswersQuestionsInOrderAndRecordsTheTexts() {
    Dialogs::TestAnswers answers;
    answers.QueueOk();
    answers.QueueCancel();
    const QString notFound = QStringLiteral("Текст \"агнец\" не найден. Продолжить диалог?");
    const QString noHelp = QStringLiteral("Не удается обнаружить файл помощи Ormenta.hlp");
    QVERIFY(Dialogs::AskOkCancel(nullptr, notFound));
    Dialogs::ShowMessage(nullptr, noHelp);  // takes no answer from the queue
    QVERIFY(!Dialogs::AskOkCancel(nullptr, notFound));
    QVERIFY(!Dialogs::AskOkCancel(nullptr, notFound));  // queue empty: as if the box were closed
    QCOMPARE(answers.Texts(), (QStringList{notFound, noHelp, notFound, notFound}));
    for (const Dialogs::Shown& shown : answers.shown()) QCOMPARE(shown.title, kTitle);
    QCOMPARE(answers.shown()[1].kind, Dialogs::Kind::kMessage);
    QCOMPARE(answers.shown()[2].kind, Dialogs::Kind::kQuestion);
    // No real window was created by any of these calls.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    // Clear empties the record, so the next call is again at index 0.
    answers.Clear();
    Dialogs::ShowInformation(nullptr, noHelp);  // nor does the information box
    QVERIFY(!Dialogs::AskOkCancel(nullptr, notFound));
    QCOMPARE(answers.shown()[0].kind, Dialogs::Kind::kInformation);
    QCOMPARE(answers.shown()[0].title, kTitle);
    QCOMPARE(answers.Texts(), (QStringList{noHelp, notFound}));
  }

  // A queued colour is returned as is; a queued cancel and an empty queue both give nullopt. Each
  // call records its initial colour but no text, three records in all.
  void seamAnswersTheColourDialog() {
    Dialogs::TestAnswers answers;
    answers.QueueColor(QColor(10, 20, 30));
    answers.QueueColorCancel();
    QCOMPARE(Dialogs::ChooseColor(nullptr, Qt::black), std::optional<QColor>(QColor(10, 20, 30)));
    QCOMPARE(Dialogs::ChooseColor(nullptr, QColor(10, 20, 30)), std::nullopt);
    QCOMPARE(Dialogs::ChooseColor(nullptr, Qt::white), std::nullopt);
    QCOMPARE(answers.shown().size(), 3u);
    QCOMPARE(answers.shown()[0].initial, QColor(Qt::black));
    QCOMPARE(answers.shown()[1].initial, QColor(10, 20, 30));
    QVERIFY(answers.Texts().isEmpty());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  // The inner TestAnswers is destroyed at its closing brace; the next ShowMessage must then open a
  // real box, which only the timer's click can close, and shownForReal proves it did.
  void seamEndsWithItsObject() {
    { Dialogs::TestAnswers answers; }
    bool shownForReal = false;
    WhenModalShown([&](QWidget* modal) {
      shownForReal = true;
      BoxButton(modal, QMessageBox::Ok)->click();
    });
    Dialogs::ShowMessage(nullptr, QStringLiteral("x"));
    QVERIFY(shownForReal);
  }

  // The plain box and the information box: OK alone, the title, their icon.
  void realMessageBoxesHaveOkTheTitleAndTheirIcon() {
    // Both functions share one signature, so a single loop checks the plain and the information
    // box.
    const struct {
      void (*show)(QWidget*, const QString&);
      QMessageBox::Icon icon;
    } cases[] = {{&Dialogs::ShowMessage, QMessageBox::NoIcon},
                 {&Dialogs::ShowInformation, QMessageBox::Information}};
    for (const auto& c : cases) {
      QString title, text;
      int buttons = 0;
      // Starts at Warning and zero buttons, values neither case expects, so a lambda that never
      // ran fails the comparisons instead of passing by chance.
      QMessageBox::Icon icon = QMessageBox::Warning;
      WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // Everything is read before the click closes the box.
        title = box->windowTitle(), text = box->text(), icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
      });
      c.show(nullptr, QStringLiteral("Невозможно загрузить Zamrel.dll"));
      QCOMPARE(title, kTitle);
      QCOMPARE(text, QStringLiteral("Невозможно загрузить Zamrel.dll"));
      QCOMPARE(icon, c.icon);
      QCOMPARE(buttons, 1);
    }
  }

  // Escape closes the box without pressing OK, so it counts like Cancel and gives false.
  void realQuestionAnswersOkCancelAndEscape() {
    struct Case {
      const char* what;
      std::function<void(QWidget*)> answer;
      bool ok;
    } cases[] = {
        {"OK", [](QWidget* m) { BoxButton(m, QMessageBox::Ok)->click(); }, true},
        {"Cancel", [](QWidget* m) { BoxButton(m, QMessageBox::Cancel)->click(); }, false},
        {"Escape closes the box", [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
      // NoIcon differs from the expected Question, so an unanswered run is caught.
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QString title;
      WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        icon = box->icon(), title = box->windowTitle();
        c.answer(modal);
      });
      QCOMPARE(Dialogs::AskOkCancel(nullptr, QStringLiteral("?")), c.ok);
      QCOMPARE(icon, QMessageBox::Question);
      QCOMPARE(title, kTitle);
    }
  }

  // Accepting after setCurrentColor returns that colour; rejecting returns nullopt.
  void realColourDialogOpensAtTheInitialColour() {
    QColor opened;
    WhenModalShown([&](QWidget* modal) {
      auto* dialog = qobject_cast<QColorDialog*>(modal);
      QVERIFY(dialog);
      opened = dialog->currentColor();
      dialog->setCurrentColor(QColor(1, 2, 3));
      dialog->accept();
    });
    QCOMPARE(Dialogs::ChooseColor(nullptr, QColor(200, 100, 50)), std::optional<QColor>(QColor(1, 2, 3)));
    QCOMPARE(opened, QColor(200, 100, 50));
    WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(Dialogs::ChooseColor(nullptr, Qt::black), std::nullopt);
  }

  // The symbols string lists parts joined by '+'; ':N' is read as a one-based group and returned
  // zero-based, so ':2' gives 1, a part with no index gives 0 and '|ru:4' gives 3. A name inside
  // parentheses, a longer name, index 9 and an empty string all give none.
  void groupOfTheRussianLayout_data() {
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<int>("group");  // -1: none
    QTest::newRow("second") << QStringLiteral("pc+us+ru:2+inet(evdev)") << 1;
    QTest::newRow("first, no index") << QStringLiteral("pc+ru+us:2+inet(evdev)") << 0;
    QTest::newRow("third with variant") << QStringLiteral("pc+us+de:2+ru(phonetic):3+inet(evdev)") << 2;
    QTest::newRow("augmenting part") << QStringLiteral("pc+us|ru:4+inet(evdev)") << 3;
    QTest::newRow("none") << QStringLiteral("pc+us+inet(evdev)+group(alt_shift_toggle)") << -1;
    QTest::newRow("only a variant named ru") << QStringLiteral("pc+us(ru)+inet(evdev)") << -1;
    QTest::newRow("a longer name") << QStringLiteral("pc+rus+us:2") << -1;
    QTest::newRow("bad index") << QStringLiteral("pc+us+ru:9") << -1;
    QTest::newRow("empty") << QString() << -1;
  }
  void groupOfTheRussianLayout() {
    QFETCH(QString, symbols);
    QFETCH(int, group);
    const std::string text = symbols.toStdString();
    // value_or(-1) turns "no group" into the -1 used by the data column.
    QCOMPARE(KeyboardLayout::GroupOfLayout(text, "ru").value_or(-1), group);
  }

  void withoutX11NothingIsGrabbedOrSwitched() {
    // The test runs on the offscreen platform, where these adapters have no X server to talk to.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!KeyboardLayout::ActivateRussian());
    QCOMPARE(KeyboardLayout::LockedGroup(), std::nullopt);
    GlobalHotKeys hotKeys;
    QVERIFY(!hotKeys.IsAvailable());
    QVERIFY(!hotKeys.Register(Qt::Key_F, Qt::ControlModifier));
    // Unregistering what was never registered must simply return.
    hotKeys.Unregister(Qt::Key_F, Qt::ControlModifier);
  }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
