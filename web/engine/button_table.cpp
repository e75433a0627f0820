// Prints the answer buttons as the page's markup needs them, a JSON array in tab order,
// so that the site is built from the game's own table (web/build_site.mjs).

#include <cstdio>
#include <string>
#include <string_view>

#include "core/choice_button.h"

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
  std::string out = "[";
  for (const ChoiceButtonRow& row : choiceButtonsInTabOrder()) {
    if (out.size() > 1) out += ",";
    out += "{\"button\":" + std::to_string(static_cast<int>(row.button)) +
           ",\"control\":" + quoted(row.control) + ",\"tooltip\":" + quoted(row.tooltip) +
           ",\"picture\":" + quoted(row.picture) + "}";
  }
  std::puts((out + "]").c_str());
}
