#pragma once

class QCoreApplication;

namespace ormenta {

// Qt's own Russian texts (the edit fields' menus, the colour dialog, the
// message boxes' buttons) from the translations installed with Qt. False,
// and the texts stay English, when they are not installed.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace ormenta
