// The terminal game's English edition: its keys, the line that names them, and a night
// played through in the real program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/translation.h"
#include "odds_text/odds_hint.h"
#include "pty_game.h"
#include "session/night_session.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "odds_text/odds_words.h"
#include "story/scenes.h"
#include "story/story.h"
#include "text/terminal_keys.h"
#include "text/terminal_screen.h"

namespace dorvalin {
namespace {

using i18n::Language;

// What a key does in an edition, as a word.
std::string meaning(std::string_view sent, Language edition) {
  const std::optional<KeyBinding> binding = keyBinding(sent, edition);
  if (!binding) return "nothing";
  if (!binding->answer) return "end";
  return std::string(choiceButtonName(*binding->answer));
}

TEST(EnglishKeysTest, YAndNAnswerAndNoRussianLetterDoes) {
  struct Case {
    std::string_view sent;
    const char* english;
    const char* russian;
  };
  const Case cases[] = {
      {"y", "yes", "nothing"},  {"Y", "yes", "nothing"}, {"n", "no", "no"},
      {"N", "no", "no"},        {"d", "nothing", "yes"}, {"д", "nothing", "yes"},
      {"н", "nothing", "no"},   {"т", "nothing", "nothing"},
      {"\x1b[D", "left", "left"}, {"\x1bOA", "straight", "straight"},
      {"q", "end", "end"},      {"й", "end", "end"},     {"\x1b", "end", "end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(meaning(c.sent, Language::English), c.english) << c.sent;
    EXPECT_EQ(meaning(c.sent, Language::Russian), c.russian) << c.sent;
  }
}

class EnglishCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(i18n::chooseCatalogue(Language::English, DORVALIN_BUILD_LOCALEDIR));
  }
  void TearDown() override { i18n::chooseCatalogue(Language::Russian, {}); }
};

// Each item of the translated line names keys, and each of them, in either case, does
// what the Russian item's key does.
TEST_F(EnglishCatalogueTest, EveryKeyTheEnglishLineNamesDoesWhatItSays) {
  const std::array<const char*, kKeysHint.size()> meant = {"yes",   "no",       "left",
                                                            "right", "straight", "end"};
  const std::array<std::pair<std::string_view, std::string_view>, 5> named = {{
      {"←", "\x1b[D"}, {"→", "\x1b[C"}, {"↑", "\x1b[A"}, {"Esc", "\x1b"}, {"End", "\x1b[F"}}};
  for (std::size_t i = 0; i < kKeysHint.size(); ++i) {
    const std::string item = i18n::translated(kKeysHint[i]);
    EXPECT_NE(item, kKeysHint[i]) << "untranslated";
    const std::string keys = item.substr(0, item.find(' '));
    for (std::size_t at = 0; at <= keys.size();) {
      const std::size_t end = std::min(keys.find('/', at), keys.size());
      const std::string key = keys.substr(at, end - at);
      at = end + 1;
      std::vector<std::string> sent;
      for (const auto& [name, sequence] : named) {
        if (name == key) sent.emplace_back(sequence);
      }
      if (sent.empty() && key.size() == 1) {
        sent = {std::string(1, static_cast<char>(std::tolower(key[0]))),
                std::string(1, static_cast<char>(std::toupper(key[0])))};
      }
      ASSERT_FALSE(sent.empty()) << "a key no keyboard has: " << key << " in " << item;
      for (const std::string& s : sent) {
        EXPECT_EQ(meaning(s, Language::English), meant[i]) << key << " in " << item;
      }
    }
  }
  // The odds' key and the question after a night name the English keys too.
  const std::string odds = i18n::translated(kOddsKeyHint);
  EXPECT_TRUE(isOddsKey(odds.substr(0, odds.find(' ')))) << odds;
  EXPECT_NE(i18n::translated(kAnotherNightQuestion).find("Y/N"), std::string::npos);
}

// The English catalogue's formats take their values in the right places: the end of a
// known night in the words po/en.po gives it, to the letter. (Values swapped in a
// translation pass msgfmt --check while their types match; only the words show it.)
// Seed 7, Left, Yes, Left: the rockers' den at the third press, where Right would have kept
// every chance. Five nights played before it, two of them home.
constexpr std::string_view kKnownNightInEnglish[] = {
    "You never made it home. The night is over.",
    "Nights: 6, made it home: 2",
    "The night began with a chance of 100.0%. Move 3 decided it: you answered “left” at 0.0%, "
    "where “right” gave 100.0%.",
};

TEST_F(EnglishCatalogueTest, AKnownNightEndsInTheseWords) {
  NightSession session(dorvalinStory(), 7U, NightTally{5, 2});
  odds::NightHints hints(dorvalinStory(), nightIsOver);
  session.startNight();
  for (const ChoiceButton b : {ChoiceButton::Left, ChoiceButton::Yes, ChoiceButton::Left}) {
    session.press(b);
  }
  ASSERT_TRUE(session.nightIsOver());
  const std::string said[] = {i18n::translated(session.endingLine()),
                              tallyLine(session.tally(), i18n::translated(kTallyFormat)),
                              verdictLine(judgeNight(session.history(), session.state(),
                                                     [&](const GameState& state) {
                                                       return hints.odds(state);
                                                     }))};
  for (std::size_t i = 0; i < std::size(said); ++i) EXPECT_EQ(said[i], kKnownNightInEnglish[i]);
}

// Seed 1: a stranger befriended, then the rockers' den.
constexpr std::string_view kLeft = "\x1b[D";

TEST_F(EnglishCatalogueTest, ANightPlaysInEnglishWithItsKeys) {
  const std::string keysLine = i18n::translated(kKeysHint[0]);
  const std::string lost = i18n::translated(kLostEndingLine);
  const std::string another = i18n::translated(kAnotherNightQuestion);
  const std::string title = "── " + i18n::translated("Дорвалин");
  test::PtyGame game({"--lang", "en", "--seed", "1"},
                     {"XDG_STATE_HOME=" + ::testing::TempDir() + "english-night"});
  ASSERT_TRUE(game.waitForOutput(keysLine)) << game.output();
  EXPECT_NE(game.output().find(title), std::string::npos) << game.output();
  for (std::string_view key : {kLeft, std::string_view("n"), std::string_view("y"), kLeft}) {
    game.type(key);
  }
  ASSERT_TRUE(game.waitForOutput(another)) << game.output();
  EXPECT_NE(game.output().find(lost), std::string::npos) << game.output();
  game.type("n");
  const int status = game.waitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The edition a locale chooses when --lang does not: English for any named locale but a
// Russian one, Russian where none is named.
TEST_F(EnglishCatalogueTest, TheLocaleChoosesWithoutLang) {
  struct Case {
    std::vector<std::string> environment;
    bool english;
  };
  const std::string english = i18n::translated(kKeysHint[0]);
  const Case cases[] = {
      {{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG=en_US.UTF-8"}, true},
      {{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG=ru_RU.UTF-8"}, false},
      {{"LC_ALL=", "LC_MESSAGES=", "LANGUAGE=", "LANG="}, false},
      // The locale of messages outranks the language of everything else, either way round.
      {{"LC_ALL=", "LANGUAGE=", "LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, false},
      {{"LC_ALL=", "LANGUAGE=", "LANG=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, true},
      {{"LC_MESSAGES=", "LANGUAGE=", "LANG=ru_RU.UTF-8", "LC_ALL=en_US.UTF-8"}, true},
  };
  for (const Case& c : cases) {
    test::PtyGame game({"--seed", "1"}, c.environment);
    const std::string_view wanted = c.english ? std::string_view(english) : kKeysHint[0];
    EXPECT_TRUE(game.waitForOutput(wanted)) << c.environment[2] << " " << c.environment[3] << "\n"
                                            << game.output();
    game.type("q");
    game.waitForEnd();
  }
}

}  // namespace
}  // namespace dorvalin
