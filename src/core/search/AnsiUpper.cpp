#include "core/search/AnsiUpper.h"

namespace ormenta {
namespace {

constexpr std::array<unsigned char, 256> MakeTable() {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
  for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<unsigned char>(b - 0x20);
  for (int b = 0xE0; b <= 0xFF; ++b) t[b] = static_cast<unsigned char>(b - 0x20);  // а..я
  // The other Cyrillic pairs of the code page, lower-case byte first.
  constexpr unsigned char kPairs[][2] = {
      {0x90, 0x80},  // ђ Ђ
      {0x83, 0x81},  // ѓ Ѓ
      {0x9A, 0x8A},  // љ Љ
      {0x9C, 0x8C},  // њ Њ
      {0x9D, 0x8D},  // ќ Ќ
      {0x9E, 0x8E},  // ћ Ћ
      {0x9F, 0x8F},  // џ Џ
      {0xA2, 0xA1},  // ў Ў
      {0xBC, 0xA3},  // ј Ј
      {0xB4, 0xA5},  // ґ Ґ
      {0xB8, 0xA8},  // ё Ё
      {0xBA, 0xAA},  // є Є
      {0xBF, 0xAF},  // ї Ї
      {0xB3, 0xB2},  // і І
      {0xBE, 0xBD},  // ѕ Ѕ
  };
  for (const auto& pair : kPairs) t[pair[0]] = pair[1];
  return t;
}

constexpr std::array<unsigned char, 256> kTable = MakeTable();

}  // namespace

const std::array<unsigned char, 256>& AnsiUpperTable() {
  return kTable;
}

void AnsiUpper(const char* in, std::size_t size, char* out) {
  for (std::size_t i = 0; i < size; ++i)
    out[i] = static_cast<char>(kTable[static_cast<unsigned char>(in[i])]);
}

std::string AnsiUpper(std::string_view bytes) {
  std::string out(bytes.size(), '\0');
  AnsiUpper(bytes.data(), bytes.size(), out.data());
  return out;
}

}  // namespace ormenta
