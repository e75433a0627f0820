/*
 * Reads a whole file with POSIX calls. The path form opens a descriptor, passes it to the
 * descriptor form and closes it. The descriptor form refuses a folder, checks a regular file's
 * size up front, then reads 64 KiB chunks and fails as soon as the total would pass the cap.
 */
#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dorvalin {

namespace {

WholeFile failed(FileFault fault, int error = 0) { return {{}, fault, error}; }

}  // namespace

WholeFile readWholeFile(int descriptor, std::size_t cap) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return failed(FileFault::CannotOpen, errno);
  if (S_ISDIR(info.st_mode)) return failed(FileFault::Folder);
  WholeFile read;
  // Only a regular file's size is checked and reserved here; any other kind is capped only in the
  // loop.
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::uintmax_t>(info.st_size) > cap) return failed(FileFault::TooLarge);
    read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  std::uint8_t chunk[64 * 1024];
  while (true) {
    const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
    if (got == 0) return read;
    if (got < 0) {
      // An interrupted read is retried, not reported.
      if (errno == EINTR) continue;
      return failed(FileFault::ReadFailed, errno);
    }
    // Checked before appending, so bytes never hold more than cap.
    if (read.bytes.size() + static_cast<std::size_t>(got) > cap) return failed(FileFault::TooLarge);
    read.bytes.insert(read.bytes.end(), chunk, chunk + got);
  }
}

WholeFile readWholeFile(const std::filesystem::path& path, std::size_t cap) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return failed(FileFault::CannotOpen, errno);
  WholeFile read = readWholeFile(descriptor, cap);
  ::close(descriptor);
  return read;
}

}  // namespace dorvalin
