/*
 * Gives each test its own folder under the system temporary folder, made by mkdtemp, with binary
 * write and read helpers and an entry count. On teardown it gives the owner full rights on the
 * folder and everything in it before removing it, so tests that make parts read-only or unreadable
 * still clean up. PermissionsBite tells tests whether permission limits apply to the running user.
 */
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ormenta::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds (read-only parts included) when the test ends.
class DataFileFolder {
 public:
  DataFileFolder() {
    // mkdtemp replaces the XXXXXX in place, which is why it is given the writable buffer of a
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ormenta-data-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  // Copying is barred so that only one object removes the folder.
  DataFileFolder(const DataFileFolder&) = delete;
  DataFileFolder& operator=(const DataFileFolder&) = delete;
  ~DataFileFolder() {
    // Errors are collected and ignored so that the destructor never throws.
    std::error_code ignored;
    // Rights are added before removal because remove_all cannot clear the entries of a folder that
    // lacks write or search permission.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

  // Truncates any earlier content; stream errors are not reported.
  void Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Gives an empty string when the file cannot be opened.
  std::string Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int EntryCount() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
};

// Root may write where permissions say no: such cases cannot be shown as root.
inline bool PermissionsBite() {
  // An effective user id of 0 is root, for whom permission bits do not block reading or writing.
  return ::geteuid() != 0;
}

}  // namespace ormenta::testing
