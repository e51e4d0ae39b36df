#include "ui/materials/MapLinks.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "MaterialPlugin.h"
#include "core/ReaderState.h"
#include "core/search/RunBibleSearch.h"
#include "platform/Utf8.h"
#include "ui/search/TListForm.h"

namespace ormenta {

MapLinks::MapLinks(ReaderState& state, MaterialLibrary& library, TListForm& listForm, QWidget& owner,
                   QObject* parent)
    : QObject(parent),
      state_(state),
      library_(library),
      listForm_(listForm),
      owner_(owner),
      showOnMap_(new QAction(this)) {
  showOnMap_->setObjectName(QStringLiteral("ShowOnMap"));
  showOnMap_->setVisible(false);
  connect(showOnMap_, &QAction::triggered, this, [this] {
    if (caretPlace_) OpenPlace(*caretPlace_);
  });
  host_ = std::make_unique<MapHost>(
      MapHost{ORMENTA_MAP_HOST_VERSION, sizeof(MapHost), this, &MapLinks::ListPlaceCall});
  library_.SetMapHost(host_.get());
}

// The map library keeps no pointer past this; the library outlives this.
MapLinks::~MapLinks() {
  library_.SetMapHost(nullptr);
}

void MapLinks::AddTo(QMenu* menu) {
  separator_ = menu->addSeparator();
  separator_->setVisible(false);
  menu->addAction(showOnMap_);
}

void MapLinks::PrepareMenu(const std::string& word) {
  caretPlace_.reset();
  try {
    if (!word.empty()) caretPlace_ = library_.FindMapPlace(word);
  } catch (...) {
    // A map library that fails offers nothing.
  }
  showOnMap_->setVisible(caretPlace_.has_value());
  if (separator_ != nullptr) separator_->setVisible(caretPlace_.has_value());
  if (caretPlace_) showOnMap_->setText(QStringLiteral("Показать на карте: ") + Q(caretPlace_->name));
}

void MapLinks::OpenPlace(const MapPlaceName& place) {
  try {
    library_.ShowMapPlace(place.map, place.name, reinterpret_cast<uintptr_t>(&owner_));
  } catch (...) {
    return;
  }
  emit mapShown(QString::fromStdString(place.map));
}

void MapLinks::ListPlace(const QString& name) {
  const std::string text = name.toStdString();
  // The search of the find dialog with "Все формы слова", over the whole
  // Bible, whatever the dialog's own options are now.
  const FindRequest request{text, false, -1, -1};
  const SearchOptions options = state_.searchOptions;
  state_.searchOptions.allForms = true;
  listForm_.ShowSearch(
      [&] {
        try {
          RunBibleSearch(state_, request);
        } catch (const std::exception&) {
          // The list shows what was found before the failure.
        }
      },
      name);
  state_.searchOptions = options;
  listForm_.setWindowTitle(Q(state_.found.Caption()));
  listForm_.ShowSuggestions({});
}

void MapLinks::ListPlaceCall(void* context, const char* name) {
  if (context == nullptr || name == nullptr) return;
  static_cast<MapLinks*>(context)->ListPlace(QString::fromUtf8(name));
}

}  // namespace ormenta
