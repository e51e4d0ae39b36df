// BibleBookmarks.dat of any content: as many bookmarks as the rounded record
// count, none reading outside the file, positions inside the text, and the
// table written out reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings/Bookmarks.h"
#include "core/text/Cp1251.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ormenta;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr int32_t kTextLength = 4'000'000;
  const Bookmarks table = BookmarksFromBytes(bytes, kTextLength);
  Check(static_cast<std::size_t>(table.Count()) == BookmarkRecordCount(size));
  Check(table.NextBookmark() == table.Count() + 1);
  for (const TBookmarkRecord& b : table.Records()) {
    Check(b.Position >= 0 && b.Position <= kTextLength);
    Check(Utf8ToCp1251(b.Caption).size() <= kMaxCaptionChars);
  }
  const std::string written = BookmarksToBytes(table);
  Check(written.size() == table.Records().size() * kBookmarkRecordSize);
  Check(BookmarksFromBytes(written, kTextLength) == table);
  // Every caption byte written is one the file held at the same place.
  for (std::size_t i = 0; i < table.Records().size(); ++i) {
    const std::size_t at = i * kBookmarkRecordSize;
    const auto length = static_cast<unsigned char>(written[at + 4]);
    Check(written.compare(at + 5, length, bytes.substr(at + 5, length)) == 0);
  }
  return 0;
}
