/*
 * Turns a checked Reference into go-to targets and text positions. TargetOf builds the target for
 * psalm 151 itself and hands every other place to ChapterTarget. LocateReference runs both targets
 * through LocateJump, and for a stretch moves the end to the close of its last verse line.
 */
#include "core/references/ReferenceJump.h"

#include <string>

#include "core/text/BookCatalogue.h"
#include "core/text/TextGrammar.h"

namespace ormenta {
namespace {

constexpr int kPsalter = 22;
constexpr int kPsalm151 = 151;

JumpTarget TargetOf(int book, int chapter, int verse) {
  if (book == kPsalter && chapter == kPsalm151) {
    return JumpTarget{std::string(2, kTab), std::string(1, kTab) + std::to_string(verse),
                      BookStarts[kPsalter - 1] + 1};
  }
  return ChapterTarget(book, chapter, verse);
}

}  // namespace

JumpTarget ReferenceTarget(const Reference& ref) {
  // Verse 0 means no verse was given, so the target is the chapter's first verse.
  return TargetOf(ref.book, ref.chapter, ref.verse == 0 ? 1 : ref.verse);
}

JumpTarget ReferenceLastTarget(const Reference& ref) {
  if (!ref.IsRange()) return ReferenceTarget(ref);
  return TargetOf(ref.book, ref.lastChapter, ref.lastVerse);
}

std::optional<ReferencePlace> LocateReference(const BibleText& text, const Reference& ref) {
  const auto first = LocateJump(text, ReferenceTarget(ref));
  if (!first) return std::nullopt;
  ReferencePlace place{first->p1, first->p2, first->p2};
  if (ref.IsRange()) {
    const auto last = LocateJump(text, ReferenceLastTarget(ref));
    // If the last verse cannot be found, nothing is returned rather than a partial stretch.
    if (!last) return std::nullopt;
    place.end = text.LineEnd(text.LineOf(last->p2));
  }
  return place;
}

}  // namespace ormenta
