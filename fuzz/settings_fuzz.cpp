// Settings.dat of any content: the record read is usable, and writing it
// gives a file that reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings/TSettingsRecord.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ormenta;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const int32_t textLength : {0, 1, 4'000'000}) {
    const TSettingsRecord r = SettingsFromBytes(bytes, textLength);
    Check(r.TextSize != 0);
    Check(r.CaretPosition >= 0 && r.CaretPosition <= textLength);
    const std::string written = SettingsToBytes(r);
    Check(written.size() == kSettingsFileSize);
    Check(SettingsFromBytes(written, textLength) == r);
    // A whole file with a usable size and caret is written back as it was.
    if (size >= kSettingsFileSize && data[4] != 0) {
      const auto caret =
          static_cast<int32_t>(static_cast<uint32_t>(data[12]) | static_cast<uint32_t>(data[13]) << 8 |
                               static_cast<uint32_t>(data[14]) << 16 | static_cast<uint32_t>(data[15]) << 24);
      if (caret >= 0 && caret <= textLength) Check(written == bytes.substr(0, kSettingsFileSize));
    }
  }
  return 0;
}
