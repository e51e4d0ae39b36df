/*
 * Checks the CP1251 codec against the system's iconv for every byte from 1 to 255, in both
 * directions. It also checks that encoding puts "?" for cut or invalid UTF-8 and for characters
 * outside the code page.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

// Decodes one byte with iconv; an empty result means iconv refused the byte, which the test treats
// as unassigned.
std::string IconvToUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inp = in;
  char* outp = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  return r == static_cast<size_t>(-1) ? std::string() : std::string(out, outp);
}

TEST(Cp1251, EveryAssignedByteDecodesAsTheSystemCodecDoes) {
  for (int b = 1; b < 256; ++b) {
    const std::string expected = IconvToUtf8(static_cast<unsigned char>(b));
    if (expected.empty()) continue;  // unassigned in the code page
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Cp1251ToUtf8(one), expected) << "byte " << b;
    EXPECT_EQ(Utf8ToCp1251(expected), one) << "byte " << b;
  }
}

TEST(Cp1251, EncodesRussianTextAndMarksWhatItCannot) {
  EXPECT_EQ(Utf8ToCp1251("Гл.1"), "\xC3\xEB.1");
  EXPECT_EQ(Utf8ToCp1251("всё Ё"), "\xE2\xF1\xB8 \xA8");
  EXPECT_EQ(Utf8ToCp1251("a\xE2\x82"), "a??");  // cut sequence
  EXPECT_EQ(Utf8ToCp1251("\xFF"
                         "b"),
            "?b");                        // invalid lead byte
  EXPECT_EQ(Utf8ToCp1251("日本"), "??");  // outside the code page
  // Guillemets, the em dash and the number sign survive a round trip through the code page.
  EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251("Притч. «Слово» — №1")), "Притч. «Слово» — №1");
}

}  // namespace
}  // namespace ormenta
