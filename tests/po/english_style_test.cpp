// The English catalogue written one way throughout: one kind of quotation mark, one
// ellipsis, the buttons named with the words the key line and the odds use, and every
// value the Russian text carries carried by its English.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/po_catalogue.h"

namespace dorvalin::test {
namespace {

const std::map<std::string, std::string>& english() {
  static const auto catalogue = readPoCatalogue(DORVALIN_ENGLISH_CATALOGUE);
  return catalogue;
}

// The values a text takes, in order: %d, %s and %% as the game's formats write them.
std::vector<std::string> placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    if (at + 1 < text.size() && (text[at + 1] == 'd' || text[at + 1] == 's' || text[at + 1] == '%')) {
      found.push_back(text.substr(at, 2));
      ++at;
    }
  }
  return found;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

TEST(EnglishStyle, EveryTranslationCarriesTheValuesOfItsText) {
  for (const auto& [russian, english] : english()) {
    EXPECT_EQ(placeholders(english), placeholders(russian)) << russian << "\n→ " << english;
  }
}

TEST(EnglishStyle, QuotationsAreCurlyDoubleQuotesAndAnApostropheIsOnlyAnApostrophe) {
  for (const auto& [russian, english] : english()) {
    EXPECT_EQ(english.find('"'), std::string::npos) << english;
    EXPECT_EQ(english.find("‘"), std::string::npos) << english;
    EXPECT_EQ(english.find("’"), std::string::npos) << english;
    // A straight quote follows a letter, as in "don't" and "rockers'"; one that opens a
    // word is a quotation mark.
    for (std::size_t at = english.find('\''); at != std::string::npos;
         at = english.find('\'', at + 1)) {
      EXPECT_TRUE(at > 0 && isLetter(english[at - 1])) << english;
    }
    // Curly quotes come in pairs.
    std::size_t opened = 0;
    std::size_t closed = 0;
    for (std::size_t at = english.find("“"); at != std::string::npos; at = english.find("“", at + 1)) {
      ++opened;
    }
    for (std::size_t at = english.find("”"); at != std::string::npos; at = english.find("”", at + 1)) {
      ++closed;
    }
    EXPECT_EQ(opened, closed) << english;
  }
}

TEST(EnglishStyle, AnEllipsisIsOneCharacter) {
  for (const auto& [russian, english] : english()) {
    EXPECT_EQ(english.find(".."), std::string::npos) << english;
  }
}

// A button, the key line's word for it and the odds' word for it name one answer.
TEST(EnglishStyle, EachButtonIsNamedAsTheKeyLineAndTheOddsNameIt) {
  struct Answer {
    std::string button;  // the button's name and tooltip
    std::string keyLine;  // the terminal's key line
    std::string word;  // the odds and the verdict
    std::string key;  // the key in the key line
  };
  for (const Answer& a : {
           Answer{"Да", "Д/D да", "да", "Y"},
           Answer{"Нет", "Н/N нет", "нет", "N"},
           Answer{"Влево", "← налево", "налево", "←"},
           Answer{"Вправо", "→ направо", "направо", "→"},
           Answer{"Вперёд", "↑ прямо", "прямо", "↑"},
       }) {
    const std::string button = english().at(a.button);
    std::string word = english().at(a.word);
    ASSERT_FALSE(word.empty());
    EXPECT_EQ(english().at(a.keyLine), a.key + " " + word);
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    EXPECT_EQ(button, word) << a.button;
  }
}

}  // namespace
}  // namespace dorvalin::test
