#pragma once

namespace ormenta {

// The find field's extra ways of searching the Bible, off at start and kept
// for the run only (the settings file has no room for them).
struct SearchOptions {
  bool allForms = false;  // "Все формы слова": whole words sharing the stem
  bool yoAsE = false;     // е and ё (Е and Ё) match each other
};

}  // namespace ormenta
