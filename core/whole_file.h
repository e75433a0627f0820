#pragma once
// Reading a whole file into memory under a size cap, so that a file that should be small
// but is not (a wrong path, a device, a pipe that never ends) is refused rather than read
// until memory runs out. The replay script, the mood pictures and the sound cues are read
// this way; each caller words its own message from the fault.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace dorvalin {

enum class FileFault {
  None,
  CannotOpen,  // the file could not be opened or looked at; `error` says why
  Folder,      // the path names a folder
  TooLarge,    // more bytes than the cap
  ReadFailed,  // reading stopped on an error; `error` says why
};

struct WholeFile {
  std::vector<std::uint8_t> bytes;  // empty unless fault is None
  FileFault fault = FileFault::None;
  int error = 0;  // errno, for CannotOpen and ReadFailed
};

// Everything left to read from an open descriptor, at most `cap` bytes; a pipe is read
// like a file. The size is checked before and while reading: a file may grow meanwhile.
WholeFile readWholeFile(int descriptor, std::size_t cap);

// The same for a file opened by path.
WholeFile readWholeFile(const std::filesystem::path& path, std::size_t cap);

}  // namespace dorvalin
