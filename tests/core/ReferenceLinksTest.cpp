/*
 * Checks LinkReferences, which wraps references found in HTML text in anchors whose href reads
 * ref:book:chapter:verse:lastChapter:lastVerse, and ReferenceOfLink, which turns such an href back
 * into a Reference or gives nullopt.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/references/ReferenceLinks.h"

namespace ormenta {
namespace {

TEST(ReferenceLinks, ReferencesInTheTextBecomeLinks) {
  struct Case {
    const char* html;
    const char* linked;
  };
  // Each case pairs input HTML with the output expected. A single verse links with 0:0 as its end.
  // In «Деян. 1:12–17, 21–26» only the part after the book name is linked, and the bare «21–26» is
  // left as it is.
  const Case cases[] = {
      {"<li>Авраам родил Исаака <small>(Мф. 1:2)</small></li>",
       "<li>Авраам родил Исаака <small>(<a href=\"ref:51:1:2:0:0\">Мф. 1:2</a>)</small></li>"},
      {"<td>Деян. 1:12–17, 21–26</td>", "<td><a href=\"ref:55:1:12:1:17\">Деян. 1:12–17</a>, 21–26</td>"},
      {"Ин. 5:30–6:2", "<a href=\"ref:54:5:30:6:2\">Ин. 5:30–6:2</a>"},
      {"Лк. 3:23-38", "<a href=\"ref:53:3:23:3:38\">Лк. 3:23-38</a>"},
      {"и 1 Кор. 13:4 тоже", "и <a href=\"ref:64:13:4:0:0\">1 Кор. 13:4</a> тоже"},
      // Not references: a chapter alone, a book the parser does not know, a
      // verse the chapter lacks, letters glued on before.
      {"Неделя 2-я по Пасхе", "Неделя 2-я по Пасхе"},
      {"Мф. 10", "Мф. 10"},
      {"Абв. 1:2", "Абв. 1:2"},
      {"Мф. 1:99", "Мф. 1:99"},
      {"ХМф. 1:2", "ХМф. 1:2"},
      // Markup, comments, the head and links stay as they are.
      {"<!-- Мф. 1:2 --><p title=\"Мф. 1:2\">x</p>", "<!-- Мф. 1:2 --><p title=\"Мф. 1:2\">x</p>"},
      {"<head><title>Мф. 1:2</title></head><body>Мф. 1:2</body>",
       "<head><title>Мф. 1:2</title></head><body><a href=\"ref:51:1:2:0:0\">Мф. 1:2</a></body>"},
      {"<a href=\"x\">Мф. 1:2</a> Мк. 1:1",
       "<a href=\"x\">Мф. 1:2</a> <a href=\"ref:52:1:1:0:0\">Мк. 1:1</a>"},
      {"", ""},
      {"\xd0", "\xd0"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkReferences(c.html), c.linked) << c.html;
}

TEST(ReferenceLinks, ALinkGivesItsReferenceBack) {
  EXPECT_EQ(ReferenceOfLink("ref:51:1:2:0:0"), (Reference{51, 1, 2, 0, 0}));
  EXPECT_EQ(ReferenceOfLink("ref:53:5:30:6:2"), (Reference{53, 5, 30, 6, 2}));
  // Rejected inputs include a wrong field count, book 0 or 78, chapter 29 of book 51, another
  // scheme and a field that is not a number.
  for (const char* bad : {"", "ref:", "ref:51:1:2:0", "ref:51:1:2:0:0:0", "ref:0:1:1:0:0", "ref:78:1:1:0:0",
                          "ref:51:29:1:0:0", "http://x", "ref:51:1:2:0:x"}) {
    EXPECT_EQ(ReferenceOfLink(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace ormenta
