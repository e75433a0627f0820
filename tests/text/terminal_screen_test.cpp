#include <gtest/gtest.h>

#include "text/terminal_screen.h"

namespace dorvalin {
namespace {

TEST(WrapTextTest, WrapsByLettersNotBytes) {
  // Ten Cyrillic letters are twenty bytes; they fit a line ten wide.
  EXPECT_EQ(wrapText("абвгдежзий клмно", 10),
            (std::vector<std::string>{"абвгдежзий", "клмно"}));
  EXPECT_EQ(wrapText("да нет влево", 6), (std::vector<std::string>{"да нет", "влево"}));
}

TEST(WrapTextTest, KeepsRunsOfSpaces) {
  const std::vector<std::string> lines = wrapText("Конец.     Подпись", 40);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0], "Конец.     Подпись");
}

TEST(WrapTextTest, AWordLongerThanTheLineStandsAlone) {
  EXPECT_EQ(wrapText("а длиннющееслово б", 5),
            (std::vector<std::string>{"а", "длиннющееслово", "б"}));
}

TEST(TerminalScreenTest, ShowsTheBoxesTheMoodAndTheTurnsCues) {
  TerminalScreen screen;
  screen.showLife(-12);
  screen.showMoney(150);
  screen.showMoodPicture("bmp\\5.bmp");
  screen.playCue("wav\\Удар.wav");
  screen.playCue("wav\\Удар.wav");
  screen.playCue("wav\\Пока.wav");
  screen.narrate("Вы проиграли, нажмите клавишу END.");
  const std::string first = screen.render(60);
  EXPECT_NE(first.find("Здоровье: -12   Деньги: 150$   Настроение: 5/5, мёртвое"),
            std::string::npos);
  EXPECT_NE(first.find("♪ Удар ×2 ♪ Пока\n"), std::string::npos);
  EXPECT_NE(first.find(" Вы проиграли, нажмите клавишу END.\n"), std::string::npos);
  // Cues belong to the turn that played them.
  EXPECT_EQ(screen.render(60).find("♪"), std::string::npos);
}

}  // namespace
}  // namespace dorvalin
