/*
 * Indexes the scripture's words. Each occurrence becomes a token tagged with its lower-case form.
 * Forms are grouped under Snowball stems, and stems told apart only by a fleeting vowel are
 * merged. BuildWordIndex fills every table in one go: forms by hashing, occurrences per form and
 * forms per stem group by counting sort, and groups by union-find. Lookups then binary-search the
 * sorted id lists and slice flat arrays through start tables that have one entry more than their
 * items.
 */
#include "core/words/WordIndex.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <utility>

#include "core/text/Cp1251.h"
#include "core/text/TextGrammar.h"
#include "core/words/FleetingVowels.h"
#include "core/words/RussianStemmer.h"
#include "core/words/WordLetters.h"

namespace ormenta {

// The slice holds token indices in text order; form must be a valid id, since form + 1 indexes the
// start table.
std::span<const int32_t> WordIndex::Occurrences(int32_t form) const {
  return std::span<const int32_t>(occurrences_)
      .subspan(static_cast<std::size_t>(formStarts_[form]),
               static_cast<std::size_t>(formStarts_[form + 1] - formStarts_[form]));
}

std::span<const int32_t> WordIndex::FormsOfStem(std::string_view stemUtf8) const {
  // A hit returns the forms of the stem's whole merged group, so both stems of a fleeting-vowel
  // pair give the same list. An unknown stem gives an empty span.
  const auto it = std::lower_bound(stemsByText_.begin(), stemsByText_.end(), stemUtf8,
                                   [this](int32_t id, std::string_view key) { return stems_[id] < key; });
  if (it == stemsByText_.end() || stems_[*it] != stemUtf8) return {};
  const int32_t s = stemGroups_[*it];
  return std::span<const int32_t>(stemForms_)
      .subspan(static_cast<std::size_t>(stemStarts_[s]),
               static_cast<std::size_t>(stemStarts_[s + 1] - stemStarts_[s]));
}

int32_t WordIndex::FormId(std::string_view cp1251Lower) const {
  const auto it =
      std::lower_bound(formsByText_.begin(), formsByText_.end(), cp1251Lower,
                       [this](int32_t id, std::string_view key) { return forms_[id].text < key; });
  // Returns -1 when no form has exactly this text.
  return it != formsByText_.end() && forms_[*it].text == cp1251Lower ? *it : -1;
}

std::string WordIndex::Display(int32_t form) const {
  const Form& f = forms_[form];
  std::string text = f.text;
  // The form is shown capitalised when more than half its occurrences are: for 3 of 5, 6 > 5.
  if (f.capitals * 2 > f.count && !text.empty()) {
    text[0] = UpperLetter(text[0]);
  }
  return Cp1251ToUtf8(text);
}

WordIndex BuildWordIndex(const BibleText& text, std::span<const int32_t> bookStarts) {
  const std::string_view w = text.Bytes();
  WordIndex index(w, bookStarts);
  index.textLength_ = text.TextLength();
  index.tokens_.reserve(w.size() / 6);

  // Forms by the hash of their lower-case text, open addressing: the map of
  // forms is looked up once per word of the text, so it must be cheap.
  constexpr std::size_t kSlots = std::size_t{1} << 18;  // well above the ~50,000 forms
  // kSlots is a power of two, so masking the hash picks a slot, and the probe below wraps around
  // the same way.
  std::vector<int32_t> slots(kSlots, -1);
  const auto size = static_cast<int32_t>(w.size());
  std::string key;
  for (int32_t i = 0; i < size;) {
    if (!IsWordLetter(w[i])) {
      ++i;
      continue;
    }
    const int32_t begin = i;
    key.clear();
    uint32_t hash = 2166136261u;
    while (i < size && IsWordLetter(w[i])) {
      const char c = LowerLetter(w[i++]);
      key.push_back(c);
      hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // A word followed by '.' and a digit is dropped without a token or form.
    if (i + 1 < size && w[i] == '.' && IsDigit(w[i + 1])) continue;  // a heading marker
    std::size_t slot = hash & (kSlots - 1);
    while (slots[slot] >= 0 && index.forms_[slots[slot]].text != key) slot = (slot + 1) & (kSlots - 1);
    if (slots[slot] < 0) {
      // The table is kept at most half full, so probes stay short and always find an empty slot.
      if (index.forms_.size() * 2 >= kSlots) throw std::bad_alloc();  // no text of this program has so many
      slots[slot] = static_cast<int32_t>(index.forms_.size());
      index.forms_.push_back(WordIndex::Form{key, 0, 0, 0, i - begin});
    }
    WordIndex::Form& form = index.forms_[slots[slot]];
    const bool capital = IsCapitalLetter(w[begin]);
    ++form.count;
    form.capitals += capital;
    index.tokens_.emplace_back(begin, slots[slot], capital);
  }
  index.formsByText_.resize(index.forms_.size());
  for (std::size_t f = 0; f < index.forms_.size(); ++f) index.formsByText_[f] = static_cast<int32_t>(f);
  std::sort(index.formsByText_.begin(), index.formsByText_.end(),
            [&index](int32_t a, int32_t b) { return index.forms_[a].text < index.forms_[b].text; });

  // Occurrences grouped by form, in text order within each.
  const auto formCount = index.forms_.size();
  index.formStarts_.assign(formCount + 1, 0);
  // Counting sort: with form counts 2 and 1 the starts are 0, 2, 3. Each token then takes its
  // form's next free place, so text order holds within each form.
  for (std::size_t f = 0; f < formCount; ++f)
    index.formStarts_[f + 1] = index.formStarts_[f] + index.forms_[f].count;
  index.occurrences_.resize(index.tokens_.size());
  std::vector<int32_t> fill(index.formStarts_.begin(), index.formStarts_.end() - 1);
  for (std::size_t t = 0; t < index.tokens_.size(); ++t) {
    index.occurrences_[fill[index.tokens_[t].Form()]++] = static_cast<int32_t>(t);
  }

  // Stems, and the forms of each.
  RussianStemmer stemmer;
  std::vector<int32_t> stemCounts;
  {
    std::unordered_map<std::string, int32_t> stemIds;  // only while building
    for (WordIndex::Form& form : index.forms_) {
      auto [it, added] =
          stemIds.try_emplace(stemmer.Stem(form.text), static_cast<int32_t>(index.stems_.size()));
      if (added) {
        index.stems_.push_back(it->first);
        stemCounts.push_back(0);
      }
      form.stem = it->second;
    }
  }
  index.stemsByText_.resize(index.stems_.size());
  for (std::size_t s = 0; s < index.stems_.size(); ++s) index.stemsByText_[s] = static_cast<int32_t>(s);
  std::sort(index.stemsByText_.begin(), index.stemsByText_.end(),
            [&index](int32_t a, int32_t b) { return index.stems_[a] < index.stems_[b]; });

  // Stems of one word that a fleeting vowel tells apart become one: each
  // stem's forms go to the group of the stem it joins.
  std::vector<std::string> cp1251Stems;
  cp1251Stems.reserve(index.stems_.size());
  for (const std::string& stem : index.stems_) cp1251Stems.push_back(Utf8ToCp1251(stem));
  std::vector<StemmedForm> stemmed;
  stemmed.reserve(index.forms_.size());
  for (const WordIndex::Form& form : index.forms_) {
    StemmedForm f{form.text, form.stem, form.count, form.capitals};
    for (char& c : f.text) {
      // Stems come from text read with ё as е, so forms are folded the same way before being
      // matched against them.
      if (c == '\xB8') c = '\xE5';  // ё as е, as the stemmer reads it
    }
    stemmed.push_back(std::move(f));
  }
  index.merges_ = FindFleetingVowelPairs(cp1251Stems, stemmed);
  std::vector<int32_t> group(index.stems_.size());
  for (std::size_t s = 0; s < group.size(); ++s) group[s] = static_cast<int32_t>(s);
  auto root = [&group](int32_t s) {
    while (group[s] != s) s = group[s] = group[group[s]];
    return s;
  };
  for (const FleetingVowelPair& pair : index.merges_) {
    const int32_t a = root(pair.full), b = root(pair.reduced);
    // The smaller id becomes the root, so every group is named by its lowest stem id: a pair of 7
    // and 3 sets group[7] = 3.
    if (a != b) group[std::max(a, b)] = std::min(a, b);
  }
  index.stemGroups_.resize(index.stems_.size());
  for (std::size_t s = 0; s < index.stems_.size(); ++s) index.stemGroups_[s] = root(static_cast<int32_t>(s));
  for (WordIndex::Form& form : index.forms_) {
    // Forms now name their group root, so only roots receive counts, and any other stem's slice in
    // stemForms_ is empty.
    form.stem = root(form.stem);
    ++stemCounts[form.stem];
  }
  index.stemStarts_.assign(index.stems_.size() + 1, 0);
  for (std::size_t s = 0; s < index.stems_.size(); ++s)
    index.stemStarts_[s + 1] = index.stemStarts_[s] + stemCounts[s];
  index.stemForms_.resize(formCount);
  std::vector<int32_t> stemFill(index.stemStarts_.begin(), index.stemStarts_.end() - 1);
  // Forms are placed by a second counting sort, which keeps ascending form id order within each
  // group.
  for (std::size_t f = 0; f < formCount; ++f) {
    index.stemForms_[stemFill[index.forms_[f].stem]++] = static_cast<int32_t>(f);
  }
  return index;
}

}  // namespace ormenta
