/*
 * Reads a replay script into numbered commands and stops at the first bad line. Each line is split
 * into words, its first word picks a parser, and each parser returns either a command or a reason,
 * which parse pairs with the line number. Tokens in messages go through quoted, and lists of valid
 * names come from the shared tables through oneOf. parseFieldValues reuses the set parser for
 * words given outside a script.
 */
#include "script/script.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/cxx20_fallbacks.h"
#include "core/utf8.h"
#include "script/state_fields.h"

namespace dorvalin::script {

namespace {

// The names of a table's rows as a message lists them: "a, b or c".
template <typename Row, std::size_t N>
std::string oneOf(const std::array<Row, N>& rows, std::string_view Row::*name) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    // For three rows: nothing before the first, ", " before the second and " or " before the last;
    // a single row is written bare.
    out += i == 0 ? "" : i + 1 == N ? " or " : ", ";
    out += rows[i].*name;
  }
  return out;
}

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

// A token of the script, for a message: quoted, at most kQuotedLength characters of it,
// with every byte that is not a printable character written \xNN, so that a megabyte of
// it, a NUL or a stray escape sequence cannot flood or drive the player's terminal.
constexpr std::size_t kQuotedLength = 32;

std::string quoted(std::string_view s) {
  std::string out = "'";
  std::size_t shown = 0;
  std::size_t at = 0;
  // shown counts printed code points and escaped bytes alike, so at most kQuotedLength of them
  // appear, whatever their width in bytes.
  for (; at < s.size() && shown < kQuotedLength; ++shown) {
    const utf8::Decoded d = utf8::decode(s, at);
    // A decode of length zero counts as unprintable, and so do C0 controls, DEL and the C1 range
    // 0x80 to 0x9F.
    const bool printable = d.length > 0 && d.codePoint >= 0x20 && d.codePoint != 0x7F &&
                           (d.codePoint < 0x80 || d.codePoint > 0x9F);
    if (!printable) {
      static constexpr char kHex[] = "0123456789abcdef";
      // One byte at a time: byte 0x0A is written \x0a, from its high nibble 0 and its low nibble
      // 10.
      const auto byte = static_cast<unsigned char>(s[at]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      ++at;
      continue;
    }
    // Backslashes and quotes get a backslash, so the token's own ones are not read as escapes or
    // as the end of the quote.
    if (d.codePoint == '\\' || d.codePoint == '\'') out += '\\';
    out.append(s.substr(at, d.length));
    at += d.length;
  }
  out += "'";
  // When the token is cut short, the total byte count tells how much was left out.
  if (at < s.size()) out += "… (" + std::to_string(s.size()) + " bytes)";
  return out;
}

// Either the value or the reason it is not one.
using Parsed = std::variant<Command, std::string>;

Parsed parseFractions(const std::vector<std::string_view>& w) {
  if (w.size() < 2) return std::string("rnd needs at least one fraction");
  QueueFractions q;
  for (std::size_t i = 1; i < w.size(); ++i) {
    // Straight into single precision, rounded once: by way of a double, a decimal just
    // past the midpoint of two singles would be rounded to the midpoint, then to even.
    float f = 0;
    const auto [end, ec] = floatFromChars(w[i].data(), w[i].data() + w[i].size(), f);
    // Trailing characters, a parse failure, or a parsed infinity or NaN all mean "not a number";
    // out of range gets its own message below.
    if (end != w[i].data() + w[i].size() || (ec != std::errc() && ec != std::errc::result_out_of_range) ||
        (ec == std::errc() && !std::isfinite(f))) {
      return "not a number: " + quoted(w[i]);
    }
    if (ec == std::errc::result_out_of_range) {
      return "fraction " + quoted(w[i]) + " is beyond the range of single precision";
    }
    // The check is on the rounded float: 0.99999999 rounds to 1.0F and is refused, which is what
    // "in single precision" means in the message.
    if (!(f >= 0.0F && f < 1.0F)) {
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
    const std::size_t eq = w[i].find('=');
    if (eq == std::string_view::npos) return "expected FIELD=VALUE, got " + quoted(w[i]);
    const std::string_view name = w[i].substr(0, eq);
    const std::string_view value = w[i].substr(eq + 1);
    const StateField* field = nullptr;
    // A linear search of the field table by exact name; a name that is not in it is refused, with
    // every valid name listed.
    for (const StateField& f : kStateFields) {
      if (f.name == name) field = &f;
    }
    if (field == nullptr) {
      return "unknown field " + quoted(name) + " (expected " +
             oneOf(kStateFields, &StateField::name) + ")";
    }
    long long n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // Range comes before wholeness, so 40000 gets the range message, while 12x fails the next
    // check.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == value.data() + value.size() && (n < -32768 || n > 32767))) {
      return "value " + quoted(value) + " of " + std::string(name) + " is outside -32768..32767";
    }
    if (ec != std::errc() || end != value.data() + value.size()) {
      return "value " + quoted(value) + " of " + std::string(name) + " is not a whole number";
    }
    // Repeated fields are all kept, in the order of the line.
    set.fields.emplace_back(field->member, Int16(static_cast<int>(n)));
  }
  return set;
}

Parsed parsePress(const std::vector<std::string_view>& w) {
  if (w.size() != 2) return std::string("press takes one button");
  if (const auto button = choiceButtonByName(w[1])) return Press{*button};
  return "unknown button " + quoted(w[1]) + " (expected " +
         oneOf(kChoiceButtons, &ChoiceButtonRow::scriptName) + ")";
}

Parsed parseSeed(const std::vector<std::string_view>& w) {
  if (w.size() != 2) return std::string("seed takes one whole number from 0 to 4294967295");
  long long n = 0;
  const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
  const bool whole = end == w[1].data() + w[1].size();
  // Checked in the same order as a field: -1 and 4294967296 are out of range, while 12x is not a
  // whole number.
  if (ec == std::errc::result_out_of_range ||
      (ec == std::errc() && whole && (n < 0 || n > 4294967295LL))) {
    return "seed " + quoted(w[1]) + " is outside 0..4294967295";
  }
  if (ec != std::errc() || !whole) return "seed " + quoted(w[1]) + " is not a whole number";
  return Seed{static_cast<std::uint32_t>(n)};
}

Parsed parseLine(const std::vector<std::string_view>& w) {
  if (w[0] == "seed") return parseSeed(w);
  if (w[0] == "rnd") return parseFractions(w);
  if (w[0] == "set") return parseFields(w);
  if (w[0] == "press") return parsePress(w);
  if (w[0] == "exit") {
    if (w.size() != 1) return std::string("exit takes nothing after it");
    return Exit{};
  }
  return "unknown command " + quoted(w[0]) + " (expected seed, rnd, set, press or exit)";
}

}  // namespace

std::variant<SetFields, std::string> parseFieldValues(const std::vector<std::string_view>& words) {
  // Putting "set" in front lets parseFields read the words from index 1, as it does on a script
  // line, and give the same messages.
  std::vector<std::string_view> line{"set"};
  line.insert(line.end(), words.begin(), words.end());
  Parsed parsed = parseFields(line);
  if (auto* reason = std::get_if<std::string>(&parsed)) return *reason;
  return std::get<SetFields>(std::get<Command>(std::move(parsed)));
}

std::variant<std::vector<Line>, Error> parse(std::string_view text) {
  std::vector<Line> lines;
  // The count includes every line, blank and comment lines too, so an error names the line an
  // editor shows.
  int number = 0;
  bool seeded = false;
  while (!text.empty()) {
    ++number;
    const std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    // A last line without a newline is still read; a final newline leaves text empty and adds no
    // line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::vector<std::string_view> w = words(raw);
    // Only a first word that starts with # makes a comment; a # later in a line is part of a word.
    if (w.empty() || w[0].front() == '#') continue;
    Parsed parsed = parseLine(w);
    if (auto* reason = std::get_if<std::string>(&parsed)) return Error{number, *reason};
    // A seeded night draws every fraction from its seed: a queued one would never be used.
    seeded = seeded || std::holds_alternative<Seed>(std::get<Command>(parsed));
    // The flag stays set for the rest of the script, so rnd is refused after any earlier seed,
    // even in a later night.
    if (seeded && std::holds_alternative<QueueFractions>(std::get<Command>(parsed))) {
      return Error{number, "rnd cannot follow seed: a seeded night draws its own fractions"};
    }
    lines.push_back({number, std::get<Command>(std::move(parsed))});
  }
  return lines;
}

}  // namespace dorvalin::script
