/*
 * Holds the reader's options in memory between reading and writing the options file. Load reads
 * the file and sizes the splitter from it. AttachCommentary and AdoptMapWindow give windows their
 * stored geometry and make this object their event filter. From then on, the filter copies each
 * visible watched window's new geometry into the options, and Save writes them together with the
 * tree's current width. Load has to come before the two attach calls, or no stored geometry is
 * applied.
 */
#include "ui/settings/ReaderChoices.h"

#include <QEvent>
#include <QSplitter>
#include <QWidget>
#include <utility>

namespace ormenta {

ReaderChoices::ReaderChoices(QSplitter* splitter, OptionsFile file, QObject* parent)
    : QObject(parent), splitter_(splitter), file_(std::move(file)) {}

void ReaderChoices::Load() {
  options_ = file_.Load();
  if (options_.treeWidth) {
    QList<int> sizes = splitter_->sizes();
    const int whole = sizes.value(0) + sizes.value(1);
    // The pane gets what is left of the two current widths, and never less than 1. For example,
    // sizes 200 and 600 with a stored width of 250 become 250 and 550.
    splitter_->setSizes({*options_.treeWidth, std::max(1, whole - *options_.treeWidth)});
  }
}

void ReaderChoices::Save() {
  options_.treeWidth = splitter_->sizes().value(0);
  file_.Save(options_);
}

void ReaderChoices::AttachCommentary(QWidget* tolkovForm) {
  commentary_ = tolkovForm;
  if (tolkovForm == nullptr) return;
  if (const auto& g = options_.commentary) {
    tolkovForm->move(g->x, g->y);
    tolkovForm->resize(g->width, g->height);
  }
  tolkovForm->installEventFilter(this);
}

void ReaderChoices::AdoptMapWindow(QWidget* owner, std::string_view mapName) {
  if (owner == nullptr) return;
  for (std::size_t i = 0; i < kMapNames.size(); ++i) {
    // Only the matching name is handled, and only while its slot follows no window yet, so a map
    // window takes its size from the file just once.
    if (kMapNames[i] != mapName || !maps_[i].isNull()) continue;
    const QString name = QString::fromLatin1(mapName.data(), static_cast<qsizetype>(mapName.size()));
    auto* window = owner->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    // A missing child, or one that is not a top-level window, ends the search and leaves the slot
    // empty, so a later call can try again.
    if (window == nullptr || !window->isWindow()) return;
    maps_[i] = window;
    if (const auto& size = options_.maps[i]) window->resize(size->width, size->height);
    window->installEventFilter(this);
  }
}

bool ReaderChoices::eventFilter(QObject* watched, QEvent* event) {
  const bool changed = event->type() == QEvent::Resize || event->type() == QEvent::Move;
  if (changed) {
    auto* window = qobject_cast<QWidget*>(watched);
    // What the window manager does to a hidden window is not the reader's choice.
    if (window != nullptr && window->isVisible()) {
      if (window == commentary_) {
        options_.commentary = WindowGeometry{window->x(), window->y(), window->width(), window->height()};
      }
      for (std::size_t i = 0; i < maps_.size(); ++i) {
        if (window == maps_[i]) options_.maps[i] = WindowSize{window->width(), window->height()};
      }
    }
  }
  // The filter only watches; every event still goes on to its window.
  return QObject::eventFilter(watched, event);
}

}  // namespace ormenta
