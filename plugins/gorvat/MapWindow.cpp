/*
 * Builds the separate window for one map: a MapView made from the spec's layers fills the centre,
 * and a stretching status-line label carries the data credit and key help, with fuller credit in
 * its tooltip. The spec supplies the window's object name and title. Escape hides the window
 * rather than closing it.
 */
#include "MapWindow.h"

#include <QLabel>
#include <QShortcut>
#include <QStatusBar>

#include "MapView.h"

namespace ormenta::maps {

// Qt::Window keeps it a top-level window even though it has an owner widget, which still deletes
// it with itself.
MapWindow::MapWindow(const MapSpec& spec, QWidget* owner) : QMainWindow(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(spec.name));
  setWindowTitle(spec.title);
  view_ = new MapView(BuildLayers(spec), this);
  setCentralWidget(view_);
  auto* credit = new QLabel(QStringLiteral("Места: OpenBible.info (CC BY 4.0); основа: Natural Earth. "
                                           "Колесо, +/− — масштаб; стрелки — сдвиг; Home — начальный вид; "
                                           "щелчок, Enter — стихи места"),
                            this);
  credit->setToolTip(QStringLiteral(
      "Bible places: Bible Geocoding Data from OpenBible.info (www.openbible.info/geo), licensed under "
      "Creative Commons Attribution (CC BY 4.0). Verse references converted to the Russian Synodal numbering "
      "and Russian names added for this program.\nMade with Natural Earth (public domain)."));
  statusBar()->addWidget(credit, 1);
  resize(1000, 700);
  // Focus goes to the map so its keys work without a first click.
  view_->setFocus();
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);  // as the reader's tool windows
}

}  // namespace ormenta::maps
