#include "ui/app/Reader.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <initializer_list>
#include <memory>

#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "ui/app/AccessibleNames.h"
#include "ui/app/TMainForm.h"
#include "ui/app/TSplashScreen.h"
#include "ui/app/WindowText.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/TGotoForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

namespace ormenta {

int RunReader(int argc, char** argv, const std::function<void(TMainForm&)>& started,
              const std::function<void()>& themed) {
  QApplication app(argc, argv);
  // The program ends only through the main window's close (a help window
  // closed while the main one is in the tray must not end it unsaved).
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("ormenta"));
  QApplication::setDesktopFileName(QStringLiteral("ormenta"));
  // The installed icon, where the desktop's theme has it.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ormenta")));
  Dialogs::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
  AccessibleNames::Install(app);
  if (themed) themed();

  // The splash window covers the creation of the main window.
  auto* splash = new TSplashScreen;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  ReaderState state;
  auto mainForm = std::make_unique<TMainForm>(state, splash);
  mainForm->showMaximized();
  auto findForm = std::make_unique<TFindForm>(state, *mainForm);
  auto listForm = std::make_unique<TListForm>(state, *mainForm, *mainForm->ui.r, *mainForm);
  auto gotoForm = std::make_unique<TGotoForm>(*mainForm);
  auto tolkovForm = std::make_unique<TTolkovForm>();
  findForm->AttachWindows(listForm.get(), tolkovForm.get());
  mainForm->AttachWindows(findForm.get(), listForm.get(), gotoForm.get(), tolkovForm.get());
  for (QWidget* window : std::initializer_list<QWidget*>{mainForm.get(), findForm.get(), listForm.get(),
                                                         gotoForm.get(), tolkovForm.get()}) {
    AccessibleNames::Apply(*window);
  }
  // Whatever else ends the program saves first: a signal, the desktop
  // session's end, a quit from anywhere.
  TerminationSignals termination;
  QObject::connect(&termination, &TerminationSignals::received, mainForm.get(), &TMainForm::CloseFromOutside);
  QObject::connect(
      &app, &QGuiApplication::commitDataRequest, mainForm.get(),
      [form = mainForm.get()](QSessionManager& session) { form->CommitData(session.allowsInteraction()); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, mainForm.get(), &TMainForm::CloseFromOutside);
  if (started) started(*mainForm);
  return QApplication::exec();
}

}  // namespace ormenta
