/*
 * Opens Ormenta.hlp from the current directory in the shared help window, or shows a message and
 * returns when no such regular file exists.
 */
#include "ui/desktop/ShowHelp.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "ui/desktop/HelpWindow.h"

namespace ormenta {

void ShowHelp(QWidget* mainForm) {
  const QString path = QDir::current().absoluteFilePath(QStringLiteral("Ormenta.hlp"));
  if (!QFileInfo(path).isFile()) {
    Dialogs::ShowMessage(mainForm, QStringLiteral("Не удается обнаружить файл помощи Ormenta.hlp"));
    return;
  }
  HelpWindow::Of(mainForm).Open(path);
}

}  // namespace ormenta
