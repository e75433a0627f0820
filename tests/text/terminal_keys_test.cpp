// The terminal's keys on both keyboard layouts a Russian player switches between.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "text/terminal_keys.h"

namespace dorvalin {
namespace {

std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t length = utf8::decode(s, at).length;
    out.emplace_back(s.substr(at, length));
    at += length;
  }
  return out;
}

std::string meaning(const std::string& sent) {
  const auto binding = keyBinding(sent);
  if (!binding) return "nothing";
  return binding->answer ? std::string(choiceButtonName(*binding->answer)) : "end";
}

// What each physical letter key types with the Latin layout on and with the Russian one,
// lower case and with Shift.
constexpr std::string_view kLatin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr std::string_view kRussian = "йцукенгшщзхъфывапролджэячсмитьбюё";
constexpr std::string_view kLatinShifted = "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
constexpr std::string_view kRussianShifted = "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";

TEST(TerminalKeysTest, NoPhysicalKeyMeansTwoThingsOnTheTwoLayouts) {
  for (const auto& [latinRow, russianRow] :
       {std::pair{kLatin, kRussian}, std::pair{kLatinShifted, kRussianShifted}}) {
    const std::vector<std::string> latin = characters(latinRow);
    const std::vector<std::string> russian = characters(russianRow);
    ASSERT_EQ(latin.size(), russian.size());
    for (std::size_t i = 0; i < latin.size(); ++i) {
      const std::string a = meaning(latin[i]);
      const std::string b = meaning(russian[i]);
      EXPECT_TRUE(a == b || a == "nothing" || b == "nothing")
          << "the key of " << latin[i] << "/" << russian[i] << " means " << a << " or " << b;
    }
  }
}

// The hint under every turn, read as a player reads it: "Д/D да · … · Esc/End/Q выход",
// each item the keys named and what they do.
struct HintItem {
  std::vector<std::string> keys;
  std::string meaning;
};

std::vector<HintItem> readHint() {
  const std::map<std::string, std::string> words = {
      {"да", "yes"},       {"нет", "no"},       {"налево", "left"},
      {"направо", "right"}, {"прямо", "straight"}, {"выход", "end"}};
  std::vector<HintItem> items;
  std::string line;
  for (const std::string_view item : kKeysHint) line.append(item).append(" · ");
  std::istringstream hint{line};
  std::string keys, word;
  while (hint >> keys >> word) {
    HintItem item;
    std::istringstream named(keys);
    for (std::string key; std::getline(named, key, '/');) item.keys.push_back(key);
    EXPECT_TRUE(words.contains(word)) << "the hint says " << word;
    item.meaning = words.contains(word) ? words.at(word) : word;
    items.push_back(item);
    std::string separator;
    hint >> separator;  // the dot between items
  }
  return items;
}

// What the physical key of a letter types on either layout, with and without Shift: Latin,
// Russian, Latin shifted, Russian shifted. Empty for a letter on no key.
std::vector<std::string> sameKey(const std::string& letter) {
  const std::array rows = {kLatin, kRussian, kLatinShifted, kRussianShifted};
  for (std::string_view row : rows) {
    const std::vector<std::string> in = characters(row);
    const auto at = std::find(in.begin(), in.end(), letter);
    if (at == in.end()) continue;
    std::vector<std::string> out;
    for (std::string_view each : rows) out.push_back(characters(each)[at - in.begin()]);
    return out;
  }
  return {};
}

// What a terminal sends for a key the hint names: a letter in either case, or the
// sequences of a named key in the terminal's normal and application modes.
std::vector<std::string> sentFor(const std::string& key) {
  const std::map<std::string, std::vector<std::string>> named = {
      {"←", {"\x1b[D", "\x1bOD"}},
      {"→", {"\x1b[C", "\x1bOC"}},
      {"↑", {"\x1b[A", "\x1bOA"}},
      {"Esc", {"\x1b"}},
      {"End", {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}},
  };
  if (named.contains(key)) return named.at(key);
  const std::vector<std::string> layouts = sameKey(key);
  if (layouts.empty()) {
    ADD_FAILURE() << "the hint names a key no keyboard has: " << key;
    return {};
  }
  // Lower and upper case on the layout the hint names the letter in.
  const bool latin = layouts[0] == key || layouts[2] == key;
  return latin ? std::vector{layouts[0], layouts[2]} : std::vector{layouts[1], layouts[3]};
}

TEST(TerminalKeysTest, EveryKeyTheHintNamesDoesWhatItSays) {
  const std::vector<HintItem> hint = readHint();
  ASSERT_EQ(hint.size(), 6U) << ::testing::PrintToString(kKeysHint);
  for (const HintItem& item : hint) {
    for (const std::string& key : item.keys) {
      for (const std::string& sent : sentFor(key)) {
        EXPECT_EQ(meaning(sent), item.meaning) << "the hint's " << key;
      }
    }
  }
}

// Besides what the hint names, a key may work only on the other layout's letter of a key
// the hint names, doing the same (Q's key types Й); nothing else answers.
TEST(TerminalKeysTest, NoKeyDoesWhatTheHintDoesNotSay) {
  std::map<std::string, std::string> said;
  std::map<std::string, std::string> sameKeys;
  for (const HintItem& item : readHint()) {
    for (const std::string& key : item.keys) {
      for (const std::string& sent : sentFor(key)) said[sent] = item.meaning;
      if (characters(key).size() == 1) {
        for (const std::string& twin : sameKey(key)) sameKeys[twin] = item.meaning;
      }
    }
  }
  for (const KeyBinding& binding : kKeyBindings) {
    const std::string sent(binding.sent);
    const std::string does = meaning(sent);
    const bool allowed = (said.contains(sent) && said.at(sent) == does) ||
                         (sameKeys.contains(sent) && sameKeys.at(sent) == does);
    EXPECT_TRUE(allowed) << "a key the hint does not name: " << sent << " means " << does;
  }
  for (const char* unsaid : {"y", "l", "\x1b[B", "\x1bOB", ""}) {
    EXPECT_EQ(meaning(unsaid), "nothing") << unsaid;
  }
}

}  // namespace
}  // namespace dorvalin
