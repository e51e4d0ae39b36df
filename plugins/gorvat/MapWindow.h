#pragma once
#include <QMainWindow>

#include "MapData.h"

namespace ormenta::maps {

class MapView;

// One map in a window of its own, with the data's credit in the status line.
class MapWindow : public QMainWindow {
  Q_OBJECT

 public:
  MapWindow(const MapSpec& spec, QWidget* owner);
  MapView* View() const { return view_; }

 private:
  MapView* view_;
};

}  // namespace ormenta::maps
