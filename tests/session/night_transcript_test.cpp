// The night as it is kept: its transcript in the player's edition, with each answer and a
// press that changed nothing told as such, and its replay script, seed and presses alone.

#include <gtest/gtest.h>

#include "i18n/translation.h"
#include "session/night_transcript.h"

namespace dorvalin {
namespace {

// An opening, a walk that costs a dollar, a press that changes nothing, then home.
NightTranscript shortNight() {
  NightTranscript night;
  night.passage("Ночь.\nУлица.");
  night.numbers(100, 20);
  night.nightStarted(4294967295U);
  night.passage("Фонарь.");
  night.numbers(100, 19);
  night.pressed(ChoiceButton::Left, false);
  night.pressed(ChoiceButton::No, true);
  night.passage("Дверь.");
  night.numbers(97, 19);
  night.pressed(ChoiceButton::Straight, false);
  night.closing({"Вы дома. Ночь окончена.", "Ночь начиналась с шансом 50 %."});
  return night;
}

TEST(NightTranscriptTest, TheNightAsItWasRead) {
  const NightTranscript night = shortNight();
  EXPECT_EQ(night.transcript(),
            "Дорвалин, ночь №4294967295\n"
            "Здоровье: 100   Деньги: 20$\nНочь.\nУлица.\n"
            "\n> налево\nЗдоровье: 100   Деньги: 19$\nФонарь.\n"
            "\n> нет\nНичего не изменилось.\n"
            "\n> прямо\nЗдоровье: 97   Деньги: 19$\nДверь.\n"
            "\nВы дома. Ночь окончена.\nНочь начиналась с шансом 50 %.\n");
  EXPECT_EQ(night.moves(), 2);
  EXPECT_EQ(night.seed(), 4294967295U);
}

// Every press is kept, the one that changed nothing too: its draws were spent.
TEST(NightTranscriptTest, TheReplayScriptHoldsTheSeedAndEveryPress) {
  const std::string script = shortNight().replayScript();
  EXPECT_EQ(script.front(), '#');
  EXPECT_EQ(script.substr(script.find('\n') + 1),
            "seed 4294967295\npress left\npress no\npress straight\n");
}

TEST(NightTranscriptTest, ANewNightStartsBothAfresh) {
  NightTranscript night = shortNight();
  night.passage("Снова ночь.");
  night.numbers(100, 20);
  night.nightStarted(5);
  EXPECT_EQ(night.transcript(), "Дорвалин, ночь №5\nЗдоровье: 100   Деньги: 20$\nСнова ночь.\n");
  EXPECT_EQ(night.replayScript().substr(night.replayScript().find('\n') + 1), "seed 5\n");
  EXPECT_EQ(night.moves(), 0);
}

TEST(NightTranscriptTest, BothFilesAreNamedForTheDayAndTheSeed) {
  EXPECT_EQ(transcriptFileName({2026, 12, 14}, 20261214), "dorvalin-2026-12-14-night-20261214.txt");
  EXPECT_EQ(replayFileName({2027, 1, 2}, 4294967295U), "dorvalin-2027-01-02-night-4294967295.script");
}

TEST(NightTranscriptTest, InEnglish) {
  ASSERT_TRUE(i18n::chooseCatalogue(i18n::Language::English, DORVALIN_BUILD_LOCALEDIR));
  const std::string transcript = shortNight().transcript();
  i18n::chooseCatalogue(i18n::Language::Russian, {});
  EXPECT_EQ(transcript.substr(0, transcript.find("Ночь.")),
            "Dorvalin, night no. 4294967295\nHealth: 100   Money: $20\n");
  EXPECT_NE(transcript.find("\n> left\nHealth: 100   Money: $19\n"), std::string::npos);
  EXPECT_NE(transcript.find("\n> no\nNothing has changed.\n"), std::string::npos);
}

}  // namespace
}  // namespace dorvalin
