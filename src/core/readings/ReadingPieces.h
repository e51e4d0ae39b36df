#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ormenta {

// One stretch of a reading as a reference of its own, and where it stands in
// the reading's text: in «Деян. 6:8–7:5, 47–60» the second is «Деян. 7:47–60»
// at «47–60».
struct ReadingPiece {
  std::size_t begin = 0;  // byte offsets into the reading's text
  std::size_t end = 0;
  std::string reference;  // UTF-8, for ParseReference
  bool operator==(const ReadingPiece&) const = default;
};

// The stretches of a reading as the index writes it: "; " between chapters
// or books, ", " between stretches of one chapter; a stretch without its
// chapter stays in the chapter the one before it ended in.
std::vector<ReadingPiece> ReadingPieces(std::string_view reading);

}  // namespace ormenta
