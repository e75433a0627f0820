// The terminal's keys on both keyboard layouts a Russian player switches between.

#include <gtest/gtest.h>

#include <string>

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

TEST(TerminalKeysTest, EachKeyMeansWhatTheHintSays) {
  const struct {
    const char* sent;
    const char* meaning;
  } cases[] = {
      {"д", "yes"},         {"Д", "yes"},       {"d", "yes"},         {"н", "no"},
      {"N", "no"},          {"\x1b[D", "left"}, {"\x1bOD", "left"},   {"\x1b[C", "right"},
      {"\x1b[A", "straight"}, {"\x1bOA", "straight"}, {"\x1b", "end"}, {"\x1b[F", "end"},
      {"\x1bOF", "end"},    {"\x1b[4~", "end"}, {"q", "end"},         {"Й", "end"},
      {"y", "nothing"},     {"l", "nothing"},   {"\x1b[B", "nothing"}, {"", "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(meaning(c.sent), c.meaning) << c.sent;
  std::string hint;
  for (const std::string_view item : kKeysHint) hint.append(item).append(" ");
  for (const char* named : {"Д/D", "Н/N", "←", "→", "↑", "Esc", "End", "Q"}) {
    EXPECT_NE(hint.find(named), std::string::npos) << named;
  }
}

}  // namespace
}  // namespace dorvalin
