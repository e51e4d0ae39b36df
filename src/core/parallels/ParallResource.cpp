#include "core/parallels/ParallResource.h"

#include <algorithm>
#include <cstring>

namespace ormenta {

namespace {

// Every LF preceded by a CR and as many CRs as LFs: no lone CR or LF. Plain
// counts, since the check runs over the whole resource at start.
bool EveryLineEndsInCrLf(std::string_view text) {
  if (text.empty()) return true;
  if (!text.ends_with("\r\n") ||
      std::count(text.begin(), text.end(), '\r') != std::count(text.begin(), text.end(), '\n')) {
    return false;
  }
  for (const char* lf = text.data();
       (lf = static_cast<const char*>(
            std::memchr(lf, '\n', static_cast<std::size_t>(text.data() + text.size() - lf))));) {
    if (lf == text.data() || lf[-1] != '\r') return false;
    ++lf;
  }
  return true;
}

}  // namespace

ParallResource::ParallResource(std::string_view resource) {
  if (EveryLineEndsInCrLf(resource)) {
    ParallText = resource;
  } else {
    joined_.reserve(resource.size() + 2);
    std::size_t pos = 0;
    while (pos < resource.size()) {
      const std::size_t end = resource.find_first_of("\r\n", pos);
      if (end == std::string_view::npos) {  // a last line without its break
        joined_.append(resource.substr(pos)).append("\r\n");
        break;
      }
      joined_.append(resource.substr(pos, end - pos)).append("\r\n");
      pos = end + 1;
      if (resource[end] == '\r' && pos < resource.size() && resource[pos] == '\n') ++pos;
    }
    ParallText = joined_;
  }
  ParallLength = static_cast<int32_t>(ParallText.size());
}

}  // namespace ormenta
