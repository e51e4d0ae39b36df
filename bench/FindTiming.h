#pragma once
// From pressing "Найти" to the list window shown, filled and painted: the
// median over a number of runs, each starting with the list hidden.
#include <QCoreApplication>
#include <QListView>

#include "MedianTime.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

namespace ormenta::bench {

inline double B1ClickToListShownMillis(int runs, TFindForm& find, TListForm& list) {
  return MedianMillis(
      runs, [&] { list.hide(), QCoreApplication::processEvents(); },
      [&] {
        find.B1Click();
        list.ui.LB->viewport()->repaint();
      });
}

}  // namespace ormenta::bench
