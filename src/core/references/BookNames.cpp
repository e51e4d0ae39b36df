/*
 * Gathers every book name into one list, reducing each to a comparison key, and answers lookups by
 * key and the inflected forms of a book's name. MakeNames takes the catalogue's abbreviations,
 * short names and titles, then the aliases. It converts each to Windows-1251 and keys it with
 * BookNameKey, and BookNames keeps that list for the program's life. BookByNameKey first looks a
 * key up exactly, where the earliest name in that order wins. Failing that, it matches by prefix
 * when only one book begins with the key. A key only matches if it was made by BookNameKey from
 * Windows-1251 text, like the stored ones.
 */
#include "core/references/BookNames.h"

#include <array>
#include <unordered_map>

#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

// Windows-1251 letters: Latin, А..я, Ё and ё (the only other letters the text uses).
bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

// Lowercases Latin letters and the upper Cyrillic block by adding 32, and folds both forms of Ё
// onto е, so neither case nor ё/е changes a key.
unsigned char FoldLetter(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);
  if (c == 0xA8 || c == 0xB8) return 0xE5;  // Ё, ё -> е
  return c;
}

bool IsDigitByte(unsigned char c) {
  return c >= '0' && c <= '9';
}

// Two forms of one book's name. kInflections holds one per book in book order and is read at index
// book − 1.
struct Inflection {
  std::string_view prepositional;
  std::string_view genitive;
};

// Book by book: the name after "в" and after "главе N".
constexpr std::array<Inflection, kBookCount> kInflections = {{
    {"Книге Бытия", "Книги Бытия"},                                                          // 1
    {"Книге Исход", "Книги Исход"},                                                          // 2
    {"Книге Левит", "Книги Левит"},                                                          // 3
    {"Книге Чисел", "Книги Чисел"},                                                          // 4
    {"Книге Второзаконие", "Книги Второзаконие"},                                            // 5
    {"Книге Иисуса Навина", "Книги Иисуса Навина"},                                          // 6
    {"Книге Судей израилевых", "Книги Судей израилевых"},                                    // 7
    {"Книге Руфи", "Книги Руфи"},                                                            // 8
    {"Первой книге Царств", "Первой книги Царств"},                                          // 9
    {"Второй книге Царств", "Второй книги Царств"},                                          // 10
    {"Третьей книге Царств", "Третьей книги Царств"},                                        // 11
    {"Четвёртой книге Царств", "Четвёртой книги Царств"},                                    // 12
    {"Первой книге Паралипоменон", "Первой книги Паралипоменон"},                            // 13
    {"Второй книге Паралипоменон", "Второй книги Паралипоменон"},                            // 14
    {"Первой книге Ездры", "Первой книги Ездры"},                                            // 15
    {"Книге Неемии", "Книги Неемии"},                                                        // 16
    {"Второй книге Ездры", "Второй книги Ездры"},                                            // 17
    {"Книге Товита", "Книги Товита"},                                                        // 18
    {"Книге Иудифи", "Книги Иудифи"},                                                        // 19
    {"Книге Есфири", "Книги Есфири"},                                                        // 20
    {"Книге Иова", "Книги Иова"},                                                            // 21
    {"Псалтыри", "Псалтыри"},                                                                // 22
    {"Притчах Соломона", "Притчей Соломона"},                                                // 23
    {"Книге Екклезиаста", "Книги Екклезиаста"},                                              // 24
    {"Песни песней Соломона", "Песни песней Соломона"},                                      // 25
    {"Книге Премудрости Соломона", "Книги Премудрости Соломона"},                            // 26
    {"Книге Премудрости Иисуса, сына Сирахова", "Книги Премудрости Иисуса, сына Сирахова"},  // 27
    {"Книге пророка Исаии", "Книги пророка Исаии"},                                          // 28
    {"Книге пророка Иеремии", "Книги пророка Иеремии"},                                      // 29
    {"Плаче Иеремии", "Плача Иеремии"},                                                      // 30
    {"Послании Иеремии", "Послания Иеремии"},                                                // 31
    {"Книге пророка Варуха", "Книги пророка Варуха"},                                        // 32
    {"Книге пророка Иезекииля", "Книги пророка Иезекииля"},                                  // 33
    {"Книге пророка Даниила", "Книги пророка Даниила"},                                      // 34
    {"Книге пророка Осии", "Книги пророка Осии"},                                            // 35
    {"Книге пророка Иоиля", "Книги пророка Иоиля"},                                          // 36
    {"Книге пророка Амоса", "Книги пророка Амоса"},                                          // 37
    {"Книге пророка Авдия", "Книги пророка Авдия"},                                          // 38
    {"Книге пророка Ионы", "Книги пророка Ионы"},                                            // 39
    {"Книге пророка Михея", "Книги пророка Михея"},                                          // 40
    {"Книге пророка Наума", "Книги пророка Наума"},                                          // 41
    {"Книге пророка Аввакума", "Книги пророка Аввакума"},                                    // 42
    {"Книге пророка Софонии", "Книги пророка Софонии"},                                      // 43
    {"Книге пророка Аггея", "Книги пророка Аггея"},                                          // 44
    {"Книге пророка Захарии", "Книги пророка Захарии"},                                      // 45
    {"Книге пророка Малахии", "Книги пророка Малахии"},                                      // 46
    {"Первой книге Маккавейской", "Первой книги Маккавейской"},                              // 47
    {"Второй книге Маккавейской", "Второй книги Маккавейской"},                              // 48
    {"Третьей книге Маккавейской", "Третьей книги Маккавейской"},                            // 49
    {"Третьей книге Ездры", "Третьей книги Ездры"},                                          // 50
    {"Евангелии от Матфея", "Евангелия от Матфея"},                                          // 51
    {"Евангелии от Марка", "Евангелия от Марка"},                                            // 52
    {"Евангелии от Луки", "Евангелия от Луки"},                                              // 53
    {"Евангелии от Иоанна", "Евангелия от Иоанна"},                                          // 54
    {"Деяниях святых апостолов", "Деяний святых апостолов"},                                 // 55
    {"Послании Иакова", "Послания Иакова"},                                                  // 56
    {"Первом послании Петра", "Первого послания Петра"},                                     // 57
    {"Втором послании Петра", "Второго послания Петра"},                                     // 58
    {"Первом послании Иоанна", "Первого послания Иоанна"},                                   // 59
    {"Втором послании Иоанна", "Второго послания Иоанна"},                                   // 60
    {"Третьем послании Иоанна", "Третьего послания Иоанна"},                                 // 61
    {"Послании Иуды", "Послания Иуды"},                                                      // 62
    {"Послании к Римлянам", "Послания к Римлянам"},                                          // 63
    {"Первом послании к Коринфянам", "Первого послания к Коринфянам"},                       // 64
    {"Втором послании к Коринфянам", "Второго послания к Коринфянам"},                       // 65
    {"Послании к Галатам", "Послания к Галатам"},                                            // 66
    {"Послании к Ефесянам", "Послания к Ефесянам"},                                          // 67
    {"Послании к Филиппийцам", "Послания к Филиппийцам"},                                    // 68
    {"Послании к Колоссянам", "Послания к Колоссянам"},                                      // 69
    {"Первом послании к Фессалоникийцам", "Первого послания к Фессалоникийцам"},             // 70
    {"Втором послании к Фессалоникийцам", "Второго послания к Фессалоникийцам"},             // 71
    {"Первом послании к Тимофею", "Первого послания к Тимофею"},                             // 72
    {"Втором послании к Тимофею", "Второго послания к Тимофею"},                             // 73
    {"Послании к Титу", "Послания к Титу"},                                                  // 74
    {"Послании к Филимону", "Послания к Филимону"},                                          // 75
    {"Послании к Евреям", "Послания к Евреям"},                                              // 76
    {"Откровении Иоанна Богослова", "Откровения Иоанна Богослова"},                          // 77
}};

// An extra name for a book, using the same 1-based numbers as the catalogue lists. An entry with
// offered false still resolves as a typed name, but its text in BookNames is empty, and
// CompleteBookName skips names with empty text.
struct Alias {
  int book;
  std::string_view name;
  bool offered = false;  // a Russian name as readers say it, offered for completion
};

// Names people type that the catalogue does not hold: common Russian short
// forms, and the names of English references (the numbering of chapters and
// psalms stays that of this text). The catalogue names the Gospels «От
// Марка»; a reader types «Мар…» for Марк, so such names are offered too.
constexpr Alias kAliases[] = {
    {1, "Gen"},
    {1, "Genesis"},
    {2, "Exod"},
    {2, "Ex"},
    {2, "Exodus"},
    {3, "Lev"},
    {3, "Leviticus"},
    {4, "Num"},
    {4, "Numbers"},
    {5, "Deut"},
    {5, "Deuteronomy"},
    {6, "Josh"},
    {6, "Joshua"},
    {6, "Навин", true},
    {7, "Judg"},
    {7, "Judges"},
    {7, "Судей", true},
    {8, "Ruth"},
    {9, "1 Sam"},
    {9, "1 Samuel"},
    {10, "2 Sam"},
    {10, "2 Samuel"},
    {11, "1 Kgs"},
    {11, "1 Kings"},
    {12, "2 Kgs"},
    {12, "2 Kings"},
    {13, "1 Chr"},
    {13, "1 Chronicles"},
    {14, "2 Chr"},
    {14, "2 Chronicles"},
    {15, "Ezra"},
    {16, "Neh"},
    {16, "Nehemiah"},
    {16, "Неемия", true},
    {18, "Tob"},
    {18, "Tobit"},
    {19, "Jdt"},
    {19, "Judith"},
    {20, "Esth"},
    {20, "Esther"},
    {21, "Job"},
    {22, "Ps"},
    {22, "Psa"},
    {22, "Psalm"},
    {22, "Psalms"},
    {22, "Псалом"},
    {22, "Псалмы"},
    {23, "Prov"},
    {23, "Proverbs"},
    {24, "Eccl"},
    {24, "Ecclesiastes"},
    {24, "Екклезиаст", true},
    {25, "Song"},
    {25, "Song of Songs"},
    {26, "Wis"},
    {26, "Wisdom"},
    {27, "Sir"},
    {27, "Sirach"},
    {28, "Isa"},
    {28, "Isaiah"},
    {29, "Jer"},
    {29, "Jeremiah"},
    {30, "Lam"},
    {30, "Lamentations"},
    {32, "Bar"},
    {32, "Baruch"},
    {33, "Ezek"},
    {33, "Ezekiel"},
    {34, "Dan"},
    {34, "Daniel"},
    {35, "Hos"},
    {35, "Hosea"},
    {36, "Joel"},
    {37, "Amos"},
    {38, "Obad"},
    {38, "Obadiah"},
    {39, "Jonah"},
    {40, "Mic"},
    {40, "Micah"},
    {41, "Nah"},
    {41, "Nahum"},
    {42, "Hab"},
    {42, "Habakkuk"},
    {43, "Zeph"},
    {43, "Zephaniah"},
    {44, "Hag"},
    {44, "Haggai"},
    {45, "Zech"},
    {45, "Zechariah"},
    {46, "Mal"},
    {46, "Malachi"},
    {47, "1 Macc"},
    {47, "1 Maccabees"},
    {48, "2 Macc"},
    {48, "2 Maccabees"},
    {49, "3 Macc"},
    {49, "3 Maccabees"},
    {51, "Matt"},
    {51, "Mt"},
    {51, "Matthew"},
    {51, "Мт"},
    {51, "Матфей", true},
    {51, "Матфея"},
    {52, "Mark"},
    {52, "Mk"},
    {52, "Мр"},
    {52, "Марк", true},
    {52, "Марка"},
    {53, "Luke"},
    {53, "Lk"},
    {53, "Лука", true},
    {53, "Луки"},
    {54, "John"},
    {54, "Jn"},
    {54, "Иоанн", true},
    {54, "Иоанна"},
    {55, "Acts"},
    {55, "Деяния апостолов", true},
    {56, "Jas"},
    {56, "James"},
    {56, "Иаков", true},
    {57, "1 Pet"},
    {57, "1 Peter"},
    {57, "1 Петр", true},
    {58, "2 Pet"},
    {58, "2 Peter"},
    {58, "2 Петр", true},
    {59, "1 John"},
    {59, "1 Jn"},
    {59, "1 Иоанн", true},
    {60, "2 John"},
    {60, "2 Jn"},
    {60, "2 Иоанн", true},
    {61, "3 John"},
    {61, "3 Jn"},
    {61, "3 Иоанн", true},
    {62, "Jude"},
    {62, "Иуда", true},
    {63, "Rom"},
    {63, "Romans"},
    {64, "1 Cor"},
    {64, "1 Corinthians"},
    {65, "2 Cor"},
    {65, "2 Corinthians"},
    {66, "Gal"},
    {66, "Galatians"},
    {67, "Eph"},
    {67, "Ephesians"},
    {68, "Phil"},
    {68, "Philippians"},
    {68, "Фил"},
    {69, "Col"},
    {69, "Colossians"},
    {70, "1 Thess"},
    {70, "1 Thessalonians"},
    {70, "1 Сол"},
    {70, "1 Солунянам", true},
    {71, "2 Thess"},
    {71, "2 Thessalonians"},
    {71, "2 Сол"},
    {71, "2 Солунянам", true},
    {72, "1 Tim"},
    {72, "1 Timothy"},
    {73, "2 Tim"},
    {73, "2 Timothy"},
    {74, "Titus"},
    {75, "Phlm"},
    {75, "Philemon"},
    {76, "Heb"},
    {76, "Hebrews"},
    {77, "Rev"},
    {77, "Revelation"},
    {77, "Апок"},
    {77, "Апокалипсис", true},
};

// The catalogue text without the mark of the non-canonical books.
std::string_view WithoutMark(std::string_view s) {
  while (!s.empty() && (s.back() == '*' || s.back() == ' ')) s.remove_suffix(1);
  // Trailing '*' and spaces are stripped in any mix, so both «X *» and «X*» give «X».
  return s;
}

// The order of the list is its precedence: BookByNameKey keeps the first book stored under a key,
// and CompleteBookName offers names in this order. So abbreviations come before short names,
// titles and aliases.
std::vector<BookName> MakeNames() {
  std::vector<BookName> names;
  auto add = [&names](int book, std::string_view utf8, bool offered) {
    // The key is made from the Windows-1251 bytes, while the text kept for completion stays UTF-8.
    // A name that is not offered keeps an empty text.
    names.push_back(BookName{book, BookNameKey(Utf8ToCp1251(utf8)), offered ? std::string(utf8) : ""});
  };
  // The catalogue lists are indexed from 0 while books count from 1, hence k − 1.
  for (int k = 1; k <= kBookCount; ++k) add(k, BookAbbrevs[k - 1], true);
  // Short names and titles lose the non-canonical mark, so their key and offered text hold the
  // name alone.
  for (int k = 1; k <= kBookCount; ++k) add(k, WithoutMark(BookShortNames[k - 1]), true);
  for (int k = 1; k <= kBookCount; ++k) add(k, WithoutMark(BookTitles[k - 1]), true);
  // Aliases go last, so an alias whose key equals a catalogue name's key never takes its place in
  // the exact map.
  for (const Alias& a : kAliases) add(a.book, a.name, a.offered);
  return names;
}

}  // namespace

// Reduces a name to lowercase words of letters and digits separated by single spaces, with a
// leading ordinal written as its digits and one space. For example, «1 Кор.» and «1-е Кор.» both
// give «1 кор»: the digit and a space are kept, the letters are folded, and the full stop becomes
// a trailing space that is trimmed.
std::string BookNameKey(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  // at returns 0 past the end, so the lookahead below needs no length checks of its own.
  auto at = [&s](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0; };
  while (at(i) == ' ' || at(i) == '\t') ++i;
  // A leading ordinal: digits, then "-е", "-я", "-ое"... when a letter follows.
  if (IsDigitByte(at(i))) {
    while (IsDigitByte(at(i))) out.push_back(s[i++]);
    // After the hyphen, up to two letters are read as an ending and dropped only when no letter
    // follows them. «1-ое Кор» drops «ое», while in «1-Кор» the third letter follows, so i moves
    // to i + 1 and «Кор» is kept as the name.
    if (at(i) == '-') {
      std::size_t j = i + 1;
      while (j < s.size() && j - i <= 2 && IsLetter(at(j))) ++j;
      i = IsLetter(at(j)) ? i + 1 : j;
    }
    // The space after the ordinal is added even when none was typed, so «1Кор» and «1 Кор» share
    // the key «1 кор».
    out.push_back(' ');
  }
  for (; i < s.size(); ++i) {
    const unsigned char c = at(i);
    // Digits inside a name are kept. Each run of other bytes, such as spaces, full stops or
    // hyphens, becomes one space, and none is added at the very start.
    if (IsLetter(c) || IsDigitByte(c)) {
      out.push_back(static_cast<char>(FoldLetter(c)));
    } else if (!out.empty() && out.back() != ' ') {
      out.push_back(' ');
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The list is built once, on the first call, and never changed afterwards, so the reference
// returned stays usable.
const std::vector<BookName>& BookNames() {
  static const std::vector<BookName> names = MakeNames();
  return names;
}

int BookByNameKey(std::string_view key) {
  // The map is built once, on the first call, from the full name list.
  static const auto exact = [] {
    std::unordered_map<std::string, int> map;
    for (const BookName& n : BookNames()) map.emplace(n.key, n.book);  // the first name wins
    return map;
  }();
  // An empty key matches nothing, though it would be a prefix of every name.
  if (key.empty()) return 0;
  // A whole-key match is tried before prefixes, so a key that is a full name and also the start of
  // another book's name still finds its own book.
  if (const auto it = exact.find(std::string(key)); it != exact.end()) return it->second;
  // One-character keys are never matched by prefix, so a single letter alone never picks a book.
  if (key.size() < 2) return 0;
  int found = 0;
  for (const BookName& n : BookNames()) {
    if (n.key.starts_with(key)) {
      // «ma» is a prefix of «mal» (book 46) and then of «matt» (book 51), so it returns 0. Several
      // names of the same book matching do not count as a clash.
      if (found != 0 && found != n.book) return 0;  // two books: the user must say more
      found = n.book;
    }
  }
  // Also 0 when no name begins with the key.
  return found;
}

// book is a number from 1 to kBookCount, read at index book − 1.
std::string_view BookPrepositional(int book) {
  return kInflections[book - 1].prepositional;
}

// Same indexing as BookPrepositional.
std::string_view BookGenitive(int book) {
  return kInflections[book - 1].genitive;
}

// Builds on the prepositional form: book 1 gives «В Книге Бытия», and book 10 gives «Во Второй
// книге Царств» because that name begins with «Вт».
std::string InBook(int book) {
  const std::string_view name = BookPrepositional(book);
  // "Во" before a word that starts with "Вт".
  return std::string(name.starts_with("Вт") ? "Во " : "В ") + std::string(name);
}

}  // namespace ormenta
