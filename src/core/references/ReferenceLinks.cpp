/*
 * Copies HTML in one pass and wraps reference-shaped text in ref: links. Tags and comments are
 * copied whole, and a flag tracks whether the scan is inside the head or an a element. Elsewhere,
 * at each position not preceded by a letter or digit, ReferenceEnd proposes candidate words.
 * Normalised turns their en dashes into hyphens, and the words are linked only if ParseReference
 * finds a reference. Href writes the reference's five fields; ReferenceOfLink reads back exactly
 * that form.
 */
#include "core/references/ReferenceLinks.h"

#include <charconv>
#include <cstdint>

namespace ormenta {
namespace {

constexpr std::string_view kScheme = "ref:";

// The code point at i and its length in bytes; a broken sequence reads as
// one byte that is no letter.
char32_t CodeAt(std::string_view s, std::size_t i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(s[i]);
  length = 1;
  if (b < 0x80) return b;
  if ((b & 0xE0) == 0xC0 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
    length = 2;
    return (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
  }
  if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
    length = 3;
    return (char32_t{b} & 0x0F) << 12 | (char32_t{static_cast<unsigned char>(s[i + 1])} & 0x3F) << 6 |
           (static_cast<unsigned char>(s[i + 2]) & 0x3F);
  }
  return 0xFFFD;
}

bool IsLetter(char32_t c) {
  // Latin letters, for names such as "John", and the whole Cyrillic block.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x0400 && c <= 0x04FF);
}
bool IsDigit(std::string_view s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
  while (IsDigit(s, i)) ++i;
  return i;
}

// A dash between numbers: '-' or the en dash.
std::size_t DashLength(std::string_view s, std::size_t i) {
  if (i < s.size() && s[i] == '-') return 1;
  // The en dash is three bytes in UTF-8, which is the length Normalised tests for.
  if (s.substr(i, 3) == "\u2013") return 3;
  return 0;
}

// The end of a reference that starts at i ("1 Кор. 13:4–7"), or i when none
// starts there. The text is that of a reference's shape; ParseReference
// decides whether it is one.
std::size_t ReferenceEnd(std::string_view s, std::size_t i) {
  std::size_t p = i;
  // Only a single-digit ordinal followed by one blank is taken. In "1Кор" the name starts with a
  // digit, so nothing starts there, and the following letters come after a digit.
  if (IsDigit(s, p) && p + 1 < s.size() && s[p + 1] == ' ') p += 2;  // "1 Кор."
  std::size_t length = 0;
  const std::size_t lettersStart = p;
  while (p < s.size() && IsLetter(CodeAt(s, p, length))) p += length;
  if (p == lettersStart) return i;
  if (p < s.size() && s[p] == '.') ++p;
  while (p < s.size() && s[p] == ' ') ++p;
  if (!IsDigit(s, p)) return i;
  p = SkipDigits(s, p);
  // A colon and a verse are required, so a chapter alone, as in "Ин 3", is never linked.
  if (p >= s.size() || s[p] != ':' || !IsDigit(s, p + 1)) return i;
  p = SkipDigits(s, p + 1);
  if (const std::size_t dash = DashLength(s, p); dash != 0 && IsDigit(s, p + dash)) {
    std::size_t q = SkipDigits(s, p + dash);
    // After the dash comes a verse, or a chapter with ":verse" as in "6:8–7:5".
    if (q < s.size() && s[q] == ':' && IsDigit(s, q + 1)) q = SkipDigits(s, q + 1);
    p = q;
  }
  return p;
}

// Only the words handed to ParseReference are normalised; the output keeps the original dash.
std::string Normalised(std::string_view words) {
  std::string out;
  for (std::size_t i = 0; i < words.size();) {
    if (const std::size_t dash = DashLength(words, i); dash == 3) {
      out += '-';
      i += dash;
    } else {
      out += words[i++];
    }
  }
  return out;
}

// Chapter 13, verses 4 to 7 of book B give "ref:B:13:4:13:7"; a single place ends with ":0:0".
std::string Href(const Reference& r) {
  return std::string(kScheme) + std::to_string(r.book) + ":" + std::to_string(r.chapter) + ":" +
         std::to_string(r.verse) + ":" + std::to_string(r.lastChapter) + ":" + std::to_string(r.lastVerse);
}

// Where the markup that starts at i ends, past its '>' ("-->" for a comment).
std::size_t MarkupEnd(std::string_view s, std::size_t i) {
  // An unclosed comment or tag runs to the end of the input, so the rest is copied as markup.
  if (s.substr(i, 4) == "<!--") {
    const std::size_t end = s.find("-->", i + 4);
    return end == std::string_view::npos ? s.size() : end + 3;
  }
  const std::size_t end = s.find('>', i);
  return end == std::string_view::npos ? s.size() : end + 1;
}

// The name must be lower case, since each tag byte is OR-ed with 0x20 before comparing; '/' is
// unchanged by this. The byte after the name must end it, so "<abbr>" is not "a" and "<header>" is
// not "head".
bool TagIs(std::string_view tag, std::string_view name) {
  if (tag.size() <= name.size() + 1) return false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const char c = tag[k + 1];
    if ((c | 0x20) != name[k]) return false;
  }
  const char after = tag[name.size() + 1];
  return after == '>' || after == ' ' || after == '\t' || after == '\n' || after == '/';
}

}  // namespace

std::string LinkReferences(std::string_view html) {
  std::string out;
  out.reserve(html.size() + html.size() / 8);
  // One flag with no nesting: any </a> or </head> clears it.
  bool skipping = false;  // inside the head or a link
  bool previousWasLetter = false;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t end = MarkupEnd(html, i);
      const std::string_view tag = html.substr(i, end - i);
      if (TagIs(tag, "head") || TagIs(tag, "a")) skipping = true;
      if (TagIs(tag, "/head") || TagIs(tag, "/a")) skipping = false;
      out += tag;
      i = end;
      // A reference may start right after markup, as in "<b>Мф. 1:2".
      previousWasLetter = false;
      continue;
    }
    // Stops a candidate from starting inside a word or number, such as at the "ф" of "Мф".
    if (!skipping && !previousWasLetter) {
      const std::size_t end = ReferenceEnd(html, i);
      if (end > i) {
        const std::string_view words = html.substr(i, end - i);
        // A rejected candidate falls through, and only its first character is copied, so the scan
        // goes on from there.
        const ParsedReference parsed = ParseReference(Normalised(words));
        if (parsed.status == ParsedReference::Status::kFound) {
          out += "<a href=\"" + Href(parsed.reference) + "\">";
          out += words;
          out += "</a>";
          i = end;
          previousWasLetter = false;
          continue;
        }
      }
    }
    std::size_t length = 0;
    const char32_t c = CodeAt(html, i, length);
    previousWasLetter = IsLetter(c) || (c >= '0' && c <= '9');
    out += html.substr(i, length);
    i += length;
  }
  return out;
}

// Exactly five colon-separated integers must fill the rest of the href: "ref:1:2" fails at the
// missing third value.
std::optional<Reference> ReferenceOfLink(std::string_view href) {
  if (!href.starts_with(kScheme)) return std::nullopt;
  href.remove_prefix(kScheme.size());
  int values[5] = {};
  for (int k = 0; k < 5; ++k) {
    const auto [next, error] = std::from_chars(href.data(), href.data() + href.size(), values[k]);
    if (error != std::errc()) return std::nullopt;
    href.remove_prefix(static_cast<std::size_t>(next - href.data()));
    if (k < 4) {
      if (href.empty() || href.front() != ':') return std::nullopt;
      href.remove_prefix(1);
    }
  }
  if (!href.empty()) return std::nullopt;
  Reference r{values[0], values[1], values[2], values[3], values[4]};
  // The book is checked first because ReferenceChapterCount indexes its tables by book. The verse
  // and stretch values are taken as read.
  if (r.book < 1 || r.book > 77 || r.chapter < 1 || r.chapter > ReferenceChapterCount(r.book))
    return std::nullopt;
  return r;
}

}  // namespace ormenta
