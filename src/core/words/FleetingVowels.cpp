#include "core/words/FleetingVowels.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

// Windows-1251 lower-case letters used below.
constexpr char kO = '\xEE';         // о
constexpr char kE = '\xE5';         // е
constexpr char kSoftSign = '\xFC';  // ь
constexpr char kHardSign = '\xFA';  // ъ
constexpr char kShortI = '\xE9';    // й
constexpr char kTe = '\xF2';        // т
constexpr char kSha = '\xF8';       // ш

bool IsVowel(char c) {
  static constexpr std::string_view kVowels = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF";  // аеёиоуыэюя
  return kVowels.find(c) != std::string_view::npos;
}

bool IsConsonant(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0xE0 && !IsVowel(c) && c != kSoftSign && c != kHardSign && c != kShortI;
}

// A set of endings, given as UTF-8 words between blanks, kept in Windows-1251.
class Endings {
 public:
  explicit Endings(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
      const std::size_t blank = std::min(utf8.find(' ', at), utf8.size());
      endings_.push_back(Utf8ToCp1251(utf8.substr(at, blank - at)));
      at = blank + 1;
    }
  }
  bool Has(std::string_view cp1251) const {
    return std::find(endings_.begin(), endings_.end(), cp1251) != endings_.end();
  }
  const std::vector<std::string>& All() const { return endings_; }

 private:
  std::vector<std::string> endings_;
};

// Endings of nouns and verbs (not of long adjectives: «гордый» is no form of
// «город»).
const Endings kEndings(
    "а я у ю ы и е о ом ем ой ей ою ею ов ев ам ям ами ями ах ях ью ии ия ию ие ием ете ите ут ют ла ли ло "
    "ть "
    "ти те");
// Case endings of a noun alone, without those a verb shares (е, и, ем):
// asked of a name and of a stem that may be a verb's («поет» is no «пойти»).
const Endings kCaseEndings("а у ом ы ов ам ами ах я ю ям ями ях ей ью");
// Endings after a hard consonant (и too: «отроки», «пошли») and after a soft
// one: «подле» is no form of «подол», «одна» none of «одень».
const Endings kHardOnly("а у ом ы ов ам ами ах о ой ою и");
const Endings kSoftOnly("я ю и ей ям ями ях ью ем");
// The endings of a short word the stemmer leaves whole, after a hard and a
// soft consonant: «сна», «сну»… and «дня», «дню»… (not «дна», «дну»).
const Endings kHardEndings("а у ы е ом ов ам ами ах ем ою");
const Endings kSoftEndings("я ю и е ей ем ям ями ях ью");

struct StemFacts {
  bool bare = false;       // written without an ending (the stem, or the stem and ь)
  bool soft = false;       // that bare form ends in ь
  int32_t count = 0;       // occurrences of its forms
  int32_t capitals = 0;    // of them with a capital
  int32_t inflected = 0;   // of them the stem and one of kEndings
  int32_t cased = 0;       // of them the stem and one of kCaseEndings
  int32_t bareCount = 0;   // occurrences of the bare form
  int32_t hard = 0;        // of them the stem and one of kHardOnly
  int32_t softEnded = 0;   // of them the stem and one of kSoftOnly
  bool wholeWords = true;  // every form is the stem itself (the stemmer cut nothing)
};

}  // namespace

std::vector<FleetingVowelPair> FindFleetingVowelPairs(const std::vector<std::string>& stems,
                                                      const std::vector<StemmedForm>& forms) {
  std::unordered_map<std::string_view, int32_t> ids;
  ids.reserve(stems.size());
  for (std::size_t i = 0; i < stems.size(); ++i) ids.emplace(stems[i], static_cast<int32_t>(i));
  std::vector<StemFacts> facts(stems.size());
  for (const StemmedForm& form : forms) {
    const std::string& stem = stems[static_cast<std::size_t>(form.stem)];
    StemFacts& f = facts[static_cast<std::size_t>(form.stem)];
    f.count += form.count;
    f.capitals += form.capitals;
    if (form.text != stem) f.wholeWords = false;
    if (!form.text.starts_with(stem)) continue;
    const std::string_view rest = std::string_view(form.text).substr(stem.size());
    if (rest.empty() || (rest.size() == 1 && rest[0] == kSoftSign)) {
      f.bare = true;
      f.soft = f.soft || !rest.empty();
      f.bareCount += form.count;
    }
    if (kEndings.Has(rest)) f.inflected += form.count;
    if (kCaseEndings.Has(rest)) f.cased += form.count;
    if (kHardOnly.Has(rest)) f.hard += form.count;
    if (kSoftOnly.Has(rest)) f.softEnded += form.count;
  }
  // A name is written with a capital (nearly) always, another word mostly
  // not; a word seen once or twice, at the start of a sentence, may be either.
  auto name = [&facts](int32_t s) {
    const StemFacts& f = facts[static_cast<std::size_t>(s)];
    if (f.capitals * 2 <= f.count) return -1;
    return f.count >= 3 && f.capitals * 10 >= f.count * 9 ? 1 : 0;
  };

  std::vector<FleetingVowelPair> pairs;
  std::string candidate;
  for (std::size_t i = 0; i < stems.size(); ++i) {
    const std::string& s = stems[i];
    const std::size_t n = s.size();
    const auto full = static_cast<int32_t>(i);
    // The vowel stands before the last consonant: о or е between two
    // consonants, or е after a vowel (боец / бойца).
    if (n < 3 || !IsConsonant(s[n - 1]) || !facts[i].bare) continue;
    const char v = s[n - 2];
    if (v != kO && v != kE) continue;
    const std::string_view head(s.data(), n - 2);
    const bool afterVowel = IsVowel(head.back());
    if (afterVowel ? v == kO : !IsConsonant(head.back())) continue;
    // An infinitive («зависеть») is no bare form of a noun («зависть»).
    if (facts[i].soft && s[n - 1] == kTe && v == kE) continue;

    // A name, or a stem that may be a verb's («идет», «несешь»), joins only
    // forms that are plainly a noun's.
    const bool strict = name(full) > 0 || ((s[n - 1] == kTe || s[n - 1] == kSha) && v == kE);
    auto join = [&](int32_t reduced, bool whole) {
      const StemFacts& r = facts[static_cast<std::size_t>(reduced)];
      if (reduced == full || name(reduced) * name(full) < 0) return;
      if ((strict || name(reduced) > 0) && r.cased * 2 <= r.count) return;
      if (!whole && (facts[i].soft ? r.softEnded * 2 <= r.count : r.hard * 4 <= r.count)) return;
      pairs.push_back({full, reduced});
    };
    auto tryJoin = [&](std::string_view between) {
      candidate.assign(head);
      candidate += between;
      candidate += s[n - 1];
      const auto it = ids.find(candidate);
      if (it != ids.end()) {
        const StemFacts& r = facts[static_cast<std::size_t>(it->second)];
        // Hardly ever bare: «огнь» beside «огня» is an old spelling, «нард»
        // beside «народ» a word of its own.
        if (r.bareCount * 10 <= r.count && r.inflected * 2 > r.count) join(it->second, false);
        return;
      }
      // Too short for the stemmer: the whole forms, by their endings.
      const Endings& endings = facts[i].soft ? kSoftEndings : kHardEndings;
      // A single one («где» beside «год», «два» beside «дев») is chance.
      const std::size_t base = candidate.size();
      std::vector<int32_t> found;
      for (const std::string& ending : endings.All()) {
        candidate.resize(base);
        candidate += ending;
        const auto whole = ids.find(candidate);
        if (whole != ids.end() && facts[static_cast<std::size_t>(whole->second)].wholeWords) {
          found.push_back(whole->second);
        }
      }
      // Nor is a frequent word beside a few short ones («тем» beside «тьма»).
      int32_t shortCount = 0;
      for (const int32_t f : found) shortCount += facts[static_cast<std::size_t>(f)].count;
      if (found.size() >= 3 && facts[i].bareCount <= 2 * shortCount) {
        for (const int32_t f : found) join(f, true);
      }
    };
    if (afterVowel) {
      tryJoin(std::string_view(&kShortI, 1));  // боец / бойца
    } else {
      tryJoin({});                                            // отец / отца
      if (v == kE) tryJoin(std::string_view(&kSoftSign, 1));  // лев / льва
    }
  }
  // Two stems that claim the same forms («ров» and «рев», «рва»): the one
  // written bare more often keeps them.
  std::unordered_map<int32_t, int32_t> claimant;
  for (const FleetingVowelPair& p : pairs) {
    auto [it, added] = claimant.try_emplace(p.reduced, p.full);
    if (!added && facts[static_cast<std::size_t>(p.full)].bareCount >
                      facts[static_cast<std::size_t>(it->second)].bareCount) {
      it->second = p.full;
    }
  }
  std::erase_if(pairs, [&claimant](const FleetingVowelPair& p) { return claimant[p.reduced] != p.full; });
  return pairs;
}

}  // namespace ormenta
