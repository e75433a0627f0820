#pragma once
// A night in the short form a link carries (?night=…): its seed and its presses, enough to
// play it again to the same point on any machine.
//
//   SEED.PRESSES.CHECK
//
// SEED is the seed in base 36 (digits and lowercase letters, at most 7 of them); PRESSES
// one letter a press, the first of its script name (y, n, l, r, s); CHECK two base-36
// characters of a hash of all before it, so that a link cut short or changed on the way is
// told apart from a night. Every character is one a URL carries unescaped.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/choice_button.h"
#include "i18n/marker.h"

namespace dorvalin {

struct LinkedNight {
  std::uint32_t seed = 0;
  std::vector<ChoiceButton> presses;
  friend bool operator==(const LinkedNight&, const LinkedNight&) = default;
};

enum class NightLinkFault { CutShortOrGarbled, NoSeed, SeedOutOfRange, UnknownPress };

struct NightLinkError {
  NightLinkFault fault;
  std::string message;  // for the player, in the edition the player reads
};

inline constexpr std::string_view kLinkCutShortMessage =
    N_("Ссылка на ночь оборвана или искажена. Скопируйте её целиком.");
inline constexpr std::string_view kLinkNoSeedMessage =
    N_("В ссылке на ночь нет числа, с которого ночь начинается.");
inline constexpr std::string_view kLinkSeedOutOfRangeMessage =
    N_("Число ночи в ссылке больше 4294967295: такой ночи нет.");
inline constexpr std::string_view kLinkUnknownPressMessage =
    N_("В ссылке на ночь есть ход «%s», какого в игре нет.");

std::string nightLink(const LinkedNight& night);

// The night a link holds, or why it holds none.
std::variant<LinkedNight, NightLinkError> parseNightLink(std::string_view link);

}  // namespace dorvalin
