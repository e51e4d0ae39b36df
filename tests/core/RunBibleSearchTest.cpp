#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ReaderState.h"
#include "core/search/BookDistribution.h"
#include "core/search/RunBibleSearch.h"
#include "core/text/Cp1251.h"
#include "core/text/EmbeddedTexts.h"
#include "core/words/WordLetters.h"

namespace ormenta {
namespace {

struct Listing {
  std::vector<int32_t> places;
  std::vector<int32_t> lengths;
  std::vector<std::string> lines;
  std::string caption;
  bool operator==(const Listing&) const = default;
};

Listing Shown(const FoundPlacesList& found) {
  Listing l;
  for (int32_t i = 0; i < found.Count(); ++i) {
    l.places.push_back(found.Place(i));
    l.lengths.push_back(found.Length(i));
    l.lines.push_back(found.Line(i));
  }
  l.caption = found.Caption();
  return l;
}

// One state for the file: the word index is built once.
ReaderState& State() {
  static ReaderState* state = [] {
    auto* s = new ReaderState;
    s->text = BibleText(EmbeddedBible());
    s->wordIndex.Start(s->text);
    return s;
  }();
  return *state;
}

TEST(RunBibleSearch, EachOptionShowsItsOwnSearch) {
  ReaderState& state = State();
  const FindRequest request{"свет", false, -1, -1};

  state.searchOptions = {};
  RunBibleSearch(state, request);
  BibleSearch plain;
  plain.Find(state.text, request);
  const Listing asTyped = Shown(state.found);
  EXPECT_EQ(asTyped.places, plain.Result().FoundPlaces);
  EXPECT_EQ(asTyped.caption, plain.Result().Caption());
  EXPECT_EQ(asTyped.lengths, std::vector<int32_t>(plain.Result().FoundPlaces.size(), 4));
  EXPECT_FALSE(state.found.AllForms());

  state.searchOptions = {false, true};
  RunBibleSearch(state, FindRequest{"всё", false, -1, -1});
  YoSearch yo;
  yo.Find(state.text, FindRequest{"все", false, -1, -1});
  EXPECT_EQ(Shown(state.found).places, yo.Result().FoundPlaces);

  // Every form wins over е = ё, which it includes; a form's whole length is marked.
  state.searchOptions = {true, true};
  RunBibleSearch(state, request);
  const Listing forms = Shown(state.found);
  EXPECT_TRUE(state.found.AllForms());
  EXPECT_GT(forms.places.size(), 0u);
  EXPECT_NE(forms.caption.find(" (все формы)"), std::string::npos);
  bool longer = false;
  for (std::size_t i = 0; i < forms.places.size(); ++i) {
    std::string word(state.text.Bytes().substr(static_cast<std::size_t>(forms.places[i]),
                                               static_cast<std::size_t>(forms.lengths[i])));
    for (char& c : word) c = LowerLetter(c);
    EXPECT_EQ(word.substr(0, 4), Utf8ToCp1251("свет")) << forms.lines[i];
    longer = longer || forms.lengths[i] > 4;
  }
  EXPECT_TRUE(longer) << "света, свету... are found too";

  // The chart counts what the list shows.
  const BookDistribution d = DistributeByBook(state.found.Shown());
  int32_t total = 0;
  for (int32_t c : d.counts) total += c;
  EXPECT_EQ(total, state.found.Count());
  state.searchOptions = {};
}

TEST(RunBibleSearch, SuggestsWordsForAMisspelling) {
  ReaderState& state = State();
  RunBibleSearch(state, FindRequest{"Вифлием", false, -1, -1});
  EXPECT_EQ(state.found.Count(), 0);
  const std::vector<std::string> words = SuggestionsFor(state, "Вифлием");
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front(), "Вифлеем");
  EXPECT_LE(words.size(), 3u);
}

TEST(WordIndexTask, BuildsOnceWhetherStartedOrNot) {
  const BibleText& text = State().text;
  WordIndexTask started;
  started.Start(text);
  started.Start(text);  // no second build
  WordIndexTask never;
  const WordIndex& a = started.Get(text);
  const WordIndex& b = never.Get(text);
  EXPECT_TRUE(started.Ready());
  EXPECT_TRUE(never.Ready());
  EXPECT_EQ(a.Tokens().size(), b.Tokens().size());
  EXPECT_EQ(a.Forms().size(), b.Forms().size());
  EXPECT_EQ(&started.Get(text), &a);
}

// As the program runs: the reader searches the text on the window thread
// while the worker still builds the index over it, and a reader who leaves
// at once drops the task mid-build (its destructor must wait, the text
// outlives it). Under ThreadSanitizer (scripts/tsan.sh) this is the race test.
TEST(WordIndexTask, BuildsWhileTheTextIsSearchedAndMayBeDroppedMidBuild) {
  for (const bool waitForIt : {true, false}) {
    ReaderState state;
    state.text = BibleText(EmbeddedBible());
    state.wordIndex.Start(state.text);
    BibleSearch plain;
    plain.Find(state.text, FindRequest{"свет", false, -1, -1});
    EXPECT_FALSE(plain.Result().FoundPlaces.empty());
    if (waitForIt) {
      state.searchOptions = {true, false};  // every form: waits for the index
      RunBibleSearch(state, FindRequest{"свет", false, -1, -1});
      EXPECT_TRUE(state.wordIndex.Ready());
      EXPECT_TRUE(state.found.AllForms());
      EXPECT_GT(state.found.Count(), 0);
    }
  }
}

TEST(FoundPlacesList, EmptyBeforeTheFirstSearch) {
  FoundPlacesList found;
  EXPECT_FALSE(found.HasSearch());
  EXPECT_EQ(found.Count(), 0);
  EXPECT_EQ(found.Caption(), "");
  EXPECT_FALSE(found.Incomplete());
}

}  // namespace
}  // namespace ormenta
