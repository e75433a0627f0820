#pragma once
// The mood picture for a health value: 1 cheerful (75 and more) to 5 dead (0 or less),
// and the words for what each one shows.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/numbers.h"
#include "i18n/marker.h"

namespace dorvalin {

inline constexpr std::array<std::string_view, 5> kMoodPictures = {
    "bmp\\1.bmp", "bmp\\2.bmp", "bmp\\3.bmp", "bmp\\4.bmp", "bmp\\5.bmp"};

constexpr int moodLevel(Int16 health) {
  if (health >= 75) return 1;
  if (health >= 50) return 2;
  if (health >= 25) return 3;
  if (health >= 1) return 4;
  return 5;
}

constexpr std::string_view moodPicture(Int16 health) { return kMoodPictures[moodLevel(health) - 1]; }

// The player's condition each picture shows, cheerful to dead, as words that follow
// "Состояние:".
inline constexpr std::array<std::string_view, kMoodPictures.size()> kConditionWords = {
    N_("бодрое"), N_("сносное"), N_("помятое"), N_("тяжёлое"), N_("посмертное")};

// The condition a mood picture shows, or nothing for a path that names none of them.
constexpr std::string_view conditionOfPicture(std::string_view path) {
  for (std::size_t i = 0; i < kMoodPictures.size(); ++i) {
    if (kMoodPictures[i] == path) return kConditionWords[i];
  }
  return {};
}

}  // namespace dorvalin
