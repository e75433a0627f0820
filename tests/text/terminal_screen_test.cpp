#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "i18n/translation.h"
#include "session/night_session.h"
#include "session/night_verdict.h"
#include "story/media_names.h"
#include "story/straight_passages.h"
#include "core/mood_picture.h"
#include "core/utf8.h"
#include "odds_text/odds_hint.h"
#include "text/terminal_screen.h"

namespace dorvalin {
namespace {

TEST(WrapTextTest, WrapsByLettersNotBytes) {
  // Ten Cyrillic letters are twenty bytes; they fit a line ten wide.
  EXPECT_EQ(wrapText("абвгдежзий клмно", 10),
            (std::vector<std::string>{"абвгдежзий", "клмно"}));
  EXPECT_EQ(wrapText("да нет влево", 6), (std::vector<std::string>{"да нет", "влево"}));
}

TEST(WrapTextTest, KeepsRunsOfSpacesInsideALine) {
  EXPECT_EQ(wrapText("Конец.     Подпись", 40), (std::vector<std::string>{"Конец.     Подпись"}));
}

TEST(WrapTextTest, BlanksThatMeetTheEndOfALineHangThere) {
  EXPECT_EQ(wrapText("раз два      три", 9), (std::vector<std::string>{"раз два", "три"}));
  EXPECT_EQ(wrapText("раз" + std::string(30, ' ') + "два", 9),
            (std::vector<std::string>{"раз", "два"}));
}

TEST(WrapTextTest, AWordLongerThanTheLineStandsAlone) {
  EXPECT_EQ(wrapText("а длиннющееслово б", 5),
            (std::vector<std::string>{"а", "длиннющееслово", "б"}));
}

// The home passage parts its sign-off from the story with a run of 252 blanks: the
// sign-off starts the line after the story's last, as in the window, with no blank lines.
TEST(WrapTextTest, TheHomeSignOffStartsTheLineAfterTheStory) {
  for (const int width : {40, 78}) {
    const std::vector<std::string> lines = wrapText(passage::straight::home, width);
    ASSERT_GE(lines.size(), 2U);
    std::size_t signOff = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NE(lines[i].find_first_not_of(' '), std::string::npos) << "blank line " << i;
      if (lines[i].rfind("Продолжение следует!", 0) == 0) signOff = i;
    }
    ASSERT_GT(signOff, 0U) << width;
    EXPECT_TRUE(lines[signOff - 1].ends_with("вечером.")) << lines[signOff - 1];
  }
}

// A turn that ends in death: the numbers and passage given, a blow in both spellings and
// a farewell heard.
TerminalScreen afterTheLastBlow(int life, int money, std::string_view passage) {
  TerminalScreen screen;
  screen.showLife(life);
  screen.showMoney(money);
  screen.showMoodPicture("bmp\\5.bmp");
  screen.playCue(cue::blow);
  screen.playCue(cue::blowLower);
  screen.playCue(cue::bye);
  screen.narrate(passage);
  return screen;
}

TEST(TerminalScreenTest, ShowsTheBoxesTheConditionAndTheTurnsCues) {
  TerminalScreen screen = afterTheLastBlow(-12, 150, "Вы проиграли, нажмите клавишу END.");
  const std::string first = screen.render(60);
  EXPECT_NE(first.find("Здоровье: -12   Деньги: 150$   Состояние: посмертное\n"),
            std::string::npos)
      << first;
  // Two spellings of one cue are one sound heard twice.
  EXPECT_NE(first.find("Звуки: ♪ удар ×2 ♪ «Пока!»\n"), std::string::npos) << first;
  EXPECT_NE(first.find(" Вы проиграли, нажмите клавишу END.\n"), std::string::npos);
  // Drawn again after a resize, the turn keeps its cues; they go with the next turn.
  EXPECT_NE(screen.render(40).find("♪ удар ×2"), std::string::npos);
  screen.newTurn();
  EXPECT_EQ(screen.render(60).find("♪"), std::string::npos);
}

// The lines of a block, without their ends.
std::vector<std::string> linesOf(const std::string& block) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = block.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(block.substr(from, end - from));
  }
  return lines;
}

// At any width from 20 columns a line fits, and breaks only between items or words: each
// status item, each cue and each key of the hint stands whole on one line if it fits one.
TEST(TerminalScreenTest, EveryLineFitsAndBreaksOnlyBetweenItemsAtAnyWidth) {
  const TerminalScreen screen = afterTheLastBlow(-32768, 32767, passage::straight::home);
  const std::string_view whole[] = {"Здоровье: -32768", "Деньги: 32767$", "Состояние: посмертное",
                                    "♪ удар ×2", "♪ «Пока!»", "Н/N нет", "→ направо",
                                    "Esc/End/Q выход"};
  for (int width = 20; width <= 80; ++width) {
    const std::string block = screen.render(width);
    std::string joined;
    for (const std::string& line : linesOf(block)) {
      EXPECT_LE(utf8::codePointCount(line), static_cast<std::size_t>(width)) << width << ": " << line;
      joined += line + "\n";
    }
    for (const std::string_view item : whole) {
      // An item wider than a line is parted between its words instead.
      const std::string wanted = utf8::codePointCount(item) <= static_cast<std::size_t>(width - 2)
                                     ? std::string(item)
                                     : std::string(item.substr(item.rfind(' ') + 1));
      EXPECT_NE(joined.find(wanted), std::string::npos) << width << ": " << item << " broken in\n" << block;
    }
  }
}

// The words of a text in order, whatever blanks and line ends part them.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \n", at)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Laid out as a passage is, `width` columns wide: every line after its blank of margin,
// with a column spare on the right, and only blanks turned into line ends.
::testing::AssertionResult laidOutLikeAPassage(const std::string& laidOut, std::string_view text,
                                               int width) {
  for (const std::string& line : linesOf(laidOut)) {
    if (utf8::codePointCount(line) > static_cast<std::size_t>(width - 1) || !line.starts_with(' ')) {
      return ::testing::AssertionFailure() << "at " << width << " columns: \"" << line << "\"";
    }
  }
  if (wordsOf(laidOut) != wordsOf(text)) {
    return ::testing::AssertionFailure() << "at " << width << " columns, words broken:\n" << laidOut;
  }
  return ::testing::AssertionSuccess();
}

// The odds, how the night went, the ending and the tally, at every width the terminal
// lays out for, in both editions, wrap as the passages do.
TEST(TerminalScreenTest, TheOddsTheVerdictTheEndingAndTheTallyWrapLikeThePassages) {
  odds::Odds odds;
  odds.best = 0.722;
  odds.bestAnswer = ChoiceButton::Right;
  odds.answers = {{{0.722, true}, {0.722, true}, {0.05, false}, {0.722, false}, {1.0, false}}};
  const NightVerdict verdict{
      1.0, NightVerdict::Move{3, true, ChoiceButton::Left, 0.0, ChoiceButton::Right, 1.0}, true};
  for (const i18n::Language edition : {i18n::Language::Russian, i18n::Language::English}) {
    ASSERT_TRUE(i18n::chooseCatalogue(edition, DORVALIN_BUILD_LOCALEDIR));
    const std::string ending = i18n::translated(kLostEndingLine);
    const std::string tally = tallyLine({12345, 678}, i18n::translated(kTallyFormat));
    const std::string said = verdictLine(verdict);
    // Everything the odds say, in the order they say it.
    std::string oddsWords = odds::bestChanceSentence(odds);
    for (const ChoiceButtonRow& row : kChoiceButtons) {
      oddsWords += " " + odds::answerWord(row.button) + " " +
                   odds::answerChanceText(odds.answers[static_cast<std::size_t>(row.button)]);
      if (odds::namedBest(odds, row.button)) oddsWords += " " + odds::bestAnswerWords();
    }
    TerminalScreen screen = afterTheLastBlow(0, 150, passage::straight::home);
    screen.showNightOver({ending, tally});
    for (int width = kNarrowestTerminal; width <= kWidestTerminal; ++width) {
      EXPECT_TRUE(laidOutLikeAPassage(oddsHint(odds, width), oddsWords, width));
      EXPECT_TRUE(laidOutLikeAPassage(paragraph(said, width), said, width));
      for (const std::string& line : {ending, tally}) {
        const std::string laidOut = paragraph(line, width);
        EXPECT_TRUE(laidOutLikeAPassage(laidOut, line, width));
        EXPECT_NE(screen.render(width).find(laidOut), std::string::npos) << width << ": " << line;
      }
    }
  }
  i18n::chooseCatalogue(i18n::Language::Russian, {});
}

TEST(TerminalScreenTest, EachMoodPictureHasItsOwnCondition) {
  std::set<std::string> shown;
  for (const std::string_view picture : kMoodPictures) {
    TerminalScreen screen;
    screen.showMoodPicture(picture);
    const std::string block = screen.render(60);
    const std::size_t at = block.find("Состояние: ");
    ASSERT_NE(at, std::string::npos) << picture;
    shown.insert(block.substr(at, block.find('\n', at) - at));
  }
  EXPECT_EQ(shown.size(), kMoodPictures.size());
}

// A player reads what a cue sounds like, in Russian, never a file name.
TEST(TerminalScreenTest, EveryCueIsNamedInRussian) {
  for (const cue::Cue& c : cue::all) {
    TerminalScreen screen;
    screen.playCue(c.path);
    const std::string block = screen.render(60);
    const std::size_t at = block.find("♪ ");
    ASSERT_NE(at, std::string::npos) << c.path;
    const std::string name = block.substr(at, block.find('\n', at) - at);
    EXPECT_EQ(name.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_."),
              std::string::npos)
        << c.path << " is shown as " << name;
    EXPECT_NE(name, "♪ звук") << c.path << " has no name of its own";
  }
}

}  // namespace
}  // namespace dorvalin
