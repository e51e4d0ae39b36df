/*
 * Keeps bookmarks as ordered slots of a position and a caption, and converts them to and from
 * fixed-size records of the bookmark file. Each record holds a little-endian 32-bit position, a
 * length byte and a Windows-1251 caption, and the tab index is the slot index.
 */
#include "core/settings/Bookmarks.h"

#include <algorithm>

#include "core/settings/LittleEndian.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceStrings.h"

namespace ormenta {

using data_format::ClampToText;
using data_format::GetLE32;
using data_format::PutLE32;

int Bookmarks::Add(int32_t position, std::string_view caption) {
  slots_.push_back({position, std::string(Utf8Prefix(caption, kMaxCaptionChars))});
  return NextBookmark() - 2;
}

bool Bookmarks::Delete(int tabIndex) {
  // An out-of-range index, negative ones included, leaves the table unchanged and gives false.
  if (tabIndex < 0 || tabIndex >= Count()) return false;
  slots_.erase(slots_.begin() + tabIndex);
  return true;
}

std::optional<int32_t> Bookmarks::PositionOfTab(int tabIndex) const {
  if (tabIndex < 0 || tabIndex >= Count()) return std::nullopt;
  return slots_[static_cast<std::size_t>(tabIndex)].Position;
}

std::string BookmarkCaption(std::string_view book, std::string_view chapter, std::string_view verse) {
  std::string caption;
  caption.append(book).append(" ").append(chapter).append(":").append(verse);
  return std::string(Utf8Prefix(caption, kMaxCaptionChars));
}

std::size_t BookmarkRecordCount(std::size_t fileSize) {
  const std::size_t whole = fileSize / kBookmarkRecordSize;
  const std::size_t rest = fileSize % kBookmarkRecordSize;
  const std::size_t half = kBookmarkRecordSize / 2;
  // The count is rounded half to even. With 40-byte records, 100 bytes give 2 whole records and 20
  // over: that is exactly half with an even count, so 2. 140 bytes give 3 and 20 over, so 4. A
  // remainder above half always adds one.
  if (rest > half || (rest == half && whole % 2 == 1)) return whole + 1;
  return whole;
}

Bookmarks BookmarksFromBytes(std::string_view bytes, int32_t textLength) {
  Bookmarks table;
  const std::size_t n = BookmarkRecordCount(bytes.size());
  for (std::size_t i = 0; i < n; ++i) {
    // A rounded-up last record has at least half its bytes: position and length are there.
    const std::string_view record = bytes.substr(i * kBookmarkRecordSize, kBookmarkRecordSize);
    const auto position = static_cast<int32_t>(GetLE32(record, 0));
    const std::size_t length = static_cast<unsigned char>(record[4]);
    // The caption length is limited to the bytes actually present, since a rounded-up last record
    // may be short.
    const std::string_view caption = record.substr(5, std::min(length, record.size() - 5));
    // An empty caption (only a damaged file has one) still keeps its slot, so
    // that tab k-1 stays the bookmark of slot k.
    table.Add(ClampToText(position, textLength), Cp1251ToUtf8(caption));
  }
  return table;
}

std::string BookmarksToBytes(const Bookmarks& bookmarks) {
  // The buffer starts zero-filled, so the bytes after a short caption are written as zeros.
  std::string out(bookmarks.Records().size() * kBookmarkRecordSize, '\0');
  std::size_t at = 0;
  for (const TBookmarkRecord& b : bookmarks.Records()) {
    std::string caption = Utf8ToCp1251(b.Caption);
    // The code page has one byte per character, so this cut keeps at most kMaxCaptionChars
    // characters, and the length byte gives the kept size.
    caption.resize(std::min(caption.size(), kMaxCaptionChars));
    PutLE32(out, at, static_cast<uint32_t>(b.Position));
    out[at + 4] = static_cast<char>(caption.size());
    caption.copy(out.data() + at + 5, caption.size());
    at += kBookmarkRecordSize;
  }
  return out;
}

}  // namespace ormenta
