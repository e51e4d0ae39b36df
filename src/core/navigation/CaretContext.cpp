#include "core/navigation/CaretContext.h"

#include "core/text/Cp1251.h"
#include "core/text/PlaceStrings.h"
#include "core/text/TextGrammar.h"

namespace ormenta {
namespace {

// А..я of Windows-1251; Ё, ё and Latin letters do not count.
bool IsLetter(const BibleText& text, int32_t pos) {
  return pos >= 0 && pos < text.TextLength() && static_cast<unsigned char>(text.At(pos)) >= 0xC0;
}

bool IsDelimiter(const BibleText& text, int32_t pos) {
  if (pos < 0 || pos >= text.TextLength()) return true;
  const char c = text.At(pos);
  return c == kTab || c == '\r' || IsDigit(c);
}

}  // namespace

CaretMenuState CaretContext::Prepare(const BibleText& text, int32_t c, std::string_view panel1,
                                     std::string_view panel2, const PlaceTracker& place) {
  CaretMenuState state;

  // The run of letters that holds the character just before the caret.
  int32_t b = c;
  while (IsLetter(text, b - 1)) --b;
  int32_t e = c;
  while (IsLetter(text, e - 1)) ++e;
  const int32_t wordLength = e - b - 1;
  if (wordLength < 2) {
    state.findWordCaption = "Найти слово:";
  } else {
    CaretWord = Cp1251ToUtf8(text.Bytes().substr(b, wordLength));
    state.findWordEnabled = true;
    state.findWordCaption = "Найти слово: \"" + CaretWord + "\"";
  }

  // The run without delimiters that holds the character at the caret.
  b = c + 1;
  while (!IsDelimiter(text, b - 1)) --b;
  e = c + 1;
  while (!IsDelimiter(text, e - 1)) ++e;
  const int32_t stretch = e - b - 1;
  CaretVerseText = stretch >= 2 ? Cp1251ToUtf8(text.Bytes().substr(b, stretch)) : std::string();

  CaretVerseRef.clear();
  // A verse before its book's first heading has no chapter, so no reference.
  if (!CaretVerseText.empty() && !Trimmed(panel1).empty() && Trimmed(panel2) != "Ст." &&
      !Trimmed(place.LastPlaceChapter).empty()) {
    const std::string ref = place.LastPlaceBook + std::string(Trimmed(place.LastPlaceChapter)) + ":" +
                            std::string(Trimmed(place.LastPlaceVerse));
    CaretVerseRef = std::string(Utf8Prefix(ref, kMaxPlaceChars));
  }
  state.copyVerseEnabled = !CaretVerseRef.empty();
  state.copyVerseCaption = "Копировать стих: " + CaretVerseRef;
  return state;
}

std::optional<std::string> CaretContext::TakeVerseCopy() {
  if (CaretVerseRef.empty()) return std::nullopt;
  std::string copy = "[" + CaretVerseRef + "] " + CaretVerseText;
  CaretVerseRef.clear();
  return copy;
}

}  // namespace ormenta
