// Reads the readings index (UTF-8 HTML, three sections of tables) and writes
// the C++ table of the day's readings: the 50 days from Pascha, the 36 weeks
// after Pentecost (Monday to Sunday each) and the 17 days of Lent and Holy
// Week with a Liturgy. Any other shape of the file stops the build, so that a
// changed index cannot shift the rows unseen.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Cell {
  std::string reference;  // empty for "—"
  std::string zachala;
};
struct Row {
  std::string day;
  Cell apostle;
  Cell gospel;
};

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "make_readings_table: " << why << '\n';
  std::exit(1);
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.remove_suffix(1);
  return std::string(s);
}

// "Евр. 5:11–6:8 <small>(зач. 312)</small>" or "—".
Cell ReadCell(const std::string& html) {
  const std::string text = Trimmed(html);
  if (text == "—") return {};
  const std::size_t small = text.find("<small>(зач. ");
  const std::size_t close = text.find(")</small>");
  if (small == std::string::npos || close == std::string::npos || close < small) {
    Fail("a reading without its section number: " + text);
  }
  Cell cell;
  cell.reference = Trimmed(std::string_view(text).substr(0, small));
  const std::size_t from = small + std::string_view("<small>(зач. ").size();
  cell.zachala = text.substr(from, close - from);
  if (cell.reference.empty() || cell.reference.find('<') != std::string::npos) Fail("a bad reading: " + text);
  return cell;
}

// The rows of the tables between from and to; the header rows left out.
std::vector<Row> ReadRows(const std::string& html, std::size_t from, std::size_t to) {
  std::vector<Row> rows;
  for (std::size_t at = html.find("<tr>", from); at < to; at = html.find("<tr>", at + 1)) {
    const std::size_t end = html.find("</tr>", at);
    if (end == std::string::npos || end > to) Fail("a row without its end");
    const std::string row = html.substr(at + 4, end - at - 4);
    if (row.find("<th>") != std::string::npos) continue;
    std::vector<std::string> cells;
    for (std::size_t c = row.find("<td>"); c != std::string::npos; c = row.find("<td>", c + 1)) {
      const std::size_t cEnd = row.find("</td>", c);
      if (cEnd == std::string::npos) Fail("a cell without its end: " + row);
      cells.push_back(row.substr(c + 4, cEnd - c - 4));
    }
    if (cells.size() != 3) Fail("a row without its three cells: " + row);
    rows.push_back(Row{Trimmed(cells[0]), ReadCell(cells[1]), ReadCell(cells[2])});
  }
  return rows;
}

std::string Literal(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void WriteRow(std::ostream& out, const Row& row) {
  const auto cell = [](const Cell& c) {
    return "{" + Literal(c.reference) + ", " + Literal(c.zachala) + "}";
  };
  out << "    {" << Literal(row.day) << ", " << cell(row.apostle) << ", " << cell(row.gospel) << "},\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: make_readings_table INDEX.html OUTPUT.cpp");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) Fail(std::string("cannot read ") + argv[1]);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string html = buffer.str();

  const std::size_t paschal = html.find("<h2>От Пасхи до Пятидесятницы</h2>");
  const std::size_t weeks = html.find("<h2>От Пятидесятницы до Недели сыропустной</h2>");
  const std::size_t lent = html.find("<h2>Дни Великого поста и Страстной седмицы</h2>");
  if (paschal == std::string::npos || weeks == std::string::npos || lent == std::string::npos ||
      !(paschal < weeks && weeks < lent)) {
    Fail("the three sections are not there in their order");
  }
  const std::vector<Row> paschalRows = ReadRows(html, paschal, weeks);
  const std::vector<Row> weekRows = ReadRows(html, weeks, lent);
  const std::vector<Row> lentRows = ReadRows(html, lent, html.size());
  if (paschalRows.size() != 50)
    Fail("expected 50 days from Pascha, found " + std::to_string(paschalRows.size()));
  if (weekRows.size() != 36 * 7)
    Fail("expected 36 weeks of 7 days, found " + std::to_string(weekRows.size()));
  if (lentRows.size() != 17) Fail("expected 17 days of Lent, found " + std::to_string(lentRows.size()));
  // Each week's table is headed by its number, its rows Monday to Sunday.
  for (int n = 1; n <= 36; ++n) {
    const std::string heading = "<h3>Седмица " + std::to_string(n) + "-я по Пятидесятнице</h3>";
    if (html.find(heading, weeks) == std::string::npos) Fail("no table for week " + std::to_string(n));
    if (weekRows[static_cast<std::size_t>(n * 7 - 1)].day.rfind("Неделя " + std::to_string(n) + "-я", 0) !=
        0) {
      Fail("week " + std::to_string(n) + " does not end with its Sunday");
    }
  }

  std::ostringstream out;
  out << "// Generated at build time from the readings index; do not edit.\n"
         "#include \"core/readings/ReadingsTable.h\"\n\nnamespace ormenta {\n\n"
         "const std::array<ReadingsRow, kPaschalDays> PaschalReadings{{\n";
  for (const Row& row : paschalRows) WriteRow(out, row);
  out << "}};\n\nconst std::array<std::array<ReadingsRow, 7>, kWeeksAfterPentecost> WeekReadings{{\n";
  for (std::size_t n = 0; n < 36; ++n) {
    out << "  {{\n";
    for (std::size_t d = 0; d < 7; ++d) WriteRow(out, weekRows[n * 7 + d]);
    out << "  }},\n";
  }
  out << "}};\n\nconst std::array<ReadingsRow, kLentDays> LentReadings{{\n";
  for (const Row& row : lentRows) WriteRow(out, row);
  out << "}};\n\n}  // namespace ormenta\n";

  // Written only when it changed, so that nothing recompiles for nothing.
  std::ifstream old(argv[2], std::ios::binary);
  std::stringstream oldBuffer;
  if (old) oldBuffer << old.rdbuf();
  if (oldBuffer.str() == out.str()) return 0;
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file) Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
