#include "ui/app/Reader.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/FirstPaint.h"
#include "platform/QtTranslations.h"
#include "platform/TerminationSignals.h"
#include "platform/TextPane.h"
#include "ui/app/AccessibleNames.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/app/TSplashScreen.h"
#include "ui/app/WindowText.h"

namespace ormenta {

int RunReader(int argc, char** argv, const std::function<void(TMainForm&)>& started,
              const std::function<void()>& themed) {
  QApplication app(argc, argv);
  // The program ends only through the main window's close (a help window
  // closed while the main one is in the tray must not end it unsaved).
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("ormenta"));
  QApplication::setDesktopFileName(QStringLiteral("ormenta"));
  InstallQtTranslations(app);
  Dialogs::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
  AccessibleNames::Install(app);
  if (themed) themed();

  // The splash window covers the creation of the main window.
  auto* splash = new TSplashScreen;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  ReaderState state;
  ReaderWindows windows(state, splash, [](TMainForm& mainForm) { mainForm.showMaximized(); });
  TMainForm* mainForm = &windows.Main();
  // Whatever else ends the program saves first: a signal, the desktop
  // session's end, a quit from anywhere.
  TerminationSignals termination;
  QObject::connect(&termination, &TerminationSignals::received, mainForm, &TMainForm::CloseFromOutside);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, mainForm, [mainForm](QSessionManager& session) {
    mainForm->CommitData(session.allowsInteraction());
  });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, mainForm, &TMainForm::CloseFromOutside);
  // The program's own icon, as installed for the desktop (not looked up in
  // the icon themes), once the text is on the screen: reading the pictures
  // is no part of the wait.
  AfterFirstPaint(*mainForm->ui.r->viewport(), [] {
    QIcon icon;
    for (const int size : {32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icons/%1/ormenta.png").arg(size));
    QApplication::setWindowIcon(icon);
  });
  if (started) started(*mainForm);
  return QApplication::exec();
}

}  // namespace ormenta
