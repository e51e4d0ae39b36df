#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/navigation/CaretContext.h"
#include "core/navigation/History.h"
#include "core/parallels/ParallResource.h"
#include "core/parallels/ParallelIndex.h"
#include "core/parallels/ParallelPlaces.h"
#include "core/search/BibleSearch.h"
#include "core/search/FoundPlacesList.h"
#include "core/search/FoundRefs.h"
#include "core/search/SearchOptions.h"
#include "core/search/YoSearch.h"
#include "core/settings/Bookmarks.h"
#include "core/settings/TSettingsRecord.h"
#include "core/text/BibleText.h"
#include "core/text/PlaceTracker.h"
#include "core/words/WordIndexTask.h"

namespace ormenta {

// The running program's shared state in one plain object, owned by
// RunReader and lent by reference to the windows. Widgets only mirror it.
struct ReaderState {
  BibleText text{std::string_view()};  // empty until the main window loads it
  PlaceTracker place;
  History history;
  CaretContext caret;
  // The status bar's four panels (UTF-8), as last set.
  std::array<std::string, 4> statusPanels;
  int32_t ClickPosition = 0;  // selection start at the last mouse press in the pane
  std::string SelectedTitle;  // caption of the tree entry last opened
  int32_t CurrentBookStart = 0;

  // The last Bible search: found places and their length.
  BibleSearch search;
  // The same search with е = ё, and every form of a word; the options that
  // choose between them; the result the list window shows.
  YoSearch yoSearch;
  FoundRefs wordMatches;
  SearchOptions searchOptions;
  FoundPlacesList found;

  // Parallel passages: the resource, its index, the list of the verse at hand.
  std::unique_ptr<ParallResource> parall;  // loaded while the main window is created
  ParallelIndex parallelIndex;
  ParallelPlaces parallels;

  // The data files: the settings record and the bookmark table.
  TSettingsRecord settings;
  Bookmarks bookmarks;

  // Last, so that it goes first: its worker reads the text.
  WordIndexTask wordIndex;
};

}  // namespace ormenta
