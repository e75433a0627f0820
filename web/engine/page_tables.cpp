// Prints what the page must number as the game does, as one JSON object, so that the
// site is built from the game's own tables (web/build_site.mjs):
//   answerButtons  the answer buttons in tab order: number, control, tooltip, picture
//   randomModes    the numbers of the ways a night draws its fractions, by name
//   oddsKeys       the keys that ask for the odds, as the terminal reads them

#include <cstdio>
#include <string>
#include <string_view>

#include "core/choice_button.h"
#include "odds_text/odds_hint.h"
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
  out += "},\"oddsKeys\":[";
  comma = "";
  for (std::string_view key : kOddsKeys) {
    out += std::string(comma) + quoted(key);
    comma = ",";
  }
  std::puts((out + "]}").c_str());
}
