// A text material library: each entry hands out a stream over text embedded
// in the library at build time. The entries are listed in the generated
// MaterialTexts.inc, one MATERIAL_TEXT(entry) line each.
#include <algorithm>
#include <cstring>

#include "MaterialPlugin.h"

namespace {

struct EmbeddedStream {
  MaterialStream stream;  // first member: its address is the one handed out
  const char* begin;
  const char* end;
  int64_t position;
};

EmbeddedStream* Outer(MaterialStream* stream) {
  return reinterpret_cast<EmbeddedStream*>(stream);
}

int64_t Position(MaterialStream* stream) {
  return Outer(stream)->position;
}

int64_t Size(MaterialStream* stream) {
  return Outer(stream)->end - Outer(stream)->begin;
}

int64_t Read(MaterialStream* stream, void* buffer, int64_t count) {
  EmbeddedStream* s = Outer(stream);
  const int64_t left = (s->end - s->begin) - s->position;
  const int64_t n = std::max<int64_t>(0, std::min(count, left));
  std::memcpy(buffer, s->begin + s->position, static_cast<size_t>(n));
  s->position += n;
  return n;
}

int64_t Seek(MaterialStream* stream, int64_t position) {
  EmbeddedStream* s = Outer(stream);
  s->position = std::clamp<int64_t>(position, 0, s->end - s->begin);
  return s->position;
}

// Every call starts the stream afresh at the start of its text.
MaterialStream* Open(EmbeddedStream& s, const char* begin, const char* end) {
  s.stream = {ORMENTA_MATERIAL_STREAM_VERSION, sizeof(MaterialStream), Position, Size, Read, Seek};
  s.begin = begin;
  s.end = end;
  s.position = 0;
  return &s.stream;
}

}  // namespace

#define MATERIAL_TEXT(entry)                                                               \
  extern "C" const char ormenta_material_##entry##_begin[];                                \
  extern "C" const char ormenta_material_##entry##_end[];                                  \
  extern "C" ORMENTA_MATERIAL_EXPORT MaterialStream* entry() {                             \
    static EmbeddedStream stream;                                                          \
    return Open(stream, ormenta_material_##entry##_begin, ormenta_material_##entry##_end); \
  }

#include "MaterialTexts.inc"
