/*
 * Parses the text of a replay script into numbered commands, or the first line's error. parse
 * splits the text into lines and drops a trailing CR; words splits each line on spaces and tabs.
 * Blank lines and lines whose first word starts with '#' are skipped. parseLine picks a parser by
 * the first word: rnd, set, press or exit.
 */
#include "text/script.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dorvalin::script {

namespace {

// Pairs a script name with a pointer to an Int16 member of GameState, so a set command can name
// any listed field.
struct FieldName {
  std::string_view name;
  Int16 GameState::*field;
};

constexpr std::array kFields = {
    FieldName{"health", &GameState::health},
    FieldName{"cash", &GameState::cash},
    FieldName{"weaponCount", &GameState::weaponCount},
    FieldName{"scene", &GameState::scene},
    FieldName{"rockersFriend", &GameState::rockersFriend},
    FieldName{"hasShocker", &GameState::hasShocker},
};

// Runs of spaces and tabs count as one gap, so "  press\t yes " gives the words "press" and "yes".
// The views point into `line` and live only as long as it does.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Either the value or the reason it is not one.
using Parsed = std::variant<Command, std::string>;

Parsed parseFractions(const std::vector<std::string_view>& w) {
  if (w.size() < 2) return std::string("rnd needs at least one fraction");
  QueueFractions q;
  for (std::size_t i = 1; i < w.size(); ++i) {
    double d = 0;
    const auto [end, ec] = std::from_chars(w[i].data(), w[i].data() + w[i].size(), d);
    // The whole word must be a finite number: "0.5x", "inf" and "nan" are refused.
    if (ec != std::errc() || end != w[i].data() + w[i].size() || !std::isfinite(d)) {
      return "not a number: " + quoted(w[i]);
    }
    const float f = static_cast<float>(d);
    // The test is made after narrowing to float: 0.99999999 is below 1 as a double but rounds to
    // 1.0F, so it is refused. Negative values are refused too.
    if (!(d >= 0.0 && f < 1.0F)) {
      return "fraction " + quoted(w[i]) + " is outside [0, 1) in single precision";
    }
    q.fractions.push_back(f);
  }
  return q;
}

Parsed parseFields(const std::vector<std::string_view>& w) {
  if (w.size() < 2) return std::string("set needs at least one FIELD=VALUE");
  SetFields set;
  for (std::size_t i = 1; i < w.size(); ++i) {
    // The name is split off at the first '='.
    const std::size_t eq = w[i].find('=');
    if (eq == std::string_view::npos) return "expected FIELD=VALUE, got " + quoted(w[i]);
    const std::string_view name = w[i].substr(0, eq);
    const std::string_view value = w[i].substr(eq + 1);
    const FieldName* field = nullptr;
    for (const FieldName& f : kFields) {
      if (f.name == name) field = &f;
    }
    if (field == nullptr) {
      return "unknown field " + quoted(name) +
             " (expected health, cash, weaponCount, scene, rockersFriend or hasShocker)";
    }
    long long n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The range check comes before the format check, so "health=40000" and a 20-digit value both
    // report a range error, while "health=12a" or "health=" reports that the value is not a whole
    // number.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == value.data() + value.size() && (n < -32768 || n > 32767))) {
      return "value " + quoted(value) + " of " + std::string(name) + " is outside -32768..32767";
    }
    if (ec != std::errc() || end != value.data() + value.size()) {
      return "value " + quoted(value) + " of " + std::string(name) + " is not a whole number";
    }
    // Fields go in the order written, and a field named twice is appended twice.
    set.fields.emplace_back(field->field, Int16(static_cast<int>(n)));
  }
  return set;
}

Parsed parsePress(const std::vector<std::string_view>& w) {
  if (w.size() != 2) return std::string("press takes one button");
  if (const auto button = choiceButtonByName(w[1])) return Press{*button};
  std::string expected;
  for (std::size_t i = 0; i < kChoiceButtonNames.size(); ++i) {
    // The list reads "a, b or c": nothing before the first name, " or " before the last, ", "
    // between the others.
    expected += i == 0 ? "" : i + 1 == kChoiceButtonNames.size() ? " or " : ", ";
    expected += kChoiceButtonNames[i].name;
  }
  return "unknown button " + quoted(w[1]) + " (expected " + expected + ")";
}

// parse calls this only with at least one word.
Parsed parseLine(const std::vector<std::string_view>& w) {
  if (w[0] == "rnd") return parseFractions(w);
  if (w[0] == "set") return parseFields(w);
  if (w[0] == "press") return parsePress(w);
  if (w[0] == "exit") {
    if (w.size() != 1) return std::string("exit takes nothing after it");
    return Exit{};
  }
  return "unknown command " + quoted(w[0]) + " (expected rnd, set, press or exit)";
}

}  // namespace

// The line number counts every line, blank and comment lines included, so an error points to the
// right line in an editor. Text with no final newline still has its last line parsed.
std::variant<std::vector<Line>, Error> parse(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::vector<std::string_view> w = words(raw);
    // Only a first word starting with '#' makes a comment: "  # note" is skipped, but "press yes #
    // x" fails because press takes exactly one word after it.
    if (w.empty() || w[0].front() == '#') continue;
    Parsed parsed = parseLine(w);
    // The first bad line ends the parse, and the commands read before it are dropped.
    if (auto* reason = std::get_if<std::string>(&parsed)) return Error{number, *reason};
    lines.push_back({number, std::get<Command>(std::move(parsed))});
  }
  return lines;
}

}  // namespace dorvalin::script
