// Any bytes as a game media path, looked up in a small media folder: the lookup must
// never crash, never find a file outside the folder, and only find files whose name is
// the requested one up to letter case.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "tests/media/media_checks.h"
#include "ui/media/media_lookup.h"

namespace fs = std::filesystem;

namespace {

const std::vector<fs::path>& folders() {
  static const std::vector<fs::path> made = [] {
    const fs::path root = fs::temp_directory_path() / "dorvalin-media-fuzz";
    fs::create_directories(root / "bmp");
    fs::create_directories(root / "wav");
    for (const char* name : {"bmp/1.bmp", "wav/Удар.wav", "wav/Разбитое окно.wav",
                             "wav/ООее.wav", "wav/gun.wav", "secret.txt"}) {
      std::ofstream(root / name) << "x";
    }
    return std::vector<fs::path>{root / "bmp" / "..", root};
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  namespace media = dorvalin::media;

  const std::string folded = media::foldCase(path);
  if (media::foldCase(folded) != folded) __builtin_trap();
  if (!dorvalin::media_check::sameName(path, path)) __builtin_trap();

  const std::vector<std::string> parts = media::splitGamePath(path);
  const auto found = media::findMedia(path, folders());
  if (!found) return 0;
  if (parts.empty() || !dorvalin::media_check::sameName(found->filename().string(), parts.back())) {
    __builtin_trap();
  }
  const fs::path inside = fs::weakly_canonical(*found);
  const fs::path root = fs::weakly_canonical(folders()[1]);
  if (inside.string().rfind(root.string() + "/", 0) != 0) __builtin_trap();
  return 0;
}
