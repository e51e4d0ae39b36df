#pragma once
#include <QString>
#include <cstddef>
#include <string_view>

namespace ormenta {

// UTF-8 text (the captions and messages kept as std::string) as QString.
inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// UTF-8 literals as QString, for tables of cases.
inline QString operator""_q(const char* utf8, std::size_t size) {
  return QString::fromUtf8(utf8, static_cast<qsizetype>(size));
}

}  // namespace ormenta
