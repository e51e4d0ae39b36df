#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/words/WordIndex.h"

namespace ormenta {

// "Did you mean": for a typed word (UTF-8) that the search did not find, up
// to limit words of the text one or two edits away (a letter added, dropped,
// changed, or two neighbours swapped; case aside). Words one edit away come
// before words two away, each group most frequent first, so «Вифлием» offers
// «Вифлеем» before the more frequent «Вифлеема». A word is shown as the text
// mostly writes it (names with their capital). Nothing for a text that is not
// one word. After a search that matched case, the typed word itself as the
// text writes it in the other case comes first («господь» offers «Господь»),
// beside the limit.
std::vector<std::string> SuggestWords(const WordIndex& index, std::string_view typed, std::size_t limit = 3,
                                      bool matchCase = false);

// Edit distance with swaps of neighbours, or max + 1 when it exceeds max.
int BoundedEditDistance(std::string_view a, std::string_view b, int max);

}  // namespace ormenta
