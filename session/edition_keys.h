#pragma once
// The letter keys of each edition, beside the answer buttons' table (core/choice_button.h):
// the terminal, the window and the page bind them from here and name them from here in
// their hints and tooltips.
//
// A player may have either keyboard layout on, so no physical key may mean two things on
// the Russian and the Latin one. The Russian edition's да and нет are Д or D and Н or N
// (the Latin letters spell the Russian words; D is В's key, N is Т's). The English
// edition's Yes is Y, the letter every English yes-or-no question is answered with; Y's
// key types Н on the Russian layout, the Russian "no", so the English edition binds no
// Cyrillic answer at all, and its No is N. Mute (M, Ь on its key) and the odds (I, Ш on
// its key) are the same in both. The ways are arrows, which no layout moves, and are each
// front end's own (the window needs Alt with them).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/choice_button.h"
#include "i18n/language.h"

namespace dorvalin {

struct KeyLetter {
  std::string_view lower;
  std::string_view upper;
  bool latin;
};

// One key's letters on the layouts that bind it: the Cyrillic one first.
struct KeyLetters {
  std::array<KeyLetter, 2> letters{};
  std::size_t count = 0;

  constexpr std::span<const KeyLetter> all() const { return {letters.data(), count}; }
  // The letter a key sent, either case.
  constexpr bool sent(std::string_view text) const {
    for (const KeyLetter& letter : all()) {
      if (text == letter.lower || text == letter.upper) return true;
    }
    return false;
  }
};

struct EditionKeys {
  KeyLetters yes;
  KeyLetters no;
  KeyLetters mute;
  KeyLetters odds;
};

namespace letters {
inline constexpr KeyLetter de{"д", "Д", false}, d{"d", "D", true};
inline constexpr KeyLetter en{"н", "Н", false}, n{"n", "N", true};
inline constexpr KeyLetter y{"y", "Y", true};
inline constexpr KeyLetter softSign{"ь", "Ь", false}, m{"m", "M", true};
inline constexpr KeyLetter sha{"ш", "Ш", false}, i{"i", "I", true};
}  // namespace letters

inline constexpr EditionKeys kRussianEditionKeys = {
    {{letters::de, letters::d}, 2},
    {{letters::en, letters::n}, 2},
    {{letters::softSign, letters::m}, 2},
    {{letters::sha, letters::i}, 2},
};

inline constexpr EditionKeys kEnglishEditionKeys = {
    {{letters::y}, 1},
    {{letters::n}, 1},
    {{letters::softSign, letters::m}, 2},
    {{letters::sha, letters::i}, 2},
};

constexpr const EditionKeys& editionKeys(i18n::Language edition) {
  return edition == i18n::Language::English ? kEnglishEditionKeys : kRussianEditionKeys;
}

// Yes's and No's letters; nothing for the ways.
constexpr const KeyLetters* answerLetters(const EditionKeys& keys, ChoiceButton button) {
  if (button == ChoiceButton::Yes) return &keys.yes;
  if (button == ChoiceButton::No) return &keys.no;
  return nullptr;
}

// The answer a letter gives in the edition; nothing for any other text.
constexpr std::optional<ChoiceButton> answerOfLetter(const EditionKeys& keys,
                                                     std::string_view text) {
  if (keys.yes.sent(text)) return ChoiceButton::Yes;
  if (keys.no.sent(text)) return ChoiceButton::No;
  return std::nullopt;
}

// The key as hints and tooltips write it: "Д/D" in the Russian edition, "I" in the
// English one, whose player has no Cyrillic letters on the keys.
inline std::string keyName(const KeyLetters& key, i18n::Language edition) {
  std::string name;
  for (const KeyLetter& letter : key.all()) {
    if (edition == i18n::Language::English && !letter.latin) continue;
    if (!name.empty()) name += '/';
    name += letter.upper;
  }
  return name;
}

}  // namespace dorvalin
