// The chart "Распределение по книгам": its bars against the distribution,
// tooltips, clicks and keys, the title line, the window, and the counts of a
// real search against its list lines. Pictures go to the build's artifacts.
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

#include "core/search/BibleSearch.h"
#include "core/search/BookDistribution.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "platform/Utf8.h"
#include "ui/search/BookChart.h"
#include "ui/search/TChartForm.h"

using namespace ormenta;

namespace {

// A distribution with the given counts (book, count), built as the core builds one.
BookDistribution Counts(std::initializer_list<std::pair<int, int>> books) {
  // Every firstLine starts at -1, so books left out of the list read as having no first line. Only
  // the listed books get a count and a first line.
  BookDistribution d;
  d.firstLine.fill(-1);
  // line is the index of the next list line, as if the list held the books' lines in argument
  // order. For Sample, Genesis starts at 0, Tobit at 7, Psalms at 8, John at 48 and Revelation at
  // 60, for 63 lines in all.
  int line = 0;
  for (const auto& [book, count] : books) {
    // Book numbers are 1-based and the arrays are 0-based, hence book - 1.
    d.counts[static_cast<std::size_t>(book - 1)] = count;
    d.firstLine[static_cast<std::size_t>(book - 1)] = line;
    line += count;
    // largest is the highest single count. For Sample it ends at 40, from Psalms.
    d.largest = std::max(d.largest, count);
  }
  return d;
}

// Genesis 7, Tobit (non-canonical) 1, Psalms 40, John 12, Revelation 3.
BookDistribution Sample() {
  // Books 2 and 40 keep a count of zero, and the click and tooltip rows use them as books without
  // matches.
  return Counts({{1, 7}, {18, 1}, {22, 40}, {54, 12}, {77, 3}});
}

QString Artifact(const char* name) {
  // CHART_ARTIFACTS must be a string-literal macro, because it is joined to "/" at compile time.
  // mkpath also creates any missing parent folders.
  QDir().mkpath(QStringLiteral(CHART_ARTIFACTS));
  return QStringLiteral(CHART_ARTIFACTS "/") + QLatin1String(name);
}

QImage Render(QWidget& w) {
  // The widget is painted into an off-screen ARGB32 image, so pixelColor reads back exactly what
  // was drawn.
  QImage image(w.size(), QImage::Format_ARGB32);
  w.render(&image);
  return image;
}

// Pixels in r that differ from colour.
int PixelsNotOf(const QImage& image, const QRect& r, QColor colour) {
  // QRect's right() and bottom() are inclusive, so both loops run up to and including them.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) != colour;
  }
  return n;
}

}  // namespace

class BookChartTest : public QObject {
  Q_OBJECT

 private slots:
  void tooltipNamesTheBookUnderThePoint_data();
  void tooltipNamesTheBookUnderThePoint();
  void pointsOutsideTheBarsNameNoBook();
  void clickChoosesBookWithMatches_data();
  void clickChoosesBookWithMatches();
  void keysStepOverBooksWithoutMatches();
  void barHeightsFollowTheCounts();
  void barsScaleWithTheWidth();
  void realSearchCountsEqualItsListLines();
  void emptyDistributionSaysNoMatches();
  void titleLine_data();
  void titleLine();
  void windowKeepsItsPlaceAndPassesTheChoice();
  void darkPalettePicture();
};

// Each row gives a book, whether the point sits on the label below the column, and the tooltip
// expected there: the book's title, a colon and its count. A book with no matches still gets a
// tooltip, with 0.
void BookChartTest::tooltipNamesTheBookUnderThePoint_data() {
  QTest::addColumn<int>("book");
  QTest::addColumn<bool>("onLabel");
  QTest::addColumn<QString>("expected");
  QTest::newRow("bar of John") << 54 << false << QStringLiteral("Евангелие от Иоанна: 12");
  QTest::newRow("label of John") << 54 << true << QStringLiteral("Евангелие от Иоанна: 12");
  QTest::newRow("tallest bar") << 22 << false << QStringLiteral("Псалтырь: 40");
  QTest::newRow("non-canonical, one match") << 18 << false << QStringLiteral("Книга Товита *: 1");
  QTest::newRow("first book") << 1 << false << QStringLiteral("Бытие: 7");
  QTest::newRow("last book") << 77 << false << QStringLiteral("Откровение Иоанна Богослова (Апокалипсис): 3");
  QTest::newRow("no matches") << 40 << false << QStringLiteral("Книга пророка Михея: 0");
}

void BookChartTest::tooltipNamesTheBookUnderThePoint() {
  QFETCH(int, book);
  QFETCH(bool, onLabel);
  QFETCH(QString, expected);
  BookChart chart;
  chart.resize(980, 420);
  chart.SetDistribution(Sample(), QStringLiteral("title"));
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  // BarRect is the filled part and may be empty. ColumnRect is the book's whole vertical strip,
  // including its label.
  const QRect bar = chart.BarRect(book);
  const QRect column = chart.ColumnRect(book);
  // Over the bar's middle, just above an empty one, or on the label.
  const QPoint at = onLabel ? QPoint(column.center().x(), column.bottom() - 2)
                            : QPoint(bar.center().x(), bar.isEmpty() ? bar.top() - 3 : bar.center().y());
  // BookAt is checked before the tooltip, so a wrong hit shows up apart from wrong tooltip text.
  QCOMPARE(chart.BookAt(at), book);
  // Sending the help event directly skips the hover delay, and QToolTip::text() reads the text the
  // chart just showed.
  QHelpEvent help(QEvent::ToolTip, at, chart.mapToGlobal(at));
  QApplication::sendEvent(&chart, &help);
  QCOMPARE(QToolTip::text(), expected);
  // The tooltip is hidden so the next data row starts without one.
  QToolTip::hideText();
}

void BookChartTest::pointsOutsideTheBarsNameNoBook() {
  BookChart chart;
  chart.resize(980, 420);
  // The chart is never shown here; its geometry follows from the resize alone.
  chart.SetDistribution(Sample(), QStringLiteral("title"));
  const QRect first = chart.ColumnRect(1);
  const QRect last = chart.ColumnRect(kBookCount);
  const QPoint outside[] = {
      {first.left() - 2, first.center().y()},  // the scale's numbers
      {last.right() + 3, last.center().y()},   // right of the last bar
      {first.center().x(), first.top() - 5},   // the title and the legend
      {first.center().x(), chart.height() - 1},
  };
  // BookAt returns 0 where no column lies.
  for (const QPoint& p : outside) QCOMPARE(chart.BookAt(p), 0);
  // Neighbouring columns meet without a gap and without overlapping.
  for (int book = 1; book < kBookCount; ++book) {
    // Rect edges are inclusive, so a column's right() + 1 must equal the next column's left() for
    // the columns to tile exactly.
    QCOMPARE(chart.ColumnRect(book).right() + 1, chart.ColumnRect(book + 1).left());
    // Both edge pixels are checked, so each boundary pixel belongs to one book and only that one.
    QCOMPARE(chart.BookAt(chart.ColumnRect(book).topRight()), book);
    QCOMPARE(chart.BookAt(chart.ColumnRect(book + 1).topLeft()), book + 1);
  }
}

void BookChartTest::clickChoosesBookWithMatches_data() {
  QTest::addColumn<int>("book");
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("chosen");  // 0: no signal
  QTest::newRow("John") << 54 << int(Qt::LeftButton) << 54;
  QTest::newRow("one match, non-canonical") << 18 << int(Qt::LeftButton) << 18;
  QTest::newRow("Revelation") << 77 << int(Qt::LeftButton) << 77;
  QTest::newRow("no matches") << 2 << int(Qt::LeftButton) << 0;
  QTest::newRow("right button") << 54 << int(Qt::RightButton) << 0;
}

void BookChartTest::clickChoosesBookWithMatches() {
  QFETCH(int, book);
  QFETCH(int, button);
  QFETCH(int, chosen);
  BookChart chart;
  chart.resize(980, 420);
  chart.SetDistribution(Sample(), QStringLiteral("title"));
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  QSignalSpy spy(&chart, &BookChart::bookChosen);
  // The click lands on the column centre, not the bar's, so a book with an empty bar is hit too.
  // Book 2 has no matches and emits nothing; the right button emits nothing either.
  QTest::mouseClick(&chart, Qt::MouseButton(button), {}, chart.ColumnRect(book).center());
  if (chosen == 0) {
    QCOMPARE(spy.count(), 0);
  } else {
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), chosen);
  }
}

void BookChartTest::keysStepOverBooksWithoutMatches() {
  BookChart chart;
  chart.resize(980, 420);
  chart.SetDistribution(Sample(), QStringLiteral("title"));
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  QSignalSpy spy(&chart, &BookChart::bookChosen);
  // With no current book yet, Return has nothing to choose.
  QTest::keyClick(&chart, Qt::Key_Return);  // nothing current yet
  QCOMPARE(spy.count(), 0);
  const struct {
    Qt::Key key;
    int current;
  } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 18}, {Qt::Key_Right, 22},
               {Qt::Key_Left, 18}, {Qt::Key_End, 77},   {Qt::Key_Right, 77},
               {Qt::Key_Left, 54}, {Qt::Key_Home, 1},   {Qt::Key_Left, 1}};
  for (const auto& s : steps) {
    QTest::keyClick(&chart, s.key);
    QCOMPARE(chart.CurrentBook(), s.current);
  }
  // From book 1, Right makes Tobit (18) current and Return emits it.
  QTest::keyClick(&chart, Qt::Key_Right);
  QTest::keyClick(&chart, Qt::Key_Return);
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 18);
}

void BookChartTest::barHeightsFollowTheCounts() {
  BookChart chart;
  chart.resize(980, 420);
  // The largest count, 40, is at book 5. Book 60 has 39 and must still come out a pixel shorter.
  const BookDistribution d = Counts({{1, 7}, {5, 40}, {18, 1}, {22, 23}, {54, 12}, {60, 39}, {77, 3}});
  chart.SetDistribution(d, QStringLiteral("title"));
  const QRect tallest = chart.BarRect(5);
  // More than 100 pixels keeps the two-pixel tolerance small against the heights.
  QVERIFY(tallest.height() > 100);
  // Every non-empty bar must stand on the tallest bar's bottom edge.
  const int baseLine = tallest.bottom();
  for (int book = 1; book <= kBookCount; ++book) {
    const int count = d.counts[static_cast<std::size_t>(book - 1)];
    const QRect bar = chart.BarRect(book);
    // A bar is empty exactly when its book's count is zero.
    QVERIFY2(bar.isEmpty() == (count == 0), qPrintable(QString::number(book)));
    if (count == 0) continue;
    QCOMPARE(bar.bottom(), baseLine);
    QVERIFY(bar.height() <= tallest.height());
    // In proportion to the largest count, to a pixel or two (one match stays visible).
    const double expected = static_cast<double>(count) / d.largest * tallest.height();
    QVERIFY2(std::abs(bar.height() - expected) <= 2.0, qPrintable(QString::number(book)));
    QVERIFY(chart.ColumnRect(book).contains(bar));
  }
  QVERIFY(chart.BarRect(60).height() < tallest.height());
  // The scale's top line stands for a round count at or above the largest.
  QVERIFY(chart.ScaleTop() >= d.largest);
  // With a largest count of 40, the scale top must lie between 40 and 79.
  QVERIFY(chart.ScaleTop() < 2 * d.largest);
}

void BookChartTest::barsScaleWithTheWidth() {
  BookChart chart;
  chart.SetDistribution(Sample(), QStringLiteral("title"));
  // At the minimum size hint, bars must still be at least 5 pixels wide.
  chart.resize(chart.minimumSizeHint());
  const QRect narrow = chart.BarRect(54);
  QVERIFY(narrow.width() >= 5);
  chart.resize(1600, 420);
  const QRect wide = chart.BarRect(54);
  QVERIFY(wide.width() > 2 * narrow.width());
  QVERIFY(chart.ColumnRect(kBookCount).right() < chart.width());
  // The last column ends within 20 pixels of the right edge, so the columns stretch over the
  // widget's width.
  QVERIFY(chart.ColumnRect(kBookCount).right() > chart.width() - 20);
}

void BookChartTest::realSearchCountsEqualItsListLines() {
  const BibleText& text = testing::RealText();
  BibleSearch s;
  s.Find(text, FindRequest{"свет", false, -1, -1});
  // More than 100 matches spread counts over many books.
  QVERIFY(s.Result().Count() > 100);
  const BookDistribution d = DistributeByBook(s.Result());

  // Each list line begins with its book's abbreviation and a blank.
  std::array<int, kBookCount> perBook{};
  // The counts and first lines are recounted from the list lines' text, independently of
  // DistributeByBook.
  std::array<int, kBookCount> firstLine{};
  firstLine.fill(-1);
  for (int32_t i = 0; i < s.Result().Count(); ++i) {
    const std::string line = s.Result().Line(i);
    int book = 0;
    for (int b = 1; b <= kBookCount; ++b) {
      const std::string prefix = std::string(BookAbbrevs[static_cast<std::size_t>(b - 1)]) + ' ';
      if (line.starts_with(prefix)) {
        // A line must match exactly one abbreviation-plus-blank prefix. A second match fails on
        // that line.
        QVERIFY2(book == 0, line.c_str());
        book = b;
      }
    }
    QVERIFY2(book != 0, line.c_str());
    // The post-increment records a first line only when the book's count was still zero.
    if (perBook[static_cast<std::size_t>(book - 1)]++ == 0) firstLine[static_cast<std::size_t>(book - 1)] = i;
  }
  int largestBook = 0;
  for (int b = 1; b <= kBookCount; ++b) {
    const auto k = static_cast<std::size_t>(b - 1);
    QCOMPARE(d.counts[k], perBook[k]);
    QCOMPARE(d.firstLine[k], firstLine[k]);
    // The comparison is strict, so on a tie the lowest-numbered book stays largestBook.
    if (largestBook == 0 || perBook[k] > perBook[static_cast<std::size_t>(largestBook - 1)]) largestBook = b;
  }
  QCOMPARE(d.largest, perBook[static_cast<std::size_t>(largestBook - 1)]);

  // The chart of it: the window as the list opens it.
  QWidget list;
  // The form gets a parent widget, as the list opens it; that widget itself is never shown.
  TChartForm form(&list);
  form.resize(980, 420);
  form.ShowDistribution(d, QStringLiteral("свет"), s.Result().Count());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  BookChart& chart = *form.Chart;
  for (int b = 1; b <= kBookCount; ++b)
    QVERIFY(chart.BarRect(b).height() <= chart.BarRect(largestBook).height());
  const QPoint top = chart.BarRect(largestBook).center();
  QHelpEvent help(QEvent::ToolTip, top, chart.mapToGlobal(top));
  QApplication::sendEvent(&chart, &help);
  // The expected tooltip is the BookTitles entry for the largest book, a colon and d.largest.
  QCOMPARE(QToolTip::text(), Q(BookTitles[static_cast<std::size_t>(largestBook - 1)]) + QStringLiteral(": ") +
                                 QString::number(d.largest));
  QToolTip::hideText();
  // A picture that cannot be written fails the test.
  QVERIFY(Render(form).save(Artifact("chart.png")));
  QTest::mouseMove(&chart, chart.BarRect(54).center());
  // Over John's bar, the pointer becomes a pointing hand.
  QCOMPARE(chart.cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(Render(form).save(Artifact("chart-hover.png")));
  form.resize(form.Chart->minimumSizeHint());
  QVERIFY(Render(form).save(Artifact("chart-narrow.png")));
}

void BookChartTest::emptyDistributionSaysNoMatches() {
  QWidget list;
  TChartForm form(&list);
  form.resize(980, 420);
  BookDistribution empty;
  // As in Counts, an empty distribution needs its first lines set to -1.
  empty.firstLine.fill(-1);
  form.ShowDistribution(empty, QStringLiteral("Вифлием"), 0);
  // A zero total gives a title with no count of books.
  QCOMPARE(form.Chart->Title(), QStringLiteral("«Вифлием»: совпадений нет"));
  const QImage image = Render(form);
  QVERIFY(image.save(Artifact("chart-empty.png")));
  BookChart& chart = *form.Chart;
  for (int b = 1; b <= kBookCount; ++b) QVERIFY(chart.BarRect(b).isEmpty());
  // The message is written across the middle of the empty plot.
  const QRect middle(chart.ColumnRect(30).left(), chart.ColumnRect(30).top() + 20,
                     chart.ColumnRect(48).left() - chart.ColumnRect(30).left(),
                     chart.BarRect(30).top() - chart.ColumnRect(30).top() - 40);
  // The rectangle runs from column 30 to just before column 48, and from 20 pixels below the
  // columns' top to about 20 above the baseline. More than 50 pixels off the Base colour there
  // means text was drawn in it.
  QVERIFY(PixelsNotOf(image, middle, chart.palette().color(QPalette::Base)) > 50);
  QSignalSpy spy(&chart, &BookChart::bookChosen);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  for (const int b : {1, 40, 77}) QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.ColumnRect(b).center());
  QTest::keyClick(&chart, Qt::Key_Right);
  QTest::keyClick(&chart, Qt::Key_Return);
  // No book has matches, so neither clicks nor Right followed by Return choose anything.
  QCOMPARE(spy.count(), 0);
}

// The rows cover the Russian number forms for matches and books. Ending in 1 but not 11 takes the
// singular, as in 21. Ending in 2 to 4 but not 12 to 14 takes "совпадения", as in 102. The rest
// take "совпадений", including 12 and 112.
void BookChartTest::titleLine_data() {
  QTest::addColumn<int>("total");
  QTest::addColumn<int>("books");
  QTest::addColumn<QString>("expected");
  QTest::newRow("one") << 1 << 1 << QStringLiteral("«свет»: 1 совпадение в 1 книге");
  QTest::newRow("few") << 3 << 2 << QStringLiteral("«свет»: 3 совпадения в 2 книгах");
  QTest::newRow("many") << 5 << 5 << QStringLiteral("«свет»: 5 совпадений в 5 книгах");
  QTest::newRow("eleven to fourteen") << 12 << 11 << QStringLiteral("«свет»: 12 совпадений в 11 книгах");
  QTest::newRow("twenty-one") << 21 << 21 << QStringLiteral("«свет»: 21 совпадение в 21 книге");
  QTest::newRow("hundred and twelve") << 112 << 44 << QStringLiteral("«свет»: 112 совпадений в 44 книгах");
  QTest::newRow("hundred and two") << 102 << 33 << QStringLiteral("«свет»: 102 совпадения в 33 книгах");
  QTest::newRow("none") << 0 << 0 << QStringLiteral("«свет»: совпадений нет");
}

void BookChartTest::titleLine() {
  QFETCH(int, total);
  QFETCH(int, books);
  QFETCH(QString, expected);
  // ChartTitle is static, so it needs no widget.
  QCOMPARE(TChartForm::ChartTitle(QStringLiteral("свет"), total, books), expected);
}

void BookChartTest::windowKeepsItsPlaceAndPassesTheChoice() {
  QWidget list;
  list.show();
  TChartForm form(&list);
  QCOMPARE(form.windowTitle(), QStringLiteral("Распределение по книгам"));
  // The window is a tool window of the list.
  QVERIFY(form.windowFlags().testFlag(Qt::Tool));
  QCOMPARE(form.parentWidget(), &list);
  form.ShowDistribution(Sample(), QStringLiteral("свет"), 63);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.move(300, 200);
  form.resize(1100, 450);
  // Processing events lets the move and resize take effect before the geometry is taken.
  QCoreApplication::processEvents();
  const QRect before = form.geometry();
  // The next search: the chart follows, the window stays.
  form.ShowDistribution(Counts({{40, 2}, {41, 5}}), QStringLiteral("тьма"), 7);
  QCoreApplication::processEvents();
  QCOMPARE(form.geometry(), before);
  QCOMPARE(form.Chart->Title(), QStringLiteral("«тьма»: 7 совпадений в 2 книгах"));
  // Index 40 is book 41.
  QCOMPARE(form.Chart->Distribution().counts[40], 5);
  // The form passes on the chart's choice through its own bookChosen signal.
  QSignalSpy spy(&form, &TChartForm::bookChosen);
  QTest::mouseClick(form.Chart, Qt::LeftButton, {}, form.Chart->BarRect(41).center());
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 41);
  // Escape hides the window.
  QTest::keyClick(&form, Qt::Key_Escape);
  QVERIFY(!form.isVisible());
}

void BookChartTest::darkPalettePicture() {
  BookChart chart;
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
  dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
  dark.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xE6));
  // The palette is set before anything is drawn: a dark window and base, light text, and a blue
  // highlight.
  chart.setPalette(dark);
  chart.resize(980, 420);
  BibleSearch s;
  s.Find(testing::RealText(), FindRequest{"свет", false, -1, -1});
  chart.SetDistribution(DistributeByBook(s.Result()),
                        TChartForm::ChartTitle(QStringLiteral("свет"), s.Result().Count(), 60));
  const QImage image = Render(chart);
  QVERIFY(image.save(Artifact("chart-dark.png")));
  // The labels are written in the palette's light text colour.
  const QRect labels =
      chart.ColumnRect(54).adjusted(0, chart.BarRect(54).bottom() - chart.ColumnRect(54).top() + 3, 0, 0);
  int light = 0;
  for (int y = labels.top(); y <= labels.bottom(); ++y) {
    // On the dark base, only light text pushes a pixel's lightness above 160.
    for (int x = labels.left(); x <= labels.right(); ++x) light += image.pixelColor(x, y).lightness() > 160;
  }
  QVERIFY(light > 5);
}

// QTEST_MAIN builds a main() that runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BookChartTest)
#include "BookChartTest.moc"
