#pragma once
// How many nights a player has played to their end on this machine, and how many of them
// ended at home. The count and its stored form live here; where it is stored is each
// front end's business.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/marker.h"

namespace dorvalin {

struct NightTally {
  std::uint32_t nights = 0;
  std::uint32_t home = 0;

  // One more night over; the counts stop at their largest rather than wrap to nothing.
  void count(bool reachedHome);
  friend bool operator==(const NightTally&, const NightTally&) = default;
};

// What the player is shown at the end of a night: "Ночей: 7, дома: 2", or the same from
// `format` translated.
inline constexpr std::string_view kTallyFormat = N_("Ночей: %d, дома: %d");
std::string tallyLine(const NightTally& tally, std::string_view format = kTallyFormat);

// The stored form: "nights 7\nhome 2\n".
std::string storedTally(const NightTally& tally);
// The tally a stored form holds; nothing for anything else, a form cut short, a number
// out of range or more nights home than nights at all included.
std::optional<NightTally> parseStoredTally(std::string_view stored);

}  // namespace dorvalin
