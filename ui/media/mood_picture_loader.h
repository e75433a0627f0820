#pragma once
// The mood picture, from its game path to pixels: found in the media folders, read from
// disk every time it is shown, never cached, checked and decoded. Whatever goes wrong is
// worded for the player, in Russian, naming the picture and where it was looked for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/media/image.h"

namespace dorvalin::media {

// No mood picture is anywhere near this; a larger file is refused before it is read.
constexpr std::uintmax_t kLargestMoodPictureFile = 64 * 1024 * 1024;

struct LoadedPicture {
  std::optional<Image> image;  // the picture, or nothing and
  std::string reason;          // why not, for the player
};

LoadedPicture loadMoodPicture(std::string_view gamePath,
                              std::span<const std::filesystem::path> folders);

}  // namespace dorvalin::media
