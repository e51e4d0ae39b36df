/*
 * Holds the table of supplementary materials and a lookup from a contents-tree caption to its row.
 * Each row names a caption, a library file and the entry point that produces the material. The
 * first three rows are maps: their non-empty argument is a map name, so IsMap sends them to the
 * map entry. The rest are texts with an empty argument, opened by calling their entry.
 */
#include "core/materials/MaterialCatalogue.h"

namespace ormenta {

// The size comes from kMaterialCount, and the table above has 35 rows. A brace list of fewer rows
// would still compile and leave default rows with empty views, for which IsMap is false and the
// library name is empty. Captions are UTF-8 and are matched byte for byte, so punctuation and
// spacing such as "Св.Ровеля" must stay exactly as the tree shows them.
const std::array<MaterialEntry, kMaterialCount> Materials = {{
    {"Древний Восток времен Ветхого Завета", "Gorvat.so", "_ShowMap", "three"},
    {"Палестина времен Ветхого Завета", "Gorvat.so", "_ShowMap", "one"},
    {"Палестина времен Нового Завета", "Gorvat.so", "_ShowMap", "two"},
    {"Толкование на Евангелие от Матфея", "Zamrel.so", "_readMatf", ""},
    {"Толкование на Евангелие от Марка", "Zamrel.so", "_readMark", ""},
    {"Толкование на Евангелие от Луки", "Zamrel.so", "_readLuka", ""},
    {"Толкование на Евангелие от Иоанна", "Zamrel.so", "_readIoann", ""},
    {"Толкование на Апокалипсис Св.Ровеля Арвельского", "Ostiva.so", "_readArv", ""},
    {"Толкование на Апокалипсис о.Велислава Ортина", "Ostiva.so", "_readOrt", ""},
    {"Паримии", "Delmor.so", "_readParem", ""},
    {"Родословие Иисуса, последовательность евангельских событий и др.", "Delmor.so", "_readPril", ""},
    {"Дидахе (Учение двенадцати апостолов)", "Ravesk.so", "_readDidahe", ""},
    {"Хронология жизни апостола Павла", "Ravesk.so", "_readHronPavel", ""},
    {"Указатель Евангельских и Апостольских чтений на каждый день года", "Ravesk.so", "_readChteniya", ""},
    {"Толкование на Деяния святых апостолов", "Delmor.so", "_readDeyan", ""},
    {"Толкование на 1-е послание Иоанна", "Delmor.so", "_read1ioan", ""},
    {"Толкование на 2-е послание Иоанна", "Delmor.so", "_read2ioan", ""},
    {"Толкование на 3-е послание Иоанна", "Delmor.so", "_read3ioan", ""},
    {"Толкование на 1-е послание Петра", "Delmor.so", "_read1petr", ""},
    {"Толкование на 2-е послание Петра", "Delmor.so", "_read2petr", ""},
    {"Толкование на послание Иакова", "Delmor.so", "_readiak", ""},
    {"Толкование на послание Иуды", "Delmor.so", "_readiud", ""},
    {"Толкование на послание к Римлянам", "Kuvrin.so", "_readrim", ""},
    {"Толкование на 1-е послание к Коринфянам", "Kuvrin.so", "_readkor", ""},
    {"Толкование на 2-е послание к Коринфянам", "Kuvrin.so", "_read2kor", ""},
    {"Толкование на послание к Галатам", "Kuvrin.so", "_readgalat", ""},
    {"Толкование на послание к Ефесянам", "Kuvrin.so", "_readEfes", ""},
    {"Толкование на послание к Филиппийцам", "Kuvrin.so", "_readfilip", ""},
    {"Толкование на послание к Колоссянам", "Kuvrin.so", "_readkoloss", ""},
    {"Толкование на 1-е послание к Фессалоникийцам", "Kuvrin.so", "_readFessalon", ""},
    {"Толкование на 2-е послание к Фессалоникийцам", "Kuvrin.so", "_read2Fessalon", ""},
    {"Толкование на 1-е послание к Тимофею", "Kuvrin.so", "_read1tim", ""},
    {"Толкование на 2-е послание к Тимофею", "Kuvrin.so", "_read2tim", ""},
    {"Толкование на послание к Титу", "Kuvrin.so", "_readtit", ""},
    {"Толкование на послание к Евреям", "Kuvrin.so", "_readEvr", ""},
}};

// Walks the rows in order with a plain byte comparison, so the first exact match wins. A caption
// that differs only in case, spacing or letter form (е against ё) is not found.
int MaterialByCaption(std::string_view caption) {
  for (int i = 0; i < kMaterialCount; ++i) {
    if (Materials[i].caption == caption) return i;
  }
  // An empty caption also ends here, since every row's caption is non-empty.
  return -1;
}

}  // namespace ormenta
