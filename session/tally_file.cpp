#include "session/tally_file.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "core/whole_file.h"

namespace dorvalin {

namespace fs = std::filesystem;

std::optional<fs::path> tallyFilePath(const char* xdgStateHome, const char* home) {
  // A relative XDG path is to be ignored, as if unset.
  if (xdgStateHome != nullptr && fs::path(xdgStateHome).is_absolute()) {
    return fs::path(xdgStateHome) / "dorvalin" / "tally";
  }
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "state" / "dorvalin" / "tally";
  }
  return std::nullopt;
}

NightTally readTallyFile(const fs::path& file) {
  // Twice the longest form it can hold: anything bigger is not a tally.
  constexpr std::size_t kCap = 64;
  const WholeFile read = readWholeFile(file, kCap);
  if (read.fault != FileFault::None) return {};
  const std::string text(read.bytes.begin(), read.bytes.end());
  return parseStoredTally(text).value_or(NightTally{});
}

bool writeTallyFile(const fs::path& file, const NightTally& tally) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return false;
  // Written beside it and renamed over it, so a full disk or a crash mid-write leaves the
  // old file, never half a new one.
  fs::path fresh = file;
  fresh += ".new-" + std::to_string(getpid());
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << storedTally(tally);
    out.close();
    if (!out) {
      fs::remove(fresh, error);
      return false;
    }
  }
  fs::rename(fresh, file, error);
  if (error) {
    fs::remove(fresh, error);
    return false;
  }
  return true;
}

}  // namespace dorvalin
