#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/MaterialCatalogue.h"

struct MapHost;

namespace ormenta {

// A place of the text on one of the maps (UTF-8).
struct MapPlaceName {
  std::string map;   // "one", "two" or "three"
  std::string name;  // the place's name in the nominative
};

// What opening a material came to.
struct MaterialOpening {
  enum class Status {
    Text,        // bytes hold the stream's text
    MapShown,    // the map library was asked to show the map
    CannotLoad,  // message names the library file
    NoEntry,     // the library lacks the entry: nothing happens
    NoStream,    // the entry returned null or a stream of another layout, or it or its stream threw
    UnknownMap,  // a map name other than the three: nothing is called
  };
  Status status = Status::NoEntry;
  std::string bytes;    // Text: from the stream's position to its end
  std::string message;  // CannotLoad: "Невозможно загрузить Zamrel.so" (UTF-8)
};

// Loads material libraries from one folder, by absolute path only: a bare
// name would let LD_LIBRARY_PATH and the system folders choose the code this
// program runs. A text library is unloaded right after its one reading; the
// map library stays loaded, since its windows live on.
class MaterialLibrary {
 public:
  // Text read from a stream is capped here, whatever size it reports.
  static constexpr int64_t kMaxTextBytes = int64_t{64} << 20;

  // folder: where the libraries lie; the executable's own by default.
  explicit MaterialLibrary(std::string folder = ExecutableFolder());
  MaterialLibrary(const MaterialLibrary&) = delete;
  MaterialLibrary& operator=(const MaterialLibrary&) = delete;

  // Calls the text entry and reads its stream.
  MaterialOpening LoadMaterial(std::string_view library, std::string_view entry) const;
  // Asks the map library to show "one", "two" or "three"; owner is the
  // application window's address, handed on as it is.
  MaterialOpening OpenMap(std::string_view name, uintptr_t owner);
  // What the map library may call back: handed to its optional _SetMapHost
  // before every map is shown (a library without it shows its maps as ever).
  // host must outlive the library's use of it, that is the program.
  // A library loaded already gets it at once.
  void SetMapHost(const MapHost* host);
  // The place a word of the text (UTF-8, as it stands) names, as the map
  // library's optional _FindMapPlace tells; none without that entry or place.
  // Loads the map library if it is not loaded yet.
  std::optional<MapPlaceName> FindMapPlace(std::string_view word);
  // Shows a map centred on a place found so, through the optional
  // _ShowMapPlace; NoEntry without it.
  MaterialOpening ShowMapPlace(std::string_view map, std::string_view name, uintptr_t owner);
  // One row of the material table, whichever kind.
  MaterialOpening Open(const MaterialEntry& row, uintptr_t owner);

  const std::string& Folder() const { return folder_; }
  // The folder of /proc/self/exe; empty when it cannot be told.
  static std::string ExecutableFolder();
  static std::string CannotLoadMessage(std::string_view library);

 private:
  std::string PathOf(std::string_view library) const;
  // The map library, loaded once; null when it cannot be.
  void* MapLibrary();
  void PassMapHost();
  // The map library's entry `symbol`, loaded and told of the host, for the
  // map `map`; null, with the reason in opening, when there is none.
  template <typename Entry>
  Entry MapEntry(std::string_view map, std::string_view symbol, MaterialOpening& opening);

  std::string folder_;
  void* mapLibrary_ = nullptr;  // never closed
  const MapHost* mapHost_ = nullptr;
};

// What a text library returns in place of a text this edition does not hold:
// a note for the reader, marked in its head.
inline constexpr std::string_view kNoTextMarker = "<meta name=\"ormenta-no-text\">";

// The rows of the text materials that hold no text: the library says so, or
// lacks the entry, or gives no stream. A library that cannot be loaded is
// not counted: opening the entry says what is wrong.
std::vector<int> MaterialsWithoutText(const MaterialLibrary& library);

}  // namespace ormenta
