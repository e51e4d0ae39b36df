/*
 * Starts the reader: creates the application, shows the splash, builds the main window and its
 * four tool windows, hands those to it, runs the start callback and then the event loop.
 */
#include "app/Reader.h"

#include <QApplication>
#include <memory>

#include "app/TMainForm.h"
#include "app/TSplashScreen.h"
#include "materials/TTolkovForm.h"
#include "navigation/TGotoForm.h"
#include "search/TFindForm.h"
#include "search/TListForm.h"

namespace ormenta {

int RunReader(int argc, char** argv, const std::function<void(TMainForm&)>& started) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ormenta"));
  QApplication::setDesktopFileName(QStringLiteral("ormenta"));

  // The splash window covers the creation of the main window.
  auto* splash = new TSplashScreen;
  splash->show();
  splash->repaint();
  // The splash is painted now, before the main window's construction blocks the event loop.
  QApplication::processEvents();

  // The main window takes the splash and hides and deletes it from its own timer.
  auto mainForm = std::make_unique<TMainForm>(splash);
  mainForm->showMaximized();
  auto findForm = std::make_unique<TFindForm>();
  auto listForm = std::make_unique<TListForm>();
  // The go-to window jumps the main window through a raw pointer; declared after mainForm, it is
  // destroyed before it.
  auto gotoForm = std::make_unique<TGotoForm>([form = mainForm.get()](const JumpTarget& t) { form->JumpToPlace(t); });
  auto tolkovForm = std::make_unique<TTolkovForm>();
  mainForm->AttachWindows(findForm.get(), listForm.get(), gotoForm.get(), tolkovForm.get());
  if (started) started(*mainForm);
  return QApplication::exec();
}

}  // namespace ormenta
