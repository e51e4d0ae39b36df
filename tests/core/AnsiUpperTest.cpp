#include <gtest/gtest.h>

#include <optional>

#include "core/search/AnsiUpper.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

// Unicode capitals of the lower-case letters the code page holds: Latin a-z,
// Cyrillic а-я, ѐ-џ and ґ. Every other character has no capital in the page.
char16_t UnicodeUpper(char16_t c) {
  if (c >= u'a' && c <= u'z') return c - 0x20;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  if (c == 0x0491) return 0x0490;
  return c;
}

std::optional<unsigned char> ByteOf(char16_t c) {
  for (int b = 0; b < 256; ++b) {
    if (Cp1251ToUnicode(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  }
  return std::nullopt;
}

TEST(AnsiUpper, EveryByteAsTheCodePageDefinesItsCapital) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char16_t upper = UnicodeUpper(Cp1251ToUnicode(byte));
    const unsigned char expected = ByteOf(upper).value_or(byte);
    EXPECT_EQ(AnsiUpperTable()[b], expected) << "byte " << b;
  }
}

TEST(AnsiUpper, StringsKeepTheirLength) {
  const std::string mixed = Utf8ToCp1251("Бог сказал: да будет свет! ёЁ ґ і ї є ў џ, abc 12\t\r\n");
  EXPECT_EQ(Cp1251ToUtf8(AnsiUpper(mixed)), "БОГ СКАЗАЛ: ДА БУДЕТ СВЕТ! ЁЁ Ґ І Ї Є Ў Џ, ABC 12\t\r\n");
}

}  // namespace
}  // namespace ormenta
