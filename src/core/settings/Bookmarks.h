#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormenta {

// One bookmark: a text position and the caption of its tab (UTF-8 here,
// Windows-1251 in the file).
struct TBookmarkRecord {
  int32_t Position = 0;
  std::string Caption;

  bool operator==(const TBookmarkRecord&) const = default;
};

inline constexpr std::size_t kBookmarkRecordSize = 260;
inline constexpr std::size_t kMaxCaptionChars = 255;

// The bookmark table behind the tab strip: slot k (from 1) belongs to tab k-1.
// The table grows as needed: neither a long file nor a 151st bookmark is cut off.
class Bookmarks {
 public:
  int Count() const { return static_cast<int>(slots_.size()); }
  // The slot a new bookmark takes: always the number of bookmarks plus 1.
  int NextBookmark() const { return Count() + 1; }
  const TBookmarkRecord& Slot(int k) const { return slots_.at(static_cast<std::size_t>(k - 1)); }
  const std::vector<TBookmarkRecord>& Records() const { return slots_; }

  // Takes slot NextBookmark with the caption's first 255 characters; returns
  // the tab index it belongs to (NextBookmark - 2 afterwards).
  int Add(int32_t position, std::string_view caption);
  // Removes the bookmark of a tab and closes the gap; false for a tab index
  // that holds none (such as -1, no current tab).
  bool Delete(int tabIndex);
  // The position a tab's bookmark opens at; nothing when no tab is current.
  std::optional<int32_t> PositionOfTab(int tabIndex) const;

  bool operator==(const Bookmarks&) const = default;

 private:
  std::vector<TBookmarkRecord> slots_;
};

// "<book> <chapter>:<verse>" from the place strings, as a tab shows it.
std::string BookmarkCaption(std::string_view book, std::string_view chapter, std::string_view verse);

// The number of records a bookmark file of this size holds: size / 260,
// rounded to the nearest whole number, an exact half to the even neighbour.
std::size_t BookmarkRecordCount(std::size_t fileSize);
// The table in a file's bytes. Bytes of a last record beyond the end of the
// file read as absent (its caption holds only the bytes present), a caption
// never reads past its record, and positions are brought inside the text.
Bookmarks BookmarksFromBytes(std::string_view bytes, int32_t textLength);
// 260 bytes per bookmark in tab order, the filler after a caption zero.
std::string BookmarksToBytes(const Bookmarks& bookmarks);

}  // namespace ormenta
