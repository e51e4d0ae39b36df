#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/navigation/ChapterSteps.h"
#include "core/parallels/ParallResource.h"
#include "core/parallels/ParallelIndex.h"
#include "core/text/BookCatalogue.h"
#include "core/text/EmbeddedTexts.h"
#include "fixtures/ParallFixture.h"
#include "fixtures/ParallelScan.h"

namespace ormenta {
namespace {

using testing::kParallFixture;
using testing::ScanParallels;

const ParallResource& RealParall() {
  static const ParallResource resource(EmbeddedParall());
  return resource;
}

TEST(ParallResource, EveryLineIsEndedByCrLf) {
  struct Case {
    std::string_view resource, text;
  } cases[] = {
      {"", ""},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    const ParallResource r(c.resource);
    EXPECT_EQ(r.ParallText, c.text) << c.resource;
    EXPECT_EQ(r.ParallLength, static_cast<int32_t>(c.text.size()));
  }
  // The carried resource is already in that shape and is used without a copy.
  EXPECT_EQ(RealParall().ParallText.data(), EmbeddedParall().data());
  EXPECT_EQ(RealParall().ParallLength, static_cast<int32_t>(EmbeddedParall().size()));
}

// Keys of the fixture, present and absent, with the references the last
// line holding each gives.
TEST(ParallelIndex, FindsTheLastLineOfAKeyOnTheFixture) {
  const ParallResource parall(kParallFixture);
  const ParallelIndex index(parall.ParallText);
  struct Case {
    std::string_view book, chapter, verse;
    std::optional<std::string_view> references;
  } cases[] = {
      {"1", "1", "1", "22-32:6;43-1:1;"}, {"1", "1", "10", "2-3:4;"},    {"1", "11", "1", "3-4:5;"},
      {"1", "1", "2", std::nullopt},      {"1", "1", "", std::nullopt},  {"1", "", "1", std::nullopt},
      {"01", "1", "1", std::nullopt},     {"22", "10", "7", "22-9:1;"},  {"22", "10", "1", "22-9:2;"},
      {"22", "111", "1", "22-134:1;"},    {"5", "1", "2", ""},           {"5", "1", "4", "22-1:1;2-1:1;"},
      {"5", "1", "5", std::nullopt},      {"5", "1", "6", std::nullopt}, {"27", "1", "1", std::nullopt},
      {"77", "22", "21", "1-1:1;"},
  };
  for (const auto& c : cases) {
    const std::string key = ParallelKey(c.book, c.chapter, c.verse);
    EXPECT_EQ(index.Find(key), c.references) << key;
  }
}

// The scan over the whole resource and the index give the same line for
// every verse of the text and for keys next to them that no line holds.
TEST(ParallelIndex, EqualsTheScanForEveryVerseOfTheRealText) {
  const std::string_view text = RealParall().ParallText;
  const ParallelIndex index(text);
  const auto scanned = testing::ScanEveryKey(text);
  const auto same = [](const std::string& key, std::optional<std::string_view> indexed,
                       std::optional<std::string_view> scan) {
    ASSERT_EQ(indexed.has_value(), scan.has_value()) << key;
    if (indexed) {
      ASSERT_EQ(indexed->data(), scan->data()) << key;  // the same line, not just equal text
      ASSERT_EQ(indexed->size(), scan->size()) << key;
    }
  };

  std::set<std::string> swept;
  for (int book = 1; book <= kBookCount; ++book) {
    const std::string b = std::to_string(book);
    for (int chapter = 1; chapter <= ChapterCounts[book - 1] + 1; ++chapter) {
      const std::string c = std::to_string(chapter);
      const int verses = chapter <= ChapterCounts[book - 1] ? VerseCount(book, chapter) : 1;
      for (int verse = 0; verse <= verses + 1; ++verse) {
        swept.insert(ParallelKey(b, c, std::to_string(verse)));
      }
      swept.insert(ParallelKey(b, c, ""));  // a heading line
    }
  }
  for (const char* key : {"!0-1:1\"", "!78-1:1\"", "!1-01:1\"", "!1-1:01\""}) swept.insert(key);

  int n = 0;
  for (const auto& key : swept) {
    const auto found = scanned.find(key);
    same(key, index.Find(key),
         found == scanned.end() ? std::nullopt : std::optional<std::string_view>(found->second));
    if (++n % 101 == 0) same(key, index.Find(key), ScanParallels(text, key));  // the key-by-key scan too
  }
  for (const char* key : {"!1-1:1\"", "!1-1:3\"", "!22-10:7\"", "!22-111:1\"", "!22-144:9\"", "!3-11:47\"",
                          "!1-1:2\"", "!27-1:1\"", "!77-22:21\"", "!77-22:22\""}) {
    same(key, index.Find(key), ScanParallels(text, key));
  }

  // Every key the resource holds was among them.
  for (const auto& [key, references] : scanned) EXPECT_TRUE(swept.contains(std::string(key))) << key;
}

// The same on the fixture, whose keys repeat and stand out of order.
TEST(ParallelIndex, EqualsTheKeyByKeyScanOnTheFixture) {
  const ParallResource parall(kParallFixture);
  const ParallelIndex index(parall.ParallText);
  for (const char* key : {"!1-1:1\"", "!1-1:10\"", "!1-11:1\"", "!1-1:2\"", "!22-10:7\"", "!22-10:1\"",
                          "!22-111:1\"", "!5-1:1\"", "!5-1:2\"", "!5-1:3\"", "!27-1:1\"", "!77-22:21\""}) {
    EXPECT_EQ(index.Find(key), ScanParallels(parall.ParallText, key)) << key;
  }
}

TEST(ParallelIndex, AnEmptyResourceFindsNothing) {
  EXPECT_FALSE(ParallelIndex().Find("!1-1:1\""));
  EXPECT_FALSE(ParallelIndex("").Find("!1-1:1\""));
  EXPECT_FALSE(ParallelIndex("!").Find("!"));
}

}  // namespace
}  // namespace ormenta
