#pragma once
// The terminal game's keys, one table. A player may have either keyboard layout on, so no
// physical key may mean two different things on the Russian and the Latin one: да and нет
// are Д or D and Н or N (the Latin letters spell the Russian words, and neither shares a
// key with a Cyrillic answer: D is В's key, N is Т's); the ways are the arrows, which
// no layout moves; Esc, End and Q (Й on the same key) end the game.

#include <array>
#include <optional>
#include <string_view>

#include "core/choice_button.h"

namespace dorvalin {

struct KeyBinding {
  std::string_view sent;               // the bytes the terminal sends for the key
  std::optional<ChoiceButton> answer;  // empty: the key ends the game
};

namespace keys {
constexpr KeyBinding answer(std::string_view sent, ChoiceButton button) { return {sent, button}; }
constexpr KeyBinding ending(std::string_view sent) { return {sent, std::nullopt}; }
}  // namespace keys

// Arrows and End come as "ESC [ x" or, in a terminal's application mode, "ESC O x"; End
// is also "ESC [ 4 ~" or "ESC [ 8 ~" in some terminals.
inline constexpr std::array kKeyBindings = {
    keys::answer("д", ChoiceButton::Yes),        keys::answer("Д", ChoiceButton::Yes),
    keys::answer("d", ChoiceButton::Yes),        keys::answer("D", ChoiceButton::Yes),
    keys::answer("н", ChoiceButton::No),         keys::answer("Н", ChoiceButton::No),
    keys::answer("n", ChoiceButton::No),         keys::answer("N", ChoiceButton::No),
    keys::answer("\x1b[D", ChoiceButton::Left),  keys::answer("\x1bOD", ChoiceButton::Left),
    keys::answer("\x1b[C", ChoiceButton::Right), keys::answer("\x1bOC", ChoiceButton::Right),
    keys::answer("\x1b[A", ChoiceButton::Straight), keys::answer("\x1bOA", ChoiceButton::Straight),
    keys::ending("\x1b"),    keys::ending("\x1b[F"),  keys::ending("\x1bOF"),
    keys::ending("\x1b[4~"), keys::ending("\x1b[8~"), keys::ending("q"),
    keys::ending("Q"),       keys::ending("й"),       keys::ending("Й"),
};

// What the table says, for the line under every turn, one key's items at a time.
inline constexpr std::array<std::string_view, 6> kKeysHint = {
    "Д/D да", "Н/N нет", "← налево", "→ направо", "↑ прямо", "Esc/End/Q выход"};

// The binding of what the terminal sent for one key; nothing for a key the game ignores.
constexpr std::optional<KeyBinding> keyBinding(std::string_view sent) {
  for (const KeyBinding& b : kKeyBindings) {
    if (b.sent == sent) return b;
  }
  return std::nullopt;
}

}  // namespace dorvalin
