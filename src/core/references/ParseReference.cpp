/*
 * Turns a typed reference into a checked Reference or a Russian message for the field. The input
 * is converted to Windows-1251, trimmed and cut at the first digit after any leading ordinal. The
 * part before the cut is looked up through BookNameKey and BookByNameKey. The part after it is
 * read by ReadNumbers with a NumberReader into a Numbers record, then mapped to chapter, verse and
 * stretch end. The result is checked against ReferenceChapterCount and ReferenceVerseCount, which
 * add psalm 151 to the catalogue's tables.
 */
#include "core/references/ParseReference.h"

#include "core/navigation/ChapterSteps.h"
#include "core/references/BookNames.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceStrings.h"

namespace ormenta {
namespace {

constexpr int kPsalter = 22;
constexpr int kPsalm151 = 151;
constexpr int kPsalm151Verses = 7;  // a test counts them in the text

bool IsDigitByte(char c) {
  return c >= '0' && c <= '9';
}
bool IsDash(char c) {
  return c == '-' || c == '\x96' || c == '\x97';  // hyphen, en dash, em dash
}
bool IsSeparator(char c) {
  return c == ':' || c == ',' || c == '.';
}

// "1 глава", "2 главы", "5 глав".
std::string Counted(int n, std::string_view one, std::string_view few, std::string_view many) {
  // Russian agreement follows the last two digits: 21 gives "21 глава", 11 and 13 give the
  // many-form, and 151 (units 1, tens 51) gives "151 псалом".
  const int tens = n % 100;
  const int units = n % 10;
  std::string_view word = many;
  if (units == 1 && tens != 11) {
    word = one;
  } else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
    word = few;
  }
  return std::to_string(n) + " " + std::string(word);
}

std::string NoSuchChapter(int book) {
  // The Psalter's count is the 151 psalms that can be typed, not its catalogue chapter count.
  if (book == kPsalter) return "В Псалтыри " + Counted(kPsalm151, "псалом", "псалма", "псалмов");
  return InBook(book) + " " + Counted(ChapterCounts[book - 1], "глава", "главы", "глав");
}

std::string NoSuchVerse(int book, int chapter) {
  const std::string verses = Counted(ReferenceVerseCount(book, chapter), "стих", "стиха", "стихов");
  // The Psalter names a psalm, and a one-chapter book names no chapter, since its lone number was
  // taken as a verse.
  if (book == kPsalter) return "В " + std::to_string(chapter) + "-м псалме " + verses;
  if (ChapterCounts[book - 1] == 1) return InBook(book) + " " + verses;
  return "В " + std::to_string(chapter) + "-й главе " + std::string(BookGenitive(book)) + " " + verses;
}

// The numbers after the book's name: C, C:V, C V, C-C2, C:V-V2, C:V-C2:V2.
constexpr int kNone = -1;
// kNone separates "not typed" from a typed 0, which the range checks in ParseReference then
// reject.
struct Numbers {
  int chapter = 0;
  int verse = kNone;
  int endFirst = kNone;   // kNone: no stretch
  int endSecond = kNone;  // kNone: the stretch ends with one number
};

class NumberReader {
 public:
  explicit NumberReader(std::string_view s) : s_(s) {}
  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool AtDigit() const { return i_ < s_.size() && IsDigitByte(s_[i_]); }
  bool At(bool (*test)(char)) const { return i_ < s_.size() && test(s_[i_]); }
  bool AtEnd() const { return i_ == s_.size(); }
  void Skip() { ++i_; }
  // Digits past the cap are consumed but ignored, so the value stays below 1,000,000 and cannot
  // overflow; such values fail the range checks later.
  int Number() {
    int value = 0;
    while (AtDigit()) {
      if (value < 100000) value = value * 10 + (s_[i_] - '0');
      ++i_;
    }
    return value;
  }
  // One number after a separator (":", ",", ".") or a blank; kNone when none.
  int SecondNumber() {
    const std::size_t from = i_;
    SkipBlanks();
    if (At(IsSeparator)) {
      Skip();
      SkipBlanks();
    } else if (i_ == from || !AtDigit()) {
      i_ = from;
      return kNone;
    }
    if (!AtDigit()) {
      i_ = from;
      return kNone;
    }
    return Number();
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// False when anything else is left: "3 16 17" stops at the second blank-separated number, and
// "3:16-" has no digit after its dash. "13:4-7" gives chapter 13, verse 4, endFirst 7; "3:16-4:2"
// also sets endSecond to 2.
bool ReadNumbers(std::string_view s, Numbers& n) {
  NumberReader r(s);
  r.SkipBlanks();
  if (!r.AtDigit()) return false;
  n.chapter = r.Number();
  n.verse = r.SecondNumber();
  r.SkipBlanks();
  if (r.At(IsDash)) {
    r.Skip();
    r.SkipBlanks();
    if (!r.AtDigit()) return false;
    n.endFirst = r.Number();
    n.endSecond = r.SecondNumber();
    r.SkipBlanks();
  }
  if (r.At(IsSeparator)) r.Skip();  // a full stop closing the reference
  r.SkipBlanks();
  return r.AtEnd();
}

ParsedReference Error(std::string message) {
  ParsedReference parsed;
  parsed.status = ParsedReference::Status::kError;
  parsed.message = std::move(message);
  return parsed;
}

}  // namespace

// Precondition: book is 1..kBookCount, because other books index ChapterCounts out of range.
int ReferenceChapterCount(int book) {
  return book == kPsalter ? kPsalm151 : ChapterCounts[book - 1];
}

int ReferenceVerseCount(int book, int chapter) {
  // The 0 for any missing chapter makes every verse check in ParseReference fail for it.
  if (book < 1 || book > kBookCount || chapter < 1 || chapter > ReferenceChapterCount(book)) return 0;
  // Psalm 151 is answered here, before VerseCount is asked.
  if (book == kPsalter && chapter == kPsalm151) return kPsalm151Verses;
  return VerseCount(book, chapter);
}

ParsedReference ParseReference(std::string_view utf8) {
  const std::string typed(Trimmed(Utf8ToCp1251(utf8)));
  // Blank input yields the default kEmpty status with no message.
  if (typed.empty()) return {};

  // The name runs up to the first digit after its own leading ordinal.
  std::size_t nameEnd = 0;
  while (nameEnd < typed.size() && IsDigitByte(typed[nameEnd])) ++nameEnd;
  while (nameEnd < typed.size() && !IsDigitByte(typed[nameEnd])) ++nameEnd;
  // "1кор13": the first loop passes "1", the second passes "кор", so the name is "1кор". "Ин 3:16"
  // has no ordinal, so the name is "Ин ". A name with no digits runs to the end and leaves nothing
  // after it.
  const std::string key = BookNameKey(std::string_view(typed).substr(0, nameEnd));
  // Input such as "3 16" has a name of digits and blanks only, so it names no book.
  const bool hasLetters = key.find_first_not_of("0123456789 ") != std::string::npos;
  if (!hasLetters) {
    return Error("Не указана книга: например, «Ин 3:16»");
  }
  const int book = BookByNameKey(key);
  // BookByNameKey gives 0 both for an unknown name and for a prefix shared by several books. The
  // message quotes the name as typed, converted back to UTF-8.
  if (book == 0) {
    return Error("Книга «" + Cp1251ToUtf8(Trimmed(std::string_view(typed).substr(0, nameEnd))) +
                 "» не найдена");
  }

  ParsedReference parsed;
  parsed.status = ParsedReference::Status::kFound;
  Reference& ref = parsed.reference;
  ref.book = book;
  const std::string_view rest = std::string_view(typed).substr(nameEnd);
  if (Trimmed(rest).empty()) return parsed;  // the book alone: its first chapter

  Numbers n;
  // The message quotes the user's own UTF-8 text, not the converted bytes.
  if (!ReadNumbers(rest, n)) return Error("Не удалось разобрать ссылку «" + std::string(Trimmed(utf8)) + "»");

  // Trace for "Флм 10-12": chapter 10 becomes verse 10 of chapter 1, and endFirst 12 then takes
  // the same-chapter branch below. "Иуд 1:5" has a verse, so it is left as typed.
  if (ChapterCounts[book - 1] == 1 && n.verse == kNone && n.endSecond == kNone) {
    // "Иуд 5", "Флм 10-12": the numbers are verses of the one chapter.
    n.verse = n.chapter;
    n.chapter = 1;
  }
  // Three shapes of stretch: C:V-C2:V2, C:V-V2 within the chapter, and C-C2 of whole chapters,
  // whose last verse is filled in further down.
  if (n.endFirst != kNone) {
    if (n.endSecond != kNone) {
      ref.lastChapter = n.endFirst;
      ref.lastVerse = n.endSecond;
    } else if (n.verse != kNone) {
      ref.lastChapter = n.chapter;
      ref.lastVerse = n.endFirst;
    } else {
      ref.lastChapter = n.endFirst;  // whole chapters
      ref.lastVerse = kNone;
    }
  }
  ref.chapter = n.chapter;
  ref.verse = n.verse == kNone ? 0 : n.verse;

  const int chapters = ReferenceChapterCount(book);
  // The chapter is checked before any verse, so ReferenceVerseCount is only asked about a chapter
  // the book has. "Рим 17" gives "В Послании к Римлянам 16 глав".
  if (ref.chapter < 1 || ref.chapter > chapters) return Error(NoSuchChapter(book));
  if (n.verse != kNone && (n.verse < 1 || n.verse > ReferenceVerseCount(book, ref.chapter))) {
    return Error(NoSuchVerse(book, ref.chapter));
  }
  if (n.endFirst != kNone) {
    if (ref.lastChapter < 1 || ref.lastChapter > chapters) return Error(NoSuchChapter(book));
    // A whole-chapter stretch ends at the last verse of its last chapter: "Пс 22-23" ends at the
    // last verse of psalm 23.
    if (ref.lastVerse == kNone) ref.lastVerse = ReferenceVerseCount(book, ref.lastChapter);
    if (ref.lastVerse < 1 || ref.lastVerse > ReferenceVerseCount(book, ref.lastChapter)) {
      return Error(NoSuchVerse(book, ref.lastChapter));
    }
    // A missing first verse counts as verse 1 for ordering. "Ин 3:16-3:10" is rejected, while "Ин
    // 3-3" passes.
    const int firstVerse = ref.verse == 0 ? 1 : ref.verse;
    if (ref.lastChapter < ref.chapter || (ref.lastChapter == ref.chapter && ref.lastVerse < firstVerse)) {
      return Error("Конец отрывка стоит раньше его начала");
    }
  }
  return parsed;
}

}  // namespace ormenta
