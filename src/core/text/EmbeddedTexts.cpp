/*
 * Exposes the texts linked into the executable as views over pairs of symbols that mark each
 * blob's first byte and the byte past its last, so each length is end minus begin and nothing is
 * copied.
 */
#include "core/text/EmbeddedTexts.h"

extern "C" {
extern const char ormenta_text_Bible_begin[];
extern const char ormenta_text_Bible_end[];
extern const char ormenta_text_Parall_begin[];
extern const char ormenta_text_Parall_end[];
extern const int32_t ormenta_text_BibleLines_begin[];
extern const int32_t ormenta_text_BibleLines_end[];
}

namespace ormenta {

std::string_view EmbeddedBible() {
  return {ormenta_text_Bible_begin,
          static_cast<std::size_t>(ormenta_text_Bible_end - ormenta_text_Bible_begin)};
}

std::string_view EmbeddedParall() {
  return {ormenta_text_Parall_begin,
          static_cast<std::size_t>(ormenta_text_Parall_end - ormenta_text_Parall_begin)};
}

// The line table is an int32_t array bounded the same way; its element count is end minus begin.
std::span<const int32_t> EmbeddedBibleLineStarts() {
  return {ormenta_text_BibleLines_begin, ormenta_text_BibleLines_end};
}

}  // namespace ormenta
