#include "core/references/BookCompletion.h"

#include <algorithm>

#include "core/references/BookNames.h"
#include "core/text/Cp1251.h"

namespace ormenta {

std::vector<BookCompletion> CompleteBookName(std::string_view typed, std::size_t limit) {
  std::vector<BookCompletion> out;
  const std::string bytes = Utf8ToCp1251(typed);
  // Skip a leading ordinal, then any digit ends the name.
  std::size_t i = 0;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
  if (bytes.find_first_of("0123456789", i) != std::string::npos) return out;
  const std::string key = BookNameKey(bytes);
  if (key.empty()) return out;

  auto offer = [&](const BookName& n) {
    if (out.size() == limit) return;
    const bool seen =
        std::any_of(out.begin(), out.end(), [&n](const BookCompletion& c) { return c.text == n.text; });
    if (!seen) out.push_back(BookCompletion{n.book, n.text});
  };
  // A name typed in full comes first, then the names it begins.
  for (const BookName& n : BookNames()) {
    if (!n.text.empty() && n.key == key) offer(n);
  }
  for (const BookName& n : BookNames()) {
    if (!n.text.empty() && n.key.starts_with(key)) offer(n);
  }
  return out;
}

}  // namespace ormenta
