// Writes the start of every line of a text (each line ends in LF), then its
// length, as native 32-bit integers: the line table of the embedded text,
// made at build time so that start-up need not read the whole text for it.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_line_starts TEXT OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    std::fprintf(stderr, "make_line_starts: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<int32_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(static_cast<int32_t>(i + 1));
  }
  starts.push_back(static_cast<int32_t>(text.size()));
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(starts.data()), static_cast<std::streamsize>(starts.size() * sizeof(int32_t)));
  if (!out) {
    std::fprintf(stderr, "make_line_starts: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
