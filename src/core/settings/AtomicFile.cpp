#include "core/settings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace ormenta {
namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Retries the calls that a signal can interrupt.
template <typename Call>
auto Retrying(Call call) {
  decltype(call()) result;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close's own failure (some file systems report
  // a failed write only there).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = Retrying([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (n < 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

FileRead ReadDataFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: a FIFO of that name must not hold up the start until a writer comes.
  const Fd fd(Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }));
  if (fd.get() < 0) return {errno == ENOENT ? FileState::kMissing : FileState::kUnreadable, {}};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {FileState::kUnreadable, {}};
  FileRead result{FileState::kRead, {}};
  char buffer[16384];
  while (result.bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - result.bytes.size());
    const ssize_t n = Retrying([&] { return ::read(fd.get(), buffer, want); });
    if (n < 0) return {FileState::kUnreadable, {}};  // a folder of that name, an I/O error
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return result;
}

std::string ResolveLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  std::error_code error;
  // A loop of links ends here as it would in open(): the last name is used.
  for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(at, error)); ++hop) {
    const fs::path target = fs::read_symlink(at, error);
    if (error) break;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at.string();
}

std::error_code WriteFileAtomically(const std::string& linkOrPath, std::string_view bytes, bool flushToDisk) {
  // A link stays a link: its target is replaced, beside itself.
  const std::string path = ResolveLinks(linkOrPath);
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  // rename() would replace a read-only file too; the user marked it so as not to be changed.
  if (exists && ::access(path.c_str(), W_OK) != 0) return LastError();

  // One temporary name per process: a leftover of a killed save is reused, not piled up.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  Fd fd(Retrying([&] { return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); }));
  if (fd.get() < 0) return LastError();
  std::error_code error = WriteAll(fd.get(), bytes);
  // Some mounts refuse chmod; the content matters more than the mode.
  if (!error && exists && S_ISREG(old.st_mode)) (void)::fchmod(fd.get(), old.st_mode & 07777);
  if (!error && flushToDisk && ::fsync(fd.get()) != 0) error = LastError();
  if (!fd.Close() && !error) error = LastError();
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  if (flushToDisk) {
    // The rename itself reaches the disk with the folder's entry.
    const Fd folder(
        Retrying([&] { return ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (folder.get() >= 0) ::fsync(folder.get());
  }
  return {};
}

}  // namespace ormenta
