#include "i18n/translation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "edition/edition_record.h"
#include "support/recording_screen.h"

namespace dorvalin::i18n {
namespace {

constexpr std::string_view kKnown = "Вы стоите у двери.";
constexpr std::string_view kKnownInEnglish = "You stand at the door — it is shut.";

// A fresh system's process: no locale in the environment, the C locale in effect.
class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    std::setlocale(LC_ALL, "C");
  }
  void TearDown() override { chooseCatalogue(Language::Russian, {}); }
};

TEST_F(TranslationTest, EnglishLooksEveryTextUpWholeInTheCLocale) {
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  EXPECT_EQ(chosenLanguage(), Language::English);
  // The dash survives an ASCII locale: the catalogue's UTF-8 is handed out as it is.
  EXPECT_EQ(translated(kKnown), kKnownInEnglish);
  EXPECT_EQ(translated("Нет в каталоге."), "Нет в каталоге.");
  // Not the catalogue's header, which the empty text would fetch.
  EXPECT_EQ(translated(""), "");
  EXPECT_EQ(formatted(translated("Ходов: %d, из них зря: %d"), {"5", "2"}),
            "Moves: 5, 2 of them for nothing");
}

TEST_F(TranslationTest, EnglishWhateverLocaleAndLanguageListThePlayerHas) {
  setenv("LANGUAGE", "ru", 1);
  setenv("LANG", "ru_RU.UTF-8", 1);
  std::setlocale(LC_ALL, "");
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  EXPECT_EQ(translated(kKnown), kKnownInEnglish);
}

TEST_F(TranslationTest, ChoosingLeavesTheEnvironmentAndLocaleAsTheyWere) {
  // A window chooses while its toolkit's threads may read the environment.
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
  EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
  // And a locale set afterwards, as the toolkit sets one, does not undo the choice.
  setenv("LANG", "ru_RU.UTF-8", 1);
  std::setlocale(LC_ALL, "");
  EXPECT_EQ(translated(kKnown), kKnownInEnglish);
}

TEST_F(TranslationTest, AFileThatIsNoCatalogueLeavesRussian) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "not-a-catalogue" / "locale";
  std::filesystem::create_directories(folder / "en" / "LC_MESSAGES");
  std::ofstream(folder / "en" / "LC_MESSAGES" / "dorvalin.mo") << "not a catalogue";
  EXPECT_FALSE(chooseCatalogue(Language::English, folder));
  EXPECT_EQ(chosenLanguage(), Language::Russian);
  EXPECT_EQ(translated(kKnown), kKnown);
}

TEST_F(TranslationTest, RussianIsTheTextAsWritten) {
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  ASSERT_TRUE(chooseCatalogue(Language::Russian, FIXTURE_LOCALE_FOLDER));
  EXPECT_EQ(chosenLanguage(), Language::Russian);
  EXPECT_EQ(translated(kKnown), kKnown);
}

TEST_F(TranslationTest, WithoutTheCatalogueRussianStays) {
  EXPECT_FALSE(chooseCatalogue(Language::English, "/nonexistent/locale"));
  EXPECT_EQ(chosenLanguage(), Language::Russian);
  EXPECT_EQ(translated(kKnown), kKnown);
  // Asked for by name, the missing catalogue is an error; chosen by the locale, it is not.
  EXPECT_NE(chooseInstalledCatalogue(Language::English, Language::Russian), "");
  EXPECT_EQ(chooseInstalledCatalogue(std::nullopt, Language::English), "");
}

TEST_F(TranslationTest, AHandedCatalogueIsReadInPlaceOfTheInstalledOneUntilRussianIsSpoken) {
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  chooseCatalogueFrom({{std::string(kKnown), "Handed over."}});
  EXPECT_EQ(chosenLanguage(), Language::English);
  EXPECT_EQ(translated(kKnown), "Handed over.");
  // Not in the handed catalogue: as written, not the installed one's English.
  EXPECT_EQ(translated("Ходов: %d, из них зря: %d"), "Ходов: %d, из них зря: %d");
  ASSERT_TRUE(chooseCatalogue(Language::English, FIXTURE_LOCALE_FOLDER));
  EXPECT_EQ(translated(kKnown), kKnownInEnglish);
  chooseCatalogueFrom({{std::string(kKnown), "Handed over."}});
  ASSERT_TRUE(chooseCatalogue(Language::Russian, {}));
  EXPECT_EQ(translated(kKnown), kKnown);
}

// The record a session hands its front ends: passages and, when asked for, the picture's
// condition in the edition; numbers, paths and cues as they are.
TEST_F(TranslationTest, TheRecordTakesDownWhatTheStoryNarratesTranslatedAndNothingElse) {
  chooseCatalogueFrom({{std::string(kKnown), "Handed over."}, {"сносное", "fair"}});
  for (const auto conditions : {TurnRecord::Conditions::Left, TurnRecord::Conditions::Written}) {
    EditionRecord record(conditions);
    record.narrate(kKnown);
    record.showLife(Int16(80));
    record.showMoney(Int16(150));
    record.showMoodPicture("bmp\\2.bmp");
    record.playCue("wav\\Удар.wav");
    record.endProgram();
    EXPECT_EQ(record.take(),
              std::string("narrate Handed over.\nlife 80\nmoney 150\npicture bmp\\2.bmp\n") +
                  (conditions == TurnRecord::Conditions::Written ? "condition fair\n" : "") +
                  "cue wav\\Удар.wav\nexit\n");
  }
}

}  // namespace
}  // namespace dorvalin::i18n
