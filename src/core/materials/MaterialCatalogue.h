#pragma once
#include <array>
#include <string_view>

namespace ormenta {

// Which library holds which supplementary material; rows in the order tried.
struct MaterialEntry {
  std::string_view caption;   // contents tree caption, matched exactly
  std::string_view library;   // library file, beside the executable
  std::string_view entry;     // entry point
  std::string_view argument;  // map name for _ShowMap, empty for texts

  bool IsMap() const { return !argument.empty(); }
};
inline constexpr int kMaterialCount = 35;
extern const std::array<MaterialEntry, kMaterialCount> Materials;

inline constexpr std::string_view kMapLibrary = "Gorvat.so";
inline constexpr std::string_view kMapEntry = "_ShowMap";

// The row whose caption equals the text exactly, or -1.
int MaterialByCaption(std::string_view caption);

}  // namespace ormenta
