/*
 * Loads material libraries by absolute path with dlopen, calls their entry points and copies what
 * they return before unloading. A text opening stays inside one LoadMaterial call: PathOf, dlopen,
 * EntryOf, the entry, UsableStream, then ReadStream, and the handle closes on return. Map calls go
 * through MapLibrary, which opens the map library once and keeps it in mapLibrary_. They then go
 * through MapEntry, which checks the map name, resolves the symbol and passes the host before each
 * showing. MaterialsWithoutText probes every text row through the same LoadMaterial path.
 */
#include "core/materials/MaterialLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

#include "MaterialPlugin.h"

namespace ormenta {
namespace {

// unique_ptr does not call this for a null handle, so a failed dlopen is never closed. It closes
// once on every return path of LoadMaterial.
struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

// Symbols come back as object pointers; POSIX guarantees the round trip.
template <typename Function>
Function EntryOf(void* handle, std::string_view name) {
  // dlsym needs a zero-terminated name, hence the copy. A missing symbol gives a null address and
  // so a null function.
  const std::string symbol(name);
  void* address = dlsym(handle, symbol.c_str());
  Function function = nullptr;
  static_assert(sizeof(function) == sizeof(address));
  // The address bytes are copied instead of cast, since a direct cast between object and function
  // pointers is only conditionally supported. The static_assert stops the build where the two
  // sizes differ.
  std::copy_n(reinterpret_cast<const char*>(&address), sizeof(address), reinterpret_cast<char*>(&function));
  return function;
}

// Rejects another version or a struct smaller than this build's layout. It also rejects a stream
// missing any of the three callbacks ReadStream calls without checking.
bool UsableStream(const MaterialStream* stream) {
  return stream->version == ORMENTA_MATERIAL_STREAM_VERSION && stream->structSize >= sizeof(MaterialStream) &&
         stream->position != nullptr && stream->size != nullptr && stream->read != nullptr;
}

// From the current position to the end. The reported size is believed only
// when it is sane; in any case reading stops at the first short read, and a
// read that claims more than was asked counts as none.
std::string ReadStream(MaterialStream* stream) {
  const int64_t start = stream->position(stream);
  const int64_t size = stream->size(stream);
  int64_t limit = MaterialLibrary::kMaxTextBytes;
  std::string text;
  // For example, start 100 and size 5000 give a limit of 4900 and a reserve of that. A negative
  // start, a size below start or a size above 64 MiB leaves the limit at the cap and reserves
  // nothing.
  if (start >= 0 && size >= start && size <= MaterialLibrary::kMaxTextBytes) {
    limit = size - start;
    text.reserve(static_cast<size_t>(limit));
  }
  // With 1 MiB chunks, a 4900-byte text takes one read, and an untrusted size costs at most 64
  // reads before the cap.
  constexpr int64_t kChunk = int64_t{1} << 20;
  while (static_cast<int64_t>(text.size()) < limit) {
    const int64_t want = std::min(kChunk, limit - static_cast<int64_t>(text.size()));
    const size_t old = text.size();
    // The buffer grows before the read so the callback writes into owned memory; it is then
    // trimmed to what was actually got.
    text.resize(old + static_cast<size_t>(want));
    int64_t got = stream->read(stream, text.data() + old, want);
    if (got < 0 || got > want) got = 0;
    text.resize(old + static_cast<size_t>(got));
    if (got < want) break;
  }
  text.shrink_to_fit();
  return text;
}

}  // namespace

MaterialLibrary::MaterialLibrary(std::string folder) : folder_(std::move(folder)) {}

// readlink does not terminate the buffer, and a result that fills it may be cut short, so that
// case and an error both give empty. For example, /a/b/prog gives /a/b and /prog gives /.
std::string MaterialLibrary::ExecutableFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return {};
  const std::string path(buffer.data(), static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string MaterialLibrary::CannotLoadMessage(std::string_view library) {
  return "Невозможно загрузить " + std::string(library);
}

std::string MaterialLibrary::PathOf(std::string_view library) const {
  // Only a plain file name in an absolute folder: nothing is searched for.
  if (folder_.empty() || folder_.front() != '/' || library.empty() ||
      library.find('/') != std::string_view::npos || library == "." || library == "..") {
    return {};
  }
  // A slash is added only when the folder lacks one, so /a/b and /a/b/ both give /a/b/x.so.
  return folder_ + (folder_.back() == '/' ? "" : "/") + std::string(library);
}

MaterialOpening MaterialLibrary::LoadMaterial(std::string_view library, std::string_view entry) const {
  MaterialOpening opening;
  const std::string path = PathOf(library);
  // An empty path skips dlopen, which given a null name would return the main program. RTLD_NOW
  // makes unresolved symbols fail here, not in a later call. RTLD_LOCAL keeps this library's
  // symbols out of later lookups.
  LibraryHandle handle(path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!handle) {
    // This covers both a rejected name and a failed dlopen. The message carries the bare library
    // name, not the path.
    opening.status = MaterialOpening::Status::CannotLoad;
    opening.message = CannotLoadMessage(library);
    return opening;
  }
  const auto read = EntryOf<MaterialTextEntry>(handle.get(), entry);
  if (read == nullptr) {
    opening.status = MaterialOpening::Status::NoEntry;
    return opening;
  }
  // Whatever the library throws is caught and destroyed here, while its code
  // is still mapped: once the handle closes, the exception's destructor and
  // type would point into unmapped memory.
  try {
    MaterialStream* stream = read();
    if (stream == nullptr || !UsableStream(stream)) {
      opening.status = MaterialOpening::Status::NoStream;
      return opening;
    }
    // ReadStream copies into a string owned by opening, and that copy is what survives the
    // dlclose.
    opening.bytes = ReadStream(stream);
    opening.status = MaterialOpening::Status::Text;
  } catch (...) {
    // A throw partway through leaves no partial text: bytes is cleared and the status is the same
    // as for a bad stream.
    opening.status = MaterialOpening::Status::NoStream;
    opening.bytes.clear();
  }
  return opening;  // the library is unloaded here, the stream with it
}

void* MaterialLibrary::MapLibrary() {
  // Loaded lazily and kept. A failed attempt leaves it null, so the next call tries again.
  if (mapLibrary_ == nullptr) {
    const std::string path = PathOf(kMapLibrary);
    if (!path.empty()) mapLibrary_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  return mapLibrary_;
}

// The host is stored for later showings and passed at once only when a handle already exists,
// since PassMapHost needs one.
void MaterialLibrary::SetMapHost(const MapHost* host) {
  mapHost_ = host;
  if (mapLibrary_ != nullptr) PassMapHost();
}

void MaterialLibrary::PassMapHost() {
  // _SetMapHost is optional, and a library without it is skipped silently. A null mapHost_ is
  // still handed on as null.
  if (const auto setHost = EntryOf<MaterialSetMapHost>(mapLibrary_, "_SetMapHost")) setHost(mapHost_);
}

namespace {

bool IsMapName(std::string_view name) {
  return name == "one" || name == "two" || name == "three";
}

}  // namespace

template <typename Entry>
Entry MaterialLibrary::MapEntry(std::string_view map, std::string_view symbol, MaterialOpening& opening) {
  // The name is checked first, so an unknown map never loads the library.
  if (!IsMapName(map)) {
    opening.status = MaterialOpening::Status::UnknownMap;
    return nullptr;
  }
  if (MapLibrary() == nullptr) {
    opening.status = MaterialOpening::Status::CannotLoad;
    opening.message = CannotLoadMessage(kMapLibrary);
    return nullptr;
  }
  const auto entry = EntryOf<Entry>(mapLibrary_, symbol);
  if (entry == nullptr) {
    opening.status = MaterialOpening::Status::NoEntry;
    return nullptr;
  }
  PassMapHost();
  opening.status = MaterialOpening::Status::MapShown;
  return entry;
}

MaterialOpening MaterialLibrary::OpenMap(std::string_view name, uintptr_t owner) {
  MaterialOpening opening;
  if (const auto show = MapEntry<MaterialShowMap>(name, kMapEntry, opening)) {
    // The views need not be zero-terminated, so names are copied into strings before crossing the
    // C interface.
    const std::string zeroTerminated(name);
    show(zeroTerminated.c_str(), owner);
  }
  return opening;
}

std::optional<MapPlaceName> MaterialLibrary::FindMapPlace(std::string_view word) {
  // An empty word returns before any load; otherwise the first call loads the map library.
  if (word.empty() || MapLibrary() == nullptr) return std::nullopt;
  const auto find = EntryOf<MaterialFindMapPlace>(mapLibrary_, "_FindMapPlace");
  if (find == nullptr) return std::nullopt;
  const std::string zeroTerminated(word);
  const MapPlace* place = find(zeroTerminated.c_str());
  // The returned struct is checked like a stream: same version, at least this build's size, and
  // both strings non-null. Both are copied into owned strings below.
  if (place == nullptr || place->version != ORMENTA_MAP_HOST_VERSION ||
      place->structSize < sizeof(MapPlace) || place->map == nullptr || place->name == nullptr) {
    return std::nullopt;
  }
  MapPlaceName found{place->map, place->name};
  // A map outside the three is dropped, so ShowMapPlace is never handed a map it would refuse.
  if (!IsMapName(found.map)) return std::nullopt;
  return found;
}

MaterialOpening MaterialLibrary::ShowMapPlace(std::string_view map, std::string_view name, uintptr_t owner) {
  MaterialOpening opening;
  if (const auto show = MapEntry<MaterialShowMapPlace>(map, "_ShowMapPlace", opening)) {
    const std::string zeroMap(map), zeroName(name);
    show(zeroMap.c_str(), zeroName.c_str(), owner);
  }
  return opening;
}

MaterialOpening MaterialLibrary::Open(const MaterialEntry& row, uintptr_t owner) {
  // A map row passes its argument as the map name, and owner is used only on that path; a text row
  // passes its library and entry.
  if (row.IsMap()) return OpenMap(row.argument, owner);
  return LoadMaterial(row.library, row.entry);
}

// Opens and closes each text row's library in table order, so there are up to 32 dlopen calls even
// where rows share a file.
std::vector<int> MaterialsWithoutText(const MaterialLibrary& library) {
  std::vector<int> rows;
  for (int row = 0; row < kMaterialCount; ++row) {
    const MaterialEntry& entry = Materials[static_cast<std::size_t>(row)];
    if (entry.IsMap()) continue;
    const MaterialOpening opening = library.LoadMaterial(entry.library, entry.entry);
    const bool noText =
        opening.status == MaterialOpening::Status::NoEntry ||
        opening.status == MaterialOpening::Status::NoStream ||
        (opening.status == MaterialOpening::Status::Text &&
         std::string_view(opening.bytes).substr(0, 512).find(kNoTextMarker) != std::string_view::npos);
    if (noText) rows.push_back(row);
  }
  return rows;
}

}  // namespace ormenta
