#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ormenta {

// The parallel-passage resource as the lookup reads it: the resource's lines
// (ended by CR LF, LF or a lone CR), each joined again with CR LF, so that
// every entry line ends in a double quote followed by CR. A resource already
// in that shape, as the carried one is, is used as it stands, without a copy.
class ParallResource {
 public:
  explicit ParallResource(std::string_view resource);
  ParallResource(const ParallResource&) = delete;  // ParallText may point into joined_
  ParallResource& operator=(const ParallResource&) = delete;

  std::string_view ParallText;
  int32_t ParallLength = 0;

 private:
  std::string joined_;
};

}  // namespace ormenta
