#pragma once
#include <QWidget>

namespace ormenta {

// Borderless, on top, shown while the main window is being created.
class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* parent = nullptr);
};

}  // namespace ormenta
