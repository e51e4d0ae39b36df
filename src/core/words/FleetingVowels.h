#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ormenta {

// Stems of one word that differ by a vowel that drops out of its other forms
// (a "fleeting" vowel): любов-ь / любв-и, отец / отц-а, ден-ь / дн-я,
// лев / льв-а, боец / бойц-а. The stemmer cuts the endings but keeps the
// vowel, so without this the forms of such a word fall into two groups.
struct FleetingVowelPair {
  int32_t full = 0;     // the stem with the vowel
  int32_t reduced = 0;  // a stem without it
};

// A word form as the rule sees it: Windows-1251, lower case, ё as е.
struct StemmedForm {
  std::string text;
  int32_t stem = 0;
  int32_t count = 0;
  int32_t capitals = 0;
};

// The pairs among stems (Windows-1251, lower case, ё as е; forms name them by
// index). Only the bare form of a word (no ending: «любовь», «отец», the
// plural «сестер») keeps such a vowel, so the stem with it must be written
// bare, and the stem without it (almost) never; the forms without it must
// mostly be that stem and an ending of a noun or a verb, hard or soft as the
// bare form is, and a name joins only a name. That keeps «мир» from «мера»,
// «город» from «гордый», «подол» from «подле» and «Евер» from «еврей». A short
// word the stemmer left whole («дня», «сна», «льва») joins by its ending.
std::vector<FleetingVowelPair> FindFleetingVowelPairs(const std::vector<std::string>& stems,
                                                      const std::vector<StemmedForm>& forms);

}  // namespace ormenta
