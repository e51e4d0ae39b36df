/*
 * Tests a loader that opens material plugins as shared libraries from a folder and a table that
 * maps captions to a library, an entry and an argument. Text materials are read through a named
 * entry. Maps are shown through Gorvat.so, which may also look up and show places. The fixture
 * folders good, nomap and linked come from ORMENTA_MATERIAL_FIXTURES. FixtureVariable reads
 * globals of a fixture library that is already loaded, so the tests can see what an entry last
 * received and whether a library is still loaded: text libraries are expected to be gone after
 * each read, and the map library to stay loaded.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MaterialPlugin.h"
#include "core/materials/MaterialCatalogue.h"
#include "core/materials/MaterialLibrary.h"

namespace ormenta {
namespace {

using Status = MaterialOpening::Status;

const std::string kGood = std::string(ORMENTA_MATERIAL_FIXTURES) + "/good";
const std::string kNoMap = std::string(ORMENTA_MATERIAL_FIXTURES) + "/nomap";
const std::string kLinked = std::string(ORMENTA_MATERIAL_FIXTURES) + "/linked";
// The whole text the fixture entries hold. Cases derive their expected bytes from it: substr(9)
// drops the first 9 bytes, "Fixture t", and keeps the rest, while substr(0, 7) keeps only
// "Fixture".
constexpr std::string_view kWhole = "Fixture text: one line\r\nand another.";

// A variable of a fixture library that is loaded already (the test reads it
// without loading the library itself).
template <typename T>
T* FixtureVariable(const std::string& file, const char* name) {
  // RTLD_NOLOAD returns a handle only for a library that is already loaded and never loads one, so
  // a null result means the library is not loaded. A successful NOLOAD open raises the reference
  // count, so dlclose right after dlsym puts it back; the pointer stays usable only while the
  // loader itself keeps the library open.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return nullptr;
  auto* variable = static_cast<T*>(dlsym(handle, name));
  dlclose(handle);
  return variable;
}

// Each case names an entry of Texts.so. The odd size cases still expect text: an overstated,
// negative or huge size gives the whole text, and an understated one gives its first 7 bytes.
TEST(MaterialLibrary, TextEntries) {
  struct Case {
    std::string_view library, entry;
    Status status;
    std::string_view bytes;
  };
  const Case cases[] = {
      {"Texts.so", "_readWhole", Status::Text, kWhole},
      {"Texts.so", "_readNull", Status::NoStream, ""},
      {"Texts.so", "_readOtherVersion", Status::NoStream, ""},
      {"Texts.so", "_readMissing", Status::NoEntry, ""},
      {"Texts.so", "_readwhole", Status::NoEntry, ""},  // entry names match case
      {"Texts.so", "_readMidway", Status::Text, kWhole.substr(9)},
      {"Texts.so", "_readOverstated", Status::Text, kWhole},
      {"Texts.so", "_readUnderstated", Status::Text, kWhole.substr(0, 7)},
      {"Texts.so", "_readNegativeSize", Status::Text, kWhole},
      {"Texts.so", "_readHugeSize", Status::Text, kWhole},
      {"Texts.so", "_readPastEnd", Status::Text, ""},
      {"Texts.so", "_readBoasting", Status::Text, ""},  // a read claiming more than asked counts as none
      // What the library throws is no stream, caught before the library is unloaded.
      {"Texts.so", "_readThrows", Status::NoStream, ""},
      {"Texts.so", "_readThrowsWhileRead", Status::NoStream, ""},
  };
  // One library object serves every case, so each case also shows that earlier ones, including the
  // throwing entries, left it usable.
  MaterialLibrary library(kGood);
  for (const Case& c : cases) {
    const MaterialOpening opening = library.LoadMaterial(c.library, c.entry);
    EXPECT_EQ(opening.status, c.status) << c.entry;
    EXPECT_EQ(opening.bytes, c.bytes) << c.entry;
    EXPECT_EQ(opening.message, "") << c.entry;
  }
}

// Every failure here is CannotLoad, with a message that names the library exactly as it was asked
// for and no bytes.
TEST(MaterialLibrary, LibrariesThatCannotBeLoaded) {
  struct Case {
    std::string folder;
    std::string_view library;
    std::string_view message;
  };
  const Case cases[] = {
      {kGood, "Zamrel.so", "Невозможно загрузить Zamrel.so"},                // missing
      {kGood, "Broken.so", "Невозможно загрузить Broken.so"},                // not a library
      {kGood, "../good/Texts.so", "Невозможно загрузить ../good/Texts.so"},  // only a plain name
      {"", "Texts.so", "Невозможно загрузить Texts.so"},                     // no folder: nothing is searched
      {"tests/materials/good", "Texts.so", "Невозможно загрузить Texts.so"},  // relative folder
  };
  for (const Case& c : cases) {
    // A fresh loader for each case, since the folder is part of the case.
    const MaterialOpening opening = MaterialLibrary(c.folder).LoadMaterial(c.library, "_readWhole");
    EXPECT_EQ(opening.status, Status::CannotLoad) << c.library;
    EXPECT_EQ(opening.message, c.message);
    EXPECT_EQ(opening.bytes, "");
  }
}

// Reads twice through an entry that counts its calls. The whole text each time shows the library
// is loaded afresh rather than reused.
TEST(MaterialLibrary, TextLibraryIsUnloadedAfterEachOpeningAndCalledAfresh) {
  MaterialLibrary library(kGood);
  const std::string file = kGood + "/Texts.so";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(library.LoadMaterial("Texts.so", "_readCounted").bytes, kWhole);
    // A null NOLOAD handle means LoadMaterial unloaded Texts.so before it returned.
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded after opening " << i;
  }
}

// After each OpenMap, Gorvat.so must still be loaded, and its globals hold the map name and owner
// handle it was last given; "two" is asked twice.
TEST(MaterialLibrary, MapsPassTheirNameAndOwnerAndTheLibraryStays) {
  MaterialLibrary library(kGood);
  const std::string file = kGood + "/Gorvat.so";
  for (std::string_view name : {"one", "two", "three", "two"}) {
    EXPECT_EQ(library.OpenMap(name, 0x1234).status, Status::MapShown) << name;
    const char* shown = FixtureVariable<char>(file, "fixture_last_map");
    ASSERT_NE(shown, nullptr) << "map library unloaded";
    EXPECT_EQ(std::string_view(shown), name);
    EXPECT_EQ(*FixtureVariable<uintptr_t>(file, "fixture_last_owner"), 0x1234u);
  }
  // Four calls for four valid names.
  EXPECT_EQ(*FixtureVariable<int>(file, "fixture_map_calls"), 4);
  // Names match exactly: a capital letter, an empty name or a caption instead of a map argument
  // each give UnknownMap. The unchanged call count shows they are rejected before the library is
  // called.
  for (std::string_view name : {"four", "One", "", "Палестина времен Нового Завета"}) {
    EXPECT_EQ(library.OpenMap(name, 0x1234).status, Status::UnknownMap) << name;
  }
  EXPECT_EQ(*FixtureVariable<int>(file, "fixture_map_calls"), 4);
}

// The nomap fixture has a Gorvat.so without the map entry, so the result is NoEntry. With an
// absent folder the message still names Gorvat.so, the map library file whatever map is asked for.
TEST(MaterialLibrary, MapLibraryProblems) {
  MaterialLibrary noEntry(kNoMap);
  EXPECT_EQ(noEntry.OpenMap("one", 1).status, Status::NoEntry);
  const MaterialOpening missing = MaterialLibrary(kNoMap + "/absent").OpenMap("two", 1);
  EXPECT_EQ(missing.status, Status::CannotLoad);
  EXPECT_EQ(missing.message, "Невозможно загрузить Gorvat.so");
}

// A library without the optional entries shows its maps as before; the
// reader finds no place in it and shows none.
TEST(MaterialLibrary, AMapLibraryWithoutTheLinksStillShowsItsMaps) {
  MaterialLibrary library(kGood);
  // A host of the current version and size with both pointer fields null.
  const MapHost host{ORMENTA_MAP_HOST_VERSION, sizeof(MapHost), nullptr, nullptr};
  library.SetMapHost(&host);
  EXPECT_EQ(library.OpenMap("two", 7).status, Status::MapShown);
  // Without the optional entries, a place lookup gives nothing and showing a place is NoEntry. An
  // unloadable folder also gives an empty result rather than an error.
  EXPECT_FALSE(library.FindMapPlace("Назарета").has_value());
  EXPECT_EQ(library.ShowMapPlace("two", "Назарет", 7).status, Status::NoEntry);
  EXPECT_FALSE(MaterialLibrary(kNoMap + "/absent").FindMapPlace("Назарета").has_value());
}

// The linked fixture's Gorvat.so has the optional entries for finding and showing places.
TEST(MaterialLibrary, TheMapLibraryGetsTheHostAndFindsPlaces) {
  MaterialLibrary library(kLinked);
  const std::string file = kLinked + "/Gorvat.so";
  const MapHost host{ORMENTA_MAP_HOST_VERSION, sizeof(MapHost), nullptr, nullptr};
  library.SetMapHost(&host);
  ASSERT_EQ(library.OpenMap("one", 0x55).status, Status::MapShown);
  // The library sees the very address passed to SetMapHost, so the host must outlive the calls
  // that use it.
  EXPECT_EQ(*FixtureVariable<const MapHost*>(file, "fixture_host_at_show"), &host);

  struct Case {
    std::string_view word;
    std::optional<MapPlaceName> place;
  };
  const Case cases[] = {
      {"Назарета", MapPlaceName{"two", "Назарет"}},
      {"Вефиля", std::nullopt},  // a struct of a later version
      {"Вефилю", std::nullopt},  // a map that is not one of the three
      {"хлеба", std::nullopt},
      {"", std::nullopt},
  };
  // Only "Назарета" resolves, to map "two" and place "Назарет"; the others fail for the reasons
  // marked in the cases.
  for (const Case& c : cases) {
    const auto place = library.FindMapPlace(c.word);
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.word;
    if (place) {
      EXPECT_EQ(place->map, c.place->map);
      EXPECT_EQ(place->name, c.place->name);
    }
  }

  // With the host cleared, the show call must pass null, which shows the host is read at call time
  // and not kept from the earlier show.
  library.SetMapHost(nullptr);
  ASSERT_EQ(library.ShowMapPlace("two", "Назарет", 0x66).status, Status::MapShown);
  EXPECT_EQ(std::string_view(FixtureVariable<char>(file, "fixture_last_map")), "two");
  EXPECT_EQ(std::string_view(FixtureVariable<char>(file, "fixture_last_place")), "Назарет");
  EXPECT_EQ(*FixtureVariable<uintptr_t>(file, "fixture_last_owner"), 0x66u);
  EXPECT_EQ(*FixtureVariable<const MapHost*>(file, "fixture_host_at_show"), nullptr);
  // Map and place swapped: the map name is checked first, so the result is UnknownMap.
  EXPECT_EQ(library.ShowMapPlace("Назарет", "two", 0x66).status, Status::UnknownMap);
}

// The default constructor uses the executable's folder, and that folder is an absolute path.
TEST(MaterialLibrary, ExecutableFolderIsAbsolute) {
  const std::string folder = MaterialLibrary::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_EQ(MaterialLibrary().Folder(), folder);
}

TEST(MaterialCatalogue, CaptionsMatchExactly) {
  struct Case {
    std::string_view caption;
    std::string_view library, entry, argument;
  };
  const Case cases[] = {
      {"Древний Восток времен Ветхого Завета", "Gorvat.so", "_ShowMap", "three"},
      {"Палестина времен Ветхого Завета", "Gorvat.so", "_ShowMap", "one"},
      {"Палестина времен Нового Завета", "Gorvat.so", "_ShowMap", "two"},
      {"Толкование на 1-е послание к Коринфянам", "Kuvrin.so", "_readkor", ""},
      {"Толкование на Апокалипсис о.Велислава Ортина", "Ostiva.so", "_readOrt", ""},
      {"Родословие Иисуса, последовательность евангельских событий и др.", "Delmor.so", "_readPril", ""},
      {"Указатель Евангельских и Апостольских чтений на каждый день года", "Ravesk.so", "_readChteniya", ""},
      {"Толкование на Евангелие от Матфея", "Zamrel.so", "_readMatf", ""},
  };
  // Each caption must resolve to a row with the expected library, entry and argument, and a row
  // counts as a map exactly when its argument is not empty.
  for (const Case& c : cases) {
    const int row = MaterialByCaption(c.caption);
    ASSERT_GE(row, 0) << c.caption;
    EXPECT_EQ(Materials[row].library, c.library) << c.caption;
    EXPECT_EQ(Materials[row].entry, c.entry) << c.caption;
    EXPECT_EQ(Materials[row].argument, c.argument) << c.caption;
    EXPECT_EQ(Materials[row].IsMap(), !c.argument.empty());
  }
  // Near misses: a trailing space, a changed letter case, an unknown caption, a part of a caption
  // and an empty string all give -1.
  for (std::string_view near :
       {"Толкование на Евангелие от Матфея ", "толкование на Евангелие от Матфея",
        "Палестина времен нового Завета", "Толкование на послание к Филимону", "Евангелие от Матфея", ""}) {
    EXPECT_EQ(MaterialByCaption(near), -1) << near;
  }
}

}  // namespace
}  // namespace ormenta
