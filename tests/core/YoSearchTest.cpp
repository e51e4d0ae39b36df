/*
 * Checks that YoSearch treats е and ё as one letter. Typing either spelling must give the merged
 * results of two plain BibleSearch runs. Text with neither letter must match the plain search
 * exactly, and WithoutYo must map both cases of ё. Plain and Merged build the expected listings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/search/BibleSearch.h"
#include "core/search/CountNoun.h"
#include "core/search/YoSearch.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::RealText;

struct Listing {
  std::vector<int32_t> places;
  std::vector<std::string> lines;
  bool operator==(const Listing&) const = default;
};

// The -1, -1 bounds search the whole text. Each found place is kept with its display line, index
// for index.
Listing Plain(std::string_view text, bool matchCase) {
  BibleSearch s;
  s.Find(RealText(), FindRequest{text, matchCase, -1, -1});
  Listing l{s.Result().FoundPlaces, {}};
  for (int32_t i = 0; i < s.Result().Count(); ++i) l.lines.push_back(s.Result().Line(i));
  return l;
}

// Sorting the (place, line) pairs puts the expected listing in text order. A place present in both
// inputs stays twice.
Listing Merged(const Listing& a, const Listing& b) {
  std::vector<std::pair<int32_t, std::string>> all;
  for (std::size_t i = 0; i < a.places.size(); ++i) all.emplace_back(a.places[i], a.lines[i]);
  for (std::size_t i = 0; i < b.places.size(); ++i) all.emplace_back(b.places[i], b.lines[i]);
  std::sort(all.begin(), all.end());
  Listing l;
  for (auto& [p, line] : all) {
    l.places.push_back(p);
    l.lines.push_back(line);
  }
  return l;
}

TEST(YoSearch, EAndYoFindEachOther) {
  YoSearch yo;
  for (bool matchCase : {true, false}) {
    SCOPED_TRACE(matchCase);
    const Listing both = Merged(Plain("всё", matchCase), Plain("все", matchCase));
    // Without any "всё" in the text the merge would just equal the "все" search, so the test would
    // pass vacuously.
    ASSERT_FALSE(Plain("всё", matchCase).places.empty());
    for (std::string_view typed : {"все", "всё"}) {
      yo.Find(RealText(), FindRequest{typed, matchCase, -1, -1});
      const FoundRefs& r = yo.Result();
      Listing got{r.FoundPlaces, {}};
      for (int32_t i = 0; i < r.Count(); ++i) got.lines.push_back(r.Line(i));
      EXPECT_EQ(got, both) << typed;
      // The match length is three letters whichever spelling is typed.
      EXPECT_EQ(r.FoundLength, 3);
      // The caption counts the merged places, not one spelling's.
      EXPECT_EQ(r.Caption(), CountWithNoun(static_cast<int64_t>(both.places.size()), "совпадение",
                                           "совпадения", "совпадений"));
    }
  }
}

TEST(YoSearch, TextWithoutEOrYoFindsWhatThePlainSearchFinds) {
  YoSearch yo;
  for (std::string_view typed : {"Вифлеем", "свет мира", "Иоанн", "агнец"}) {
    // Both searches get the same bounds, so their lines compare one for one.
    yo.Find(RealText(), FindRequest{typed, false, 50, 53});
    BibleSearch plain;
    plain.Find(RealText(), FindRequest{typed, false, 50, 53});
    EXPECT_EQ(yo.Result().FoundPlaces, plain.Result().FoundPlaces) << typed;
    for (int32_t i = 0; i < plain.Result().Count(); ++i)
      EXPECT_EQ(yo.Result().Line(i), plain.Result().Line(i));
  }
}

TEST(YoSearch, CapitalYoMatchesCapitalE) {
  // Lower-case ё is replaced too, and е is left as it is.
  EXPECT_EQ(WithoutYo("Ёлка ёж Е е"), "Елка еж Е е");
}

}  // namespace
}  // namespace ormenta
