/*
 * Writes a night's history as plain text and reads it back. Each state is one line of its field
 * values in kStateFields order, without names. A press line adds the button's name and 1 or 0 for
 * whether the press changed something. The opening state comes first, the presses follow, and the
 * current state ends the text; parseHistoryText accepts only text of exactly that shape and
 * returns nothing for any other.
 */
#include "session/night_history.h"

#include <algorithm>
#include <charconv>

#include "core/state_fields.h"

namespace dorvalin {

namespace {

std::string fieldsText(const GameState& state) {
  std::string out;
  for (const StateField& field : kStateFields) {
    if (!out.empty()) out += ' ';
    out += std::to_string((state.*field.member).value());
  }
  return out;
}

std::optional<int> number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "12x", "" and a leading "+" are all refused.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    // Only spaces separate words here, so a tab stays inside a word and then fails as a number.
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    out.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  return out;
}

// The state the first words of `line` spell; the caller reads what follows them.
std::optional<GameState> stateOf(const std::vector<std::string_view>& line) {
  if (line.size() < kStateFields.size()) return std::nullopt;
  GameState state{};
  for (std::size_t i = 0; i < kStateFields.size(); ++i) {
    const std::optional<int> value = number(line[i]);
    if (!value || *value < -32768 || *value > 32767) return std::nullopt;
    state.*kStateFields[i].member = Int16(*value);
  }
  return state;
}

}  // namespace

std::string historyText(const NightHistory& history, const GameState& now) {
  std::string out = fieldsText(history.opening) + "\n";
  for (const NightPress& press : history.presses) {
    out += fieldsText(press.before) + " " + std::string(choiceButtonName(press.button)) +
           (press.changedSomething ? " 1\n" : " 0\n");
  }
  return out + fieldsText(now) + "\n";
}

std::optional<HistoryAndNow> parseHistoryText(std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Every line, the last one too, must end in a newline, or the whole text is refused.
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(words(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  // The text needs at least an opening line and a now line; a night with no presses has exactly
  // two.
  if (lines.size() < 2) return std::nullopt;
  const std::size_t fields = kStateFields.size();
  HistoryAndNow out;
  const auto opening = stateOf(lines.front());
  const auto now = stateOf(lines.back());
  if (!opening || !now || lines.front().size() != fields || lines.back().size() != fields) {
    return std::nullopt;
  }
  out.history.opening = *opening;
  out.now = *now;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string_view>& line = lines[i];
    const auto before = stateOf(line);
    // With N fields, a press line holds N+2 words: the state, the button's name and the changed
    // flag.
    if (!before || line.size() != fields + 2) return std::nullopt;
    const auto button = choiceButtonByName(line[fields]);
    const std::string_view changed = line[fields + 1];
    if (!button || (changed != "0" && changed != "1")) return std::nullopt;
    out.history.presses.push_back({*before, *button, changed == "1"});
  }
  return out;
}

}  // namespace dorvalin
