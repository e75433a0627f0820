// The odds in the terminal: what the hint says, that its key means nothing else on
// either layout, and that asking never changes the night.

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/turn_record.h"
#include "odds_text/odds_hint.h"
#include "story/scenes.h"
#include "story/story.h"
#include "odds_text/text_wrap.h"
#include "solver/night_hints.h"
#include "text/terminal_keys.h"

namespace dorvalin {
namespace {

TEST(OddsHintTest, EachAnswerGetsItsChanceOrSaysItChangesNothing) {
  odds::Odds odds;
  odds.best = 0.722;
  odds.bestAnswer = ChoiceButton::Right;
  odds.answers = {{{0.722, true}, {0.722, true}, {0.05, false}, {0.722, false}, {1.0, false}}};
  EXPECT_EQ(oddsHint(odds, kWidestTerminal),
            " Шанс добраться домой при лучшей игре — 72,2 %.\n"
            "   да       ничего не изменит\n"
            "   нет      ничего не изменит\n"
            "   налево     5,0 %\n"
            "   направо   72,2 %  лучший ответ\n"
            "   прямо    100,0 %\n");
}

TEST(OddsHintTest, TheOddsKeyIsOneKeyOnBothLayoutsAndNothingElse) {
  // Ш is where the Latin layout has I.
  for (std::string_view key : {"ш", "Ш", "i", "I"}) {
    EXPECT_TRUE(isOddsKey(key)) << key;
  }
  for (const KeyLetter& letter : kRussianEditionKeys.odds.all()) {
    for (const i18n::Language edition : {i18n::Language::Russian, i18n::Language::English}) {
      EXPECT_FALSE(keyBinding(letter.lower, edition)) << letter.lower;
      EXPECT_FALSE(keyBinding(letter.upper, edition)) << letter.upper;
    }
  }
  EXPECT_FALSE(isOddsKey("д"));
}

TEST(OddsHintTest, AskingForTheOddsNeverChangesTheNight) {
  // Two nights from one seed and one run of answers; the odds are asked for before every
  // press of the second after the first two (from the opening they take the whole
  // night's solving).
  TurnRecord plainScreen;
  TurnRecord hintedScreen;
  GeneratorRandom plainRandom(20261213);
  GeneratorRandom hintedRandom(20261213);
  Game plain(dorvalinStory(), plainScreen, plainRandom);
  Game hinted(dorvalinStory(), hintedScreen, hintedRandom);
  odds::NightHints hints(dorvalinStory(), nightIsOver);
  plain.newGame();
  hinted.newGame();
  std::uint32_t pick = 1;
  for (int press = 0; press < 60 && !nightIsOver(hinted.state().scene.value()); ++press) {
    pick = pick * 1664525U + 1013904223U;
    const auto button = static_cast<ChoiceButton>((pick >> 24) % kChoiceButtonCount);
    if (press >= 2) hints.odds(hinted.state());
    plain.pressButton(button);
    hinted.pressButton(button);
    ASSERT_EQ(hinted.state(), plain.state()) << "press " << press;
    ASSERT_EQ(hinted.drawsLastPress(), plain.drawsLastPress()) << "press " << press;
  }
  EXPECT_EQ(hintedScreen.take(), plainScreen.take());
  EXPECT_EQ(hintedRandom.next(), plainRandom.next());
}

}  // namespace
}  // namespace dorvalin
