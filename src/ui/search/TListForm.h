#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>

class QFrame;
class QListView;

namespace ormenta {

struct ReaderState;
class FoundListModel;
class Navigator;
class RichPane;

// The list of the places found by the last Bible search. Choosing a line
// (click or keyboard) opens its place in the reading pane, marked red and
// underlined, and records the jump.
class TListForm : public QWidget {
  Q_OBJECT

 public:
  // r: the reading pane; mainForm: the main window, which places this one.
  TListForm(ReaderState& state, Navigator& navigator, RichPane& r, QWidget& mainForm,
            QWidget* parent = nullptr);
  ~TListForm() override;

  // Shows the window at once, then runs the search, which replaces the
  // results the list shows.
  void ShowSearch(const std::function<void()>& search);

  QFrame* Panel1 = nullptr;
  QListView* LB = nullptr;

  // The found place now marked in the pane; HighlightLength 0 when none is.
  int32_t HighlightPlace = 0;
  int32_t HighlightLength = 0;

 public slots:
  void LBClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormShow();

  ReaderState& state_;
  Navigator& navigator_;
  RichPane& r_;
  QWidget& mainForm_;
  FoundListModel* model_ = nullptr;
};

}  // namespace ormenta
