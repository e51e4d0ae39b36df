#pragma once

namespace ormenta {

// The program's name as the desktop shows it, with its version.
inline constexpr const char* kApplicationTitle = "Ормента 1.4";
inline constexpr const char* kMainCaption = "Священные книги Ветхого и Нового Завета";

}  // namespace ormenta
