#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/search/TListFormUi.h"

namespace ormenta {

struct ReaderState;
class FoundListModel;
class Navigator;
class TextPane;
class TChartForm;

// The list of the places found by the last Bible search. Choosing a line
// (click or keyboard) opens its place in the reading pane, marked red and
// underlined, and records the jump. A search that found nothing may offer
// words of the text close to the typed one; the list's context menu opens
// the chart of the matches per book.
class TListForm : public QWidget {
  Q_OBJECT

 public:
  // r: the reading pane; mainForm: the main window, which places this one.
  TListForm(ReaderState& state, Navigator& navigator, TextPane& r, QWidget& mainForm,
            QWidget* parent = nullptr);
  ~TListForm() override;

  // Shows the window at once, then runs the search, which replaces the
  // results the list shows.
  void ShowSearch(const std::function<void()>& search, const QString& searchText = QString());
  // After a search: for one that found nothing, "Ничего не найдено" and the
  // words to offer instead (UTF-8), if any; for another, nothing.
  void ShowSuggestions(const std::vector<std::string>& words);

  // Opens line row of the list as a click on it does.
  void OpenLine(int row);

  // The widgets, under their design names.
  TListFormUi ui;
  // The chart window; none until first opened.
  TChartForm* Chart = nullptr;

  // The found place now marked in the pane; HighlightLength 0 when none is.
  int32_t HighlightPlace = 0;
  int32_t HighlightLength = 0;

 public slots:
  void LBClick();            // a line of LB chosen: its place in the pane, marked
  void DistributionClick();  // "Распределение по книгам": the chart of matches per book
  // The list's context menu is about to show.
  void ListMenuPopup();

 signals:
  // A word offered for a search without matches was chosen.
  void suggestionChosen(const QString& word);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Which handler each widget's events go to.
  void Connect();
  void FormCreate();
  void FormShow();
  void UpdateChart();
  // As wide as the caption needs, never narrower than the layout.
  void FitCaption();
  // Moves the window's frame to at, or as near as keeps it on the screen.
  void KeepOnScreen(QPoint at);
  // Takes the red mark off the place opened last.
  void Unmark();

  ReaderState& state_;
  Navigator& navigator_;
  TextPane& r_;
  QWidget& mainForm_;
  FoundListModel* model_ = nullptr;
  QString searchText_;
  int linesOpened_ = 0;
  // Placed while the window had no frame yet.
  bool placeWhenFramed_ = false;
};

}  // namespace ormenta
