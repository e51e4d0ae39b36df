// The program as it runs, walked through a short session from inside for a
// display server that has no xdotool (Wayland): what it sees is written to
// the file named by ORMENTA_TEST_LOG, one "name value" line at a time, and
// a line "shot N" asks the script for a screenshot, taken while the driver
// waits. The keys go through the toolkit's own key path (QTest), as typed
// keys do; the search and the bookmark are the button's and the menu item's
// own slots. With ORMENTA_TEST_WATCH set the driver only looks: the
// platform and the status bar's note, and "find 1" once the find dialog
// shows, whoever opens it.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/TabStrip.h"
#include "platform/TextPane.h"
#include "ui/app/Reader.h"
#include "ui/app/TMainForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

void Log(const QString& name, const QString& value) {
  QFile file(qEnvironmentVariable("ORMENTA_TEST_LOG"));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  QTextStream(&file) << name << ' ' << value << '\n';
}

template <typename T>
T* Window() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<T*>(w)) return found;
  }
  return nullptr;
}

// Runs the steps one after the other, each `pause` ms after the last.
void RunSteps(QObject* owner, std::vector<std::function<void()>> steps, int pause) {
  auto* timer = new QTimer(owner);
  timer->setInterval(pause);
  auto next = std::make_shared<std::size_t>(0);
  QObject::connect(timer, &QTimer::timeout, owner, [timer, next, steps = std::move(steps)] {
    if (*next < steps.size()) steps[(*next)++]();
    if (*next == steps.size()) timer->stop();
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  return RunReader(argc, argv, [](TMainForm& form) {
    if (qEnvironmentVariableIsSet("ORMENTA_TEST_WATCH")) {
      QTimer::singleShot(3500, &form, [&form] {
        Log(QStringLiteral("platform"), QGuiApplication::platformName());
        Log(QStringLiteral("note"), form.ui.SB[3]->text());
        auto* timer = new QTimer(&form);
        QObject::connect(timer, &QTimer::timeout, &form, [timer] {
          TFindForm* find = Window<TFindForm>();
          if (find == nullptr || !find->isVisible()) return;
          Log(QStringLiteral("find"), QStringLiteral("1"));
          timer->stop();
        });
        timer->start(100);
      });
      return;
    }
    // The first step once the splash window has gone, at the third second.
    QTimer::singleShot(3500, &form, [&form] {
      RunSteps(
          &form,
          {
              [&form] {
                Log(QStringLiteral("platform"), QGuiApplication::platformName());
                Log(QStringLiteral("title"), form.windowTitle());
                Log(QStringLiteral("text"), QString::number(form.ui.r->TextLength()));
                Log(QStringLiteral("note"), form.ui.SB[3]->text());
                Log(QStringLiteral("shot"), QStringLiteral("1"));
              },
              [&form] {
                QTest::keyClick(form.ui.r, Qt::Key_F, Qt::ControlModifier);
                QCoreApplication::processEvents();
                TFindForm* find = Window<TFindForm>();
                Log(QStringLiteral("find"), QString::number(find != nullptr && find->isVisible() ? 1 : 0));
                if (find == nullptr) return;
                find->ui.E->SetText(QStringLiteral("Моисей"));
                find->ui.B1->click();
              },
              [&form] {
                TListForm* list = Window<TListForm>();
                const bool shown = list != nullptr && list->isVisible();
                Log(QStringLiteral("found"), QString::number(shown ? list->ui.LB->model()->rowCount() : 0));
                form.ui.Zakladka->trigger();
                Log(QStringLiteral("bookmarks"), QString::number(form.ui.Zakl->Count()));
                Log(QStringLiteral("shot"), QStringLiteral("2"));
              },
              [&form] {
                form.activateWindow();
                QTest::keyClick(form.ui.r, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
              },
          },
          2500);
    });
  });
}
