#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace ormenta {

enum class FileState {
  kMissing,     // no such file: nothing to apply, not an error
  kRead,        // bytes holds the file (or its first maxBytes)
  kUnreadable,  // the file is there but could not be opened or read
};

struct FileRead {
  FileState state = FileState::kMissing;
  std::string bytes;
};

// Reads up to maxBytes of a file. Anything but a regular file (a folder, a
// FIFO, a device) is unreadable.
FileRead ReadDataFile(const std::string& path, std::size_t maxBytes);

// Replaces a file so that a crash, kill or power cut leaves either the old or
// the new content whole: a temporary file in the same folder is written,
// flushed to disk, then renamed over the old one. A file the user may not
// write to (marked read-only) is refused as such, not silently replaced.
// A symbolic link is followed and its target replaced, so the link stays.
// flushToDisk = false leaves out the fsync calls; benchmarks only.
std::error_code WriteFileAtomically(const std::string& linkOrPath, std::string_view bytes,
                                    bool flushToDisk = true);

// The file a path names once its symbolic links are followed (the path
// itself when it is no link; a dangling link gives the missing target).
std::string ResolveLinks(const std::string& path);

}  // namespace ormenta
