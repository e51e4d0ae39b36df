/*
 * Wraps the book chart in a margin-free tool window, counts the books that have matches to build
 * the title line, and passes the chart's book choice on as its own signal. Escape closes the
 * window; any other key goes on to the base class.
 */
#include "ui/search/TChartForm.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/search/CountNoun.h"
#include "platform/Utf8.h"
#include "ui/search/BookChart.h"

namespace ormenta {

TChartForm::TChartForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("ChartForm"));
  setWindowTitle(QStringLiteral("Распределение по книгам"));
  Chart = new BookChart(this);
  Chart->setObjectName(QStringLiteral("Chart"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Chart);
  // Opens at the chart's preferred size; ShowDistribution never resizes, so later searches keep
  // whatever size the reader gave it.
  resize(Chart->sizeHint());
  // Focus given to the window goes to the chart, so its keys work without a click.
  setFocusProxy(Chart);
  connect(Chart, &BookChart::bookChosen, this, &TChartForm::bookChosen);
}

void TChartForm::ShowDistribution(const BookDistribution& d, const QString& searchText, int total) {
  // One book per nonzero entry: counts of 5, 0, 3 make 2 books.
  const auto books = std::count_if(d.counts.begin(), d.counts.end(), [](int32_t c) { return c > 0; });
  Chart->SetDistribution(d, ChartTitle(searchText, total, static_cast<int>(books)));
}

QString TChartForm::ChartTitle(const QString& searchText, int total, int books) {
  const QString quoted = QStringLiteral("«") + searchText + QStringLiteral("»: ");
  // A zero or negative total gives the quoted text with "совпадений нет" and no book count.
  if (total <= 0) return quoted + QStringLiteral("совпадений нет");
  return quoted + Q(CountWithNoun(total, "совпадение", "совпадения", "совпадений")) + QStringLiteral(" в ") +
         Q(CountWithNoun(books, "книге", "книгах", "книгах"));
}

void TChartForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ormenta
