/*
 * Finds runs of consecutive words whose stems match the typed words, using the word index. Every
 * occurrence of a form of the first stem is a candidate start; the following tokens are checked
 * against the remaining stems and the match is checked against the book range.
 */
#include "core/search/StemmedSearch.h"

#include <algorithm>
#include <new>

#include "core/search/SearchText.h"
#include "core/words/RussianStemmer.h"
#include "core/words/WordLetters.h"

namespace ormenta {
FoundRefs StemmedSearch::Find(const WordIndex& index, const FindRequest& request) {
  FoundRefs result(/*allForms=*/true);
  const auto typed = SearchTextBytes(request.text);
  if (!typed) return result;

  // The typed words and their stems; a word the text lacks finds nothing.
  RussianStemmer stemmer;
  std::vector<int32_t> stems;
  std::vector<bool> capitals;
  const std::string& t = *typed;
  for (std::size_t i = 0; i < t.size();) {
    if (!IsWordLetter(t[i])) {
      ++i;
      continue;
    }
    std::string word;
    // Whether the word is capitalised is taken from its first letter, before the word is lowered.
    capitals.push_back(IsCapitalLetter(t[i]));
    while (i < t.size() && IsWordLetter(t[i])) word.push_back(LowerLetter(t[i++]));
    const auto forms = index.FormsOfStem(stemmer.Stem(word));
    if (forms.empty()) return result;
    // The stem is kept as the index stores it, through its first form, so that it compares
    // directly with the token stems below.
    stems.push_back(index.Forms()[forms.front()].stem);
  }
  if (stems.empty()) return result;

  const auto bookStarts = index.Refs().BookStarts();
  const auto lastBook = static_cast<int>(bookStarts.size()) - 1;
  const bool fromChosen = request.fromBook >= 0 && request.fromBook <= lastBook;
  // The end is the next book's start, so only a book below the last has one; the last book, or no
  // choice, runs to the text's end.
  const bool toChosen = request.toBook >= 0 && request.toBook < lastBook;
  const int32_t start = fromChosen ? bookStarts[request.fromBook] : 0;
  const int32_t end = toChosen ? bookStarts[request.toBook + 1] : index.TextLength();

  // Tokens of the first word's forms, in text order.
  std::vector<int32_t> firsts;
  for (const int32_t form : index.FormsOfStem(index.Stem(stems[0]))) {
    const auto occ = index.Occurrences(form);
    firsts.insert(firsts.end(), occ.begin(), occ.end());
  }
  // The occurrence lists of the several forms are merged and sorted, so the places come out in
  // text order.
  std::sort(firsts.begin(), firsts.end());

  const auto tokens = index.Tokens();
  const auto forms = index.Forms();
  auto fits = [&](int32_t token, std::size_t k) {
    const WordIndex::Token& tk = tokens[token];
    return forms[tk.Form()].stem == stems[k] && (!request.matchCase || tk.Capital() == capitals[k]);
  };
  FoundRefTable::Pass pass(index.Refs(), start, request.matchCase);
  try {
    for (const int32_t first : firsts) {
      const int32_t pos = tokens[first].pos;
      if (pos < start) continue;
      const auto last = static_cast<std::size_t>(first) + stems.size() - 1;
      // A run of k words needs tokens first to first+k-1; the starts are sorted, so once one is
      // too near the end all later ones are as well.
      if (last >= tokens.size()) break;
      bool all = fits(first, 0);
      for (std::size_t k = 1; all && k < stems.size(); ++k) all = fits(first + static_cast<int32_t>(k), k);
      if (!all) continue;
      // The match runs from the first word's start to the last word's end: words at 100 (length 4)
      // and 106 (length 5) give 111 - 100 = 11.
      const int32_t length = tokens[last].pos + forms[tokens[last].Form()].length - pos;
      if (pos + length > end) continue;
      // Add fails only when the list is full, so the scan stops there.
      if (!result.Add(pos, length, pass.RefAt(pos))) break;
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory keeps the places found so far.
    result.MarkIncomplete();
  }
  return result;
}

}  // namespace ormenta
