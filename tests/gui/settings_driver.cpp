// The program as it runs, for the GUI test of the data files: the colour
// dialog is answered from ORMENTA_TEST_COLOURS ("#rrggbb,#rrggbb"), and the
// places of the widgets the test clicks are written, in screen coordinates,
// to the file named by ORMENTA_TEST_GEOMETRY every 200 ms.
#include <QComboBox>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/TabStrip.h"
#include "platform/TextPane.h"
#include "ui/app/Reader.h"
#include "ui/app/TMainForm.h"

using namespace ormenta;

namespace {

void WriteGeometry(const TMainForm& form, const QString& path) {
  QFile file(path + QStringLiteral(".part"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  const auto put = [&](const QString& name, const QWidget* widget, QRect rect) {
    const QPoint at = widget->mapToGlobal(rect.topLeft());
    out << name << ' ' << at.x() << ' ' << at.y() << ' ' << rect.width() << ' ' << rect.height() << '\n';
  };
  put(QStringLiteral("pane"), form.ui.r->viewport(), form.ui.r->viewport()->rect());
  put(QStringLiteral("size"), form.ui.FontSize, form.ui.FontSize->rect());
  put(QStringLiteral("settings"), form.ui.ToolButton13, form.ui.ToolButton13->rect());
  put(QStringLiteral("bookmarks"), form.ui.ToolButton6, form.ui.ToolButton6->rect());
  if (form.ui.Zakl->isVisible()) {
    for (int i = 0; i < form.ui.Zakl->Count(); ++i)
      put(QStringLiteral("tab%1").arg(i), form.ui.Zakl, form.ui.Zakl->TabRect(i));
  }
  file.close();
  QFile::remove(path);
  file.rename(path);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<Dialogs::TestAnswers> answers;
  return RunReader(argc, argv, [&answers](TMainForm& form) {
    answers = std::make_unique<Dialogs::TestAnswers>();
    const QString colours = qEnvironmentVariable("ORMENTA_TEST_COLOURS");
    for (const QString& colour : colours.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      answers->QueueColor(QColor::fromString(colour));
    }
    const QString geometry = qEnvironmentVariable("ORMENTA_TEST_GEOMETRY");
    if (geometry.isEmpty()) return;
    auto* timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, &form, [&form, geometry] { WriteGeometry(form, geometry); });
    timer->start(200);
  });
}
