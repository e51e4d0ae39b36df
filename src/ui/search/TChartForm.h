#pragma once
#include <QString>
#include <QWidget>

#include "core/search/BookDistribution.h"

namespace ormenta {

class BookChart;

// The window "Распределение по книгам": where the matches of the last Bible
// search lie, book by book. A tool window of the list window; choosing a bar
// asks the list to open that book's first match.
class TChartForm : public QWidget {
  Q_OBJECT

 public:
  // parent: the list window, above which this one stays.
  explicit TChartForm(QWidget* parent);

  // Shows a search's distribution; the window keeps its place and size.
  void ShowDistribution(const BookDistribution& d, const QString& searchText, int total);
  // The chart's title line: «свет»: 270 совпадений в 45 книгах.
  static QString ChartTitle(const QString& searchText, int total, int books);

  BookChart* Chart = nullptr;

 signals:
  void bookChosen(int book);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ormenta
