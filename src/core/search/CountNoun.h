#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ormenta {

// The noun that goes with a number in Russian: one (1, 21, 101…), few (2–4,
// 22–24…) or many (0, 5–20, 25–30, 111–114…), as in «1 совпадение»,
// «3 совпадения», «12 совпадений».
std::string_view CountNoun(int64_t n, std::string_view one, std::string_view few, std::string_view many);

// The number and its noun: «21 совпадение».
std::string CountWithNoun(int64_t n, std::string_view one, std::string_view few, std::string_view many);

}  // namespace ormenta
