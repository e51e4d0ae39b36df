#include "ui/parallels/ParallelList.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/ReaderState.h"
#include "core/text/EmbeddedTexts.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/Navigator.h"

namespace ormenta {
namespace {

constexpr int kItemHeight = 13;

}  // namespace

ParallelList::ParallelList(QListWidget* prl, QToolButton* paralBut, TextPane* pane, ReaderState& state,
                           Navigator& navigator)
    : Prl(prl), ParalBut(paralBut), r_(pane), state_(state), navigator_(navigator) {
  ParalBut->setCheckable(true);
  Prl->setUniformItemSizes(true);
  // Every way of pressing the button (mouse, keys, a screen reader's toggle
  // action, setChecked) switches the list through its pressed state.
  connect(ParalBut, &QToolButton::toggled, this, &ParallelList::ParalButToggled);
  // The list's click comes with every change of its selection, by mouse or keys.
  connect(Prl, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) PrlClick();
  });
}

void ParallelList::LoadParallText() {
  state_.parall = std::make_unique<ParallResource>(EmbeddedParall());
  state_.parallelIndex = ParallelIndex(state_.parall->ParallText);
}

void ParallelList::SetShown(bool on) {
  if (on != ParallelsOn) ParalButClick();
}

void ParallelList::ParalButClick() {
  ParalBut->setChecked(!ParallelsOn);
}

void ParallelList::ParalButToggled(bool on) {
  if (on == ParallelsOn) return;
  ParallelsOn = on;
  if (ParallelsOn) {
    QPalette palette = Prl->palette();
    palette.setColor(QPalette::Base, r_->palette().color(QPalette::Base));
    Prl->setPalette(palette);
    Prl->show();
  } else {
    Prl->hide();
  }
  navigator_.ShowPlace();
}

void ParallelList::FollowPlace(int book) {
  if (!ParallelsOn) return;
  state_.parallels.FindParallelsAt(state_.parallelIndex, book, state_.place.PlaceChapter,
                                   state_.place.PlaceVerse);
  ShowEntries();
}

// No entry is current after a refill, set through the view (not its selection
// model) so that the view knows: otherwise it makes the first entry current
// when it gets the focus, which would jump there unasked.
void ParallelList::ShowEntries() {
  const QSignalBlocker quiet(Prl);  // filling is no user's choice
  const std::vector<std::string>& entries = state_.parallels.Entries;
  // A key press within the same verse lists the same places: only the
  // selection goes, as a refill would take it.
  bool same = Prl->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < Prl->count(); ++i)
    same = Prl->item(i)->text() == Q(entries[static_cast<std::size_t>(i)]);
  if (same) {
    Prl->setCurrentIndex(QModelIndex());
    return;
  }
  Prl->clear();
  for (const std::string& entry : entries) {
    auto* item = new QListWidgetItem(Q(entry), Prl);
    item->setSizeHint(QSize(0, kItemHeight));
  }
  Prl->setCurrentIndex(QModelIndex());
}

void ParallelList::PrlClick() {
  GotoParallel(Prl->currentRow());
  navigator_.RecordJump();
}

void ParallelList::GotoParallel(int index) {
  const auto jump = state_.parallels.GotoParallel(index);
  if (!jump) return;
  const auto at = LocateJump(state_.text, jump->target);
  if (!at) return;
  // Only the verse line is scrolled to: the heading's scroll would never be
  // painted before the second replaces it.
  navigator_.ScrollToPlace(at->p2, at->p2);
  navigator_.SetStatusPanel(0, jump->panel0);
  navigator_.SetStatusPanel(1, jump->panel1);
  navigator_.SetStatusPanel(2, jump->panel2);
  navigator_.SetStatusPanel(3, jump->panel3);
  Prl->window()->setWindowTitle(Q(jump->caption));
}

}  // namespace ormenta
