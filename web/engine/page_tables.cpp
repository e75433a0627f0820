// Prints what the page must number as the game does, as one JSON object, so that the
// site is built from the game's own tables (web/build_site.mjs):
//   answerButtons  the answer buttons in tab order: number, control, tooltip, picture
//   randomModes    the numbers of the ways a night draws its fractions, by name
//   editionKeys    each edition's letter keys (session/edition_keys.h), by edition and
//                  use, each key's letters in lower case:
//                  {"ru": {"yes": ["д", "d"], ..., "mute": [...], "odds": [...]}, "en": ...}

#include <cstdio>
#include <string>
#include <string_view>

#include "core/choice_button.h"
#include "i18n/language.h"
#include "session/edition_keys.h"
#include "web/engine/random_mode.h"

namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

int main() {
  using namespace dorvalin;
  std::string out = "{\"answerButtons\":[";
  const char* comma = "";
  for (const ChoiceButtonRow& row : choiceButtonsInTabOrder()) {
    out += std::string(comma) + "{\"button\":" + std::to_string(static_cast<int>(row.button)) +
           ",\"control\":" + quoted(row.control) + ",\"tooltip\":" + quoted(row.tooltip) +
           ",\"picture\":" + quoted(row.picture) + "}";
    comma = ",";
  }
  out += "],\"randomModes\":{";
  comma = "";
  for (const auto& [mode, name] : web::kRandomModes) {
    out += std::string(comma) + quoted(name) + ":" + std::to_string(static_cast<int>(mode));
    comma = ",";
  }
  out += "},\"editionKeys\":{";
  comma = "";
  for (const i18n::Language edition : {i18n::Language::Russian, i18n::Language::English}) {
    const EditionKeys& keys = editionKeys(edition);
    out += std::string(comma) + quoted(i18n::nameOf(edition)) + ":{";
    const char* use = "";
    for (const auto& [name, letters] : {std::pair{"yes", keys.yes}, std::pair{"no", keys.no},
                                        std::pair{"mute", keys.mute},
                                        std::pair{"odds", keys.odds}}) {
      out += std::string(use) + quoted(name) + ":[";
      const char* next = "";
      for (const KeyLetter& letter : letters.all()) {
        out += std::string(next) + quoted(letter.lower);
        next = ",";
      }
      out += "]";
      use = ",";
    }
    out += "}";
    comma = ",";
  }
  std::puts((out + "}}").c_str());
}
