#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/materials/MaterialLibrary.h"

class QAction;
class QMenu;
class QWidget;

namespace ormenta {

struct ReaderState;
class TListForm;

// The maps and the text, linked both ways. A place chosen on a map lists the
// verses that name it in the found-words list, by the find dialog's search
// for every form of the word; the pane's menu offers, at its end, the map of
// the place that the word at the caret names.
class MapLinks : public QObject {
  Q_OBJECT

 public:
  // owner: the window that owns the maps, as for a map opened from the tree;
  // library must outlive this.
  MapLinks(ReaderState& state, MaterialLibrary& library, TListForm& listForm, QWidget& owner,
           QObject* parent = nullptr);
  ~MapLinks() override;

  // Appends "Показать на карте: …", after a separator, to the pane's menu.
  void AddTo(QMenu* menu);
  // The menu is about to show: the item is there when word (UTF-8, as it
  // stands in the text; empty for no word) names a place of a map.
  void PrepareMenu(const std::string& word);
  QAction* ShowOnMap() const { return showOnMap_; }

  // Lists the verses that name a place (its name, as the text spells it).
  void ListPlace(const QString& name);
  // Opens the map of a place centred on it, marked.
  void OpenPlace(const MapPlaceName& place);

 signals:
  // A map window was shown: "one", "two" or "three".
  void mapShown(const QString& name);

 private:
  static void ListPlaceCall(void* context, const char* name);

  ReaderState& state_;
  MaterialLibrary& library_;
  TListForm& listForm_;
  QWidget& owner_;
  std::unique_ptr<MapHost> host_;  // what the map library calls back
  QAction* showOnMap_;
  QAction* separator_ = nullptr;  // before the item, shown with it
  std::optional<MapPlaceName> caretPlace_;
};

}  // namespace ormenta
