#include "core/parallels/ParallelIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace ormenta {

namespace {

// FNV-1a: keys are a dozen bytes, so a plain byte loop is all it takes.
uint64_t KeyHash(std::string_view key) {
  uint64_t h = 14695981039346656037ull;
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

std::string ParallelKey(std::string_view bookText, std::string_view chapterText, std::string_view verseText) {
  std::string key;
  key.reserve(bookText.size() + chapterText.size() + verseText.size() + 4);
  key.append("!").append(bookText).append("-").append(chapterText).append(":").append(verseText).append("\"");
  return key;
}

ParallelIndex::ParallelIndex(std::string_view parallText) : text_(parallText) {
  if (parallText.empty() || parallText.size() > std::numeric_limits<uint32_t>::max()) return;
  // At most one key per line; a table at most half full keeps probes short.
  const auto lines = static_cast<std::size_t>(std::count(parallText.begin(), parallText.end(), '\n')) + 1;
  slots_.resize(std::bit_ceil(2 * lines));

  const char* const begin = parallText.data();
  const char* const end = begin + parallText.size();
  for (const char* line = begin; line < end;) {
    const void* lf = std::memchr(line, '\n', static_cast<std::size_t>(end - line));
    const char* const next = lf ? static_cast<const char*>(lf) + 1 : end;
    const char* lineEnd = next;
    while (lineEnd > line && (lineEnd[-1] == '\n' || lineEnd[-1] == '\r')) --lineEnd;
    if (line < lineEnd && *line == '!') {
      const std::string_view text(line, static_cast<std::size_t>(lineEnd - line));
      const std::size_t quote = text.find('"');
      if (quote != std::string_view::npos) {
        std::size_t references = text.size() - quote - 1;
        if (references > 0 && text.back() == '"') --references;
        Slot& slot = slots_[SlotOf(text.substr(0, quote + 1))];
        if (slot.keyLength == 0) ++keyCount_;
        slot = {static_cast<uint32_t>(line - begin), static_cast<uint32_t>(quote + 1),
                static_cast<uint32_t>(references)};  // a later line with the same key wins
      }
    }
    line = next;
  }
}

// The slot that holds key, or the empty slot where it would go.
std::size_t ParallelIndex::SlotOf(std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = KeyHash(key) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.keyLength == 0 || text_.substr(slot.start, slot.keyLength) == key) return i;
  }
}

std::optional<std::string_view> ParallelIndex::Find(std::string_view key) const {
  if (slots_.empty() || key.empty()) return std::nullopt;
  const Slot& slot = slots_[SlotOf(key)];
  if (slot.keyLength == 0) return std::nullopt;
  return text_.substr(slot.start + slot.keyLength, slot.referencesLength);
}

}  // namespace ormenta
