/*
 * Checks how languageOf picks one of the two editions from a process's four locale settings, and
 * how languageNamed and nameOf convert between editions and their short names. Each LocaleCase
 * pairs a settings set with the edition it must give. The table asserts these outcomes: nothing
 * set, C, C.UTF-8, POSIX and any ru locale give Russian, and any other language gives English. A
 * setting earlier in the four-field order overrides a later one, a preferred-language list is read
 * first, and that list counts for nothing once the locale is C.
 */
#include "i18n/language.h"

#include <gtest/gtest.h>

namespace dorvalin::i18n {
namespace {

struct LocaleCase {
  const char* name;
  LocaleSettings settings;
  Language expected;
};

// Lets googletest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class LanguageOfLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfLocaleTest, PicksTheEdition) {
  EXPECT_EQ(languageOf(GetParam().settings), GetParam().expected);
}

constexpr auto kRu = Language::Russian;
constexpr auto kEn = Language::English;

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageOfLocaleTest,
    ::testing::Values(
        LocaleCase{"nothing_set", {}, kRu},
        LocaleCase{"c", {"", "", "C", ""}, kRu},
        LocaleCase{"c_utf8", {"", "", "C.UTF-8", ""}, kRu},
        LocaleCase{"posix", {"POSIX", "", "", ""}, kRu},
        LocaleCase{"russian", {"", "", "ru_RU.UTF-8", ""}, kRu},
        LocaleCase{"russian_in_ukraine", {"", "", "ru_UA.UTF-8", ""}, kRu},
        LocaleCase{"english", {"", "", "en_US.UTF-8", ""}, kEn},
        LocaleCase{"german", {"", "", "de_DE.UTF-8", ""}, kEn},
        LocaleCase{"not_a_prefix", {"", "", "rw_RW.UTF-8", ""}, kEn},
        LocaleCase{"lc_all_wins", {"en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", ""}, kEn},
        LocaleCase{"messages_before_lang", {"", "ru_RU.UTF-8", "en_US.UTF-8", ""}, kRu},
        LocaleCase{"c_in_lc_all_wins", {"C", "", "en_US.UTF-8", ""}, kRu},
        LocaleCase{"preferred_list_first", {"", "", "en_US.UTF-8", "ru:en"}, kRu},
        LocaleCase{"preferred_english", {"", "", "ru_RU.UTF-8", "en_GB:ru"}, kEn},
        LocaleCase{"preferred_list_means_nothing_in_c", {"", "", "C", "en"}, kRu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageNamedTest, KnowsOnlyTheTwoEditions) {
  EXPECT_EQ(languageNamed("ru"), Language::Russian);
  EXPECT_EQ(languageNamed("en"), Language::English);
  // Only the exact lower-case two-letter names are accepted: case, full names and region suffixes
  // are all refused.
  for (const char* other : {"", "EN", "english", "en_US", "de"}) {
    EXPECT_EQ(languageNamed(other), std::nullopt) << other;
  }
  EXPECT_EQ(nameOf(Language::English), "en");
  EXPECT_EQ(nameOf(Language::Russian), "ru");
}

}  // namespace
}  // namespace dorvalin::i18n
