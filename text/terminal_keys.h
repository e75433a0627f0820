#pragma once
// The terminal game's keys, a table for each edition: the answers' letters from the
// edition's keys (session/edition_keys.h), the ways on the arrows, which no layout moves,
// and Esc, End and Q (Й on the same key) to end the game.

#include <array>
#include <optional>
#include <string_view>

#include "core/choice_button.h"
#include "i18n/language.h"
#include "i18n/marker.h"
#include "session/edition_keys.h"

namespace dorvalin {

struct KeyBinding {
  std::string_view sent;               // the bytes the terminal sends for the key
  std::optional<ChoiceButton> answer;  // empty: the key ends the game
};

namespace keys {
constexpr KeyBinding answer(std::string_view sent, ChoiceButton button) { return {sent, button}; }
constexpr KeyBinding ending(std::string_view sent) { return {sent, std::nullopt}; }
}  // namespace keys

// The keys both editions share. Arrows and End come as "ESC [ x" or, in a terminal's
// application mode, "ESC O x"; End is also "ESC [ 4 ~" or "ESC [ 8 ~" in some terminals.
inline constexpr std::array kWayAndEndingBindings = {
    keys::answer("\x1b[D", ChoiceButton::Left),  keys::answer("\x1bOD", ChoiceButton::Left),
    keys::answer("\x1b[C", ChoiceButton::Right), keys::answer("\x1bOC", ChoiceButton::Right),
    keys::answer("\x1b[A", ChoiceButton::Straight), keys::answer("\x1bOA", ChoiceButton::Straight),
    keys::ending("\x1b"),    keys::ending("\x1b[F"),  keys::ending("\x1bOF"),
    keys::ending("\x1b[4~"), keys::ending("\x1b[8~"), keys::ending("q"),
    keys::ending("Q"),       keys::ending("й"),       keys::ending("Й"),
};

template <std::size_t N>
constexpr auto withWaysAndEndings(const std::array<KeyBinding, N>& answers) {
  std::array<KeyBinding, N + kWayAndEndingBindings.size()> all{};
  std::size_t at = 0;
  for (const KeyBinding& b : answers) all[at++] = b;
  for (const KeyBinding& b : kWayAndEndingBindings) all[at++] = b;
  return all;
}

// Yes's and No's letters in the edition, each in both cases.
template <const EditionKeys& edition>
constexpr auto letterBindings() {
  std::array<KeyBinding, 2 * (edition.yes.count + edition.no.count)> all{};
  std::size_t at = 0;
  for (const ChoiceButton button : {ChoiceButton::Yes, ChoiceButton::No}) {
    for (const KeyLetter& letter : answerLetters(edition, button)->all()) {
      all[at++] = keys::answer(letter.lower, button);
      all[at++] = keys::answer(letter.upper, button);
    }
  }
  return all;
}

inline constexpr std::array kKeyBindings =
    withWaysAndEndings(letterBindings<kRussianEditionKeys>());
inline constexpr std::array kEnglishKeyBindings =
    withWaysAndEndings(letterBindings<kEnglishEditionKeys>());

// What the table says, for the line under every turn, one key's items at a time. The
// English edition's items are these translated, its own keys named in them.
inline constexpr std::array<std::string_view, 6> kKeysHint = {
    N_("Д/D да"), N_("Н/N нет"), N_("← налево"), N_("→ направо"), N_("↑ прямо"),
    N_("Esc/End/Q выход")};

// The binding of what the terminal sent for one key; nothing for a key the game ignores.
constexpr std::optional<KeyBinding> keyBinding(std::string_view sent,
                                               i18n::Language edition = i18n::Language::Russian) {
  const auto find = [&](const auto& table) -> std::optional<KeyBinding> {
    for (const KeyBinding& b : table) {
      if (b.sent == sent) return b;
    }
    return std::nullopt;
  };
  return edition == i18n::Language::English ? find(kEnglishKeyBindings) : find(kKeyBindings);
}

// The last item of the line of keys.
inline constexpr std::string_view kOddsKeyHint = N_("Ш/I шансы");

// The odds' key of the edition's table (Ш, or I on the same key), the same in both.
constexpr bool isOddsKey(std::string_view sent) { return kRussianEditionKeys.odds.sent(sent); }

}  // namespace dorvalin
