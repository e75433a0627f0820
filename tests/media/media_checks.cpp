/*
 * Answers the media tests' and fuzzers' questions through the game's own BMP header reader and
 * case folding, so every answer agrees with what the game itself does.
 */
#include "tests/media/media_checks.h"

#include <optional>

#include "ui/media/bmp_file.h"
#include "ui/media/media_lookup.h"

namespace dorvalin::media_check {

bool bmpCutShort(std::span<const std::uint8_t> file) {
  const std::optional<media::BmpHeader> h = media::readBmpHeader(file);
  if (!h || (h->compression != media::kBmpUncompressed && h->compression != media::kBmpBitFields)) {
    return false;
  }
  return media::bmpRowsRunPastTheEnd(*h, file.size());
}

bool sameName(std::string_view a, std::string_view b) {
  return media::foldCase(a) == media::foldCase(b);
}

}  // namespace dorvalin::media_check
