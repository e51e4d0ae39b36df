#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/references/ParseReference.h"

namespace ormenta {

// The Bible references written in a material's HTML ("Мф. 1:2",
// "Деян. 6:8–7:5", "1 Кор. 13:4") made links: each becomes
// <a href="ref:book:chapter:verse:lastChapter:lastVerse">…</a> around its
// own words, which stay as they were. Only references with a chapter and a
// verse that ParseReference takes are linked; markup, comments, the head
// and existing links are left alone.
std::string LinkReferences(std::string_view html);

// The reference a link made by LinkReferences stands for.
std::optional<Reference> ReferenceOfLink(std::string_view href);

}  // namespace ormenta
