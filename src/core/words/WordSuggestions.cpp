/*
 * Offers near words for a typed word. BoundedEditDistance compares the lowered typed word with
 * every form of the index and gives up on a pair once a whole row of its table exceeds the bound.
 * SuggestWords ranks the forms that pass by distance, then frequency, then text, and shows each as
 * Display writes it.
 */
#include "core/words/WordSuggestions.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/search/SearchText.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceStrings.h"
#include "core/words/WordLetters.h"

namespace ormenta {

int BoundedEditDistance(std::string_view a, std::string_view b, int max) {
  const auto n = static_cast<int>(a.size());
  const auto m = static_cast<int>(b.size());
  // Lengths further apart than max need more than max insertions or deletions, so the table is not
  // filled.
  if (std::abs(n - m) > max) return max + 1;
  // Three rows of the table: two back (for swaps), one back, current.
  std::vector<int> back2(m + 1), back1(m + 1), row(m + 1);
  // Row 0: turning the empty prefix of a into the first j letters of b costs j insertions.
  for (int j = 0; j <= m; ++j) back1[j] = j;
  for (int i = 1; i <= n; ++i) {
    row[0] = i;
    int best = row[0];
    for (int j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int d = std::min({back1[j] + 1, row[j - 1] + 1, back1[j - 1] + cost});
      // Two swapped neighbours count as one edit. For "аб" against "ба" this gives 1 at i = 2, j =
      // 2, from back2[0] + 1, not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, back2[j - 2] + 1);
      row[j] = d;
      best = std::min(best, d);
    }
    // No cell of a later row can be lower than this row's minimum, so the distance can never fall
    // back to max.
    if (best > max) return max + 1;
    // Rotating the three buffers avoids copying; after the last pass back1 holds row n.
    std::swap(back2, back1);
    std::swap(back1, row);
  }
  return std::min(back1[m], max + 1);
}

std::vector<std::string> SuggestWords(const WordIndex& index, std::string_view typed, std::size_t limit,
                                      bool matchCase) {
  std::vector<std::string> out;
  const auto bytes = SearchTextBytes(Trimmed(typed));
  // Input that SearchTextBytes rejects, or that is blank after trimming, gets no suggestions.
  if (!bytes || bytes->empty()) return out;
  std::string word;
  for (char c : *bytes) {
    // Any non-letter (space, hyphen, digit) means the text is not one word, and nothing is
    // offered.
    if (!IsWordLetter(c)) return out;
    word.push_back(LowerLetter(c));
  }

  // The word itself, as the text writes it: first letter capital or not, the
  // case unlike the typed one first.
  if (const int32_t self = index.FormId(word); matchCase && self >= 0) {
    const WordIndex::Form& form = index.Forms()[static_cast<std::size_t>(self)];
    std::string capitalized = word;
    capitalized[0] = UpperLetter(capitalized[0]);
    std::vector<std::string> written;
    if (form.capitals > 0) written.push_back(capitalized);
    if (form.count > form.capitals) written.push_back(word);
    if (IsCapitalLetter((*bytes)[0])) std::reverse(written.begin(), written.end());
    for (const std::string& w : written) {
      // Only a spelling that differs from the typed bytes is offered. If every occurrence is
      // capitalised, typing "Господь" offers nothing here.
      if (w != *bytes) out.push_back(Cp1251ToUtf8(w));
    }
  }

  constexpr int kMaxEdits = 2;
  std::vector<std::tuple<int, int32_t, int32_t>> found;  // distance, -count, form
  const auto forms = index.Forms();
  for (std::size_t f = 0; f < forms.size(); ++f) {
    const std::string& text = forms[f].text;
    // The typed word itself never comes back as a distance match.
    if (text == word) continue;
    const int d = BoundedEditDistance(word, text, kMaxEdits);
    // Storing -count makes ascending order put frequent forms first.
    if (d <= kMaxEdits) found.emplace_back(d, -forms[f].count, static_cast<int32_t>(f));
  }
  const std::size_t keep = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(keep), found.end(),
                    [&forms](const auto& x, const auto& y) {
                      if (std::get<0>(x) != std::get<0>(y)) return std::get<0>(x) < std::get<0>(y);
                      if (std::get<1>(x) != std::get<1>(y)) return std::get<1>(x) < std::get<1>(y);
                      // Ties on distance and count fall back to the text, so the order does not
                      // depend on form ids.
                      return forms[std::get<2>(x)].text < forms[std::get<2>(y)].text;
                    });
  for (std::size_t i = 0; i < keep; ++i) {
    std::string shown = index.Display(std::get<2>(found[i]));
    // A display already listed appears once. With the self entries, out can hold up to limit + 2
    // strings.
    if (std::find(out.begin(), out.end(), shown) == out.end()) out.push_back(std::move(shown));
  }
  return out;
}

}  // namespace ormenta
