#include "core/materials/MaterialCatalogue.h"

namespace ormenta {

const std::array<MaterialEntry, kMaterialCount> Materials = {{
    {"Древний Восток времен Ветхого Завета", "Gorvat", "_ShowMap", "three"},
    {"Палестина времен Ветхого Завета", "Gorvat", "_ShowMap", "one"},
    {"Палестина времен Нового Завета", "Gorvat", "_ShowMap", "two"},
    {"Толкование на Евангелие от Матфея", "Zamrel", "_readMatf", ""},
    {"Толкование на Евангелие от Марка", "Zamrel", "_readMark", ""},
    {"Толкование на Евангелие от Луки", "Zamrel", "_readLuka", ""},
    {"Толкование на Евангелие от Иоанна", "Zamrel", "_readIoann", ""},
    {"Толкование на Апокалипсис Св.Ровеля Арвельского", "Ostiva", "_readArv", ""},
    {"Толкование на Апокалипсис о.Велислава Ортина", "Ostiva", "_readOrt", ""},
    {"Паримии", "Delmor", "_readParem", ""},
    {"Родословие Иисуса, последовательность евангельских событий и др.", "Delmor", "_readPril", ""},
    {"Дидахе (Учение двенадцати апостолов)", "Ravesk", "_readDidahe", ""},
    {"Хронология жизни апостола Павла", "Ravesk", "_readHronPavel", ""},
    {"Указатель Евангельских и Апостольских чтений на каждый день года", "Ravesk", "_readChteniya", ""},
    {"Толкование на Деяния святых апостолов", "Delmor", "_readDeyan", ""},
    {"Толкование на 1-е послание Иоанна", "Delmor", "_read1ioan", ""},
    {"Толкование на 2-е послание Иоанна", "Delmor", "_read2ioan", ""},
    {"Толкование на 3-е послание Иоанна", "Delmor", "_read3ioan", ""},
    {"Толкование на 1-е послание Петра", "Delmor", "_read1petr", ""},
    {"Толкование на 2-е послание Петра", "Delmor", "_read2petr", ""},
    {"Толкование на послание Иакова", "Delmor", "_readiak", ""},
    {"Толкование на послание Иуды", "Delmor", "_readiud", ""},
    {"Толкование на послание к Римлянам", "Kuvrin", "_readrim", ""},
    {"Толкование на 1-е послание к Коринфянам", "Kuvrin", "_readkor", ""},
    {"Толкование на 2-е послание к Коринфянам", "Kuvrin", "_read2kor", ""},
    {"Толкование на послание к Галатам", "Kuvrin", "_readgalat", ""},
    {"Толкование на послание к Ефесянам", "Kuvrin", "_readEfes", ""},
    {"Толкование на послание к Филиппийцам", "Kuvrin", "_readfilip", ""},
    {"Толкование на послание к Колоссянам", "Kuvrin", "_readkoloss", ""},
    {"Толкование на 1-е послание к Фессалоникийцам", "Kuvrin", "_readFessalon", ""},
    {"Толкование на 2-е послание к Фессалоникийцам", "Kuvrin", "_read2Fessalon", ""},
    {"Толкование на 1-е послание к Тимофею", "Kuvrin", "_read1tim", ""},
    {"Толкование на 2-е послание к Тимофею", "Kuvrin", "_read2tim", ""},
    {"Толкование на послание к Титу", "Kuvrin", "_readtit", ""},
    {"Толкование на послание к Евреям", "Kuvrin", "_readEvr", ""},
}};

int MaterialByCaption(std::string_view caption) {
  for (int i = 0; i < kMaterialCount; ++i) {
    if (Materials[i].caption == caption) return i;
  }
  return -1;
}

}  // namespace ormenta
