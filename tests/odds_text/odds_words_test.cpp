// A chance as each edition writes it, whatever locale the C library was left in: a
// toolkit sets the locale from the environment, and a German one writes its numbers with
// a decimal comma.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "i18n/translation.h"
#include "odds_text/odds_words.h"

namespace dorvalin {
namespace {

using i18n::Language;

class DecimalCommaLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated here (tools/setup-debian.sh "
                      "generates it)";
    }
    // The fault this guards against: the C library's own formatting follows the locale.
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 72.2);
    ASSERT_STREQ(text, "72,2");
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    i18n::chooseCatalogue(Language::Russian, {});
  }
};

TEST_F(DecimalCommaLocaleTest, EachEditionWritesAChanceItsOwnWay) {
  struct Case {
    Language edition;
    double chance;
    const char* written;
  };
  const Case cases[] = {
      {Language::English, 0.722, "72.2%"},   {Language::English, 1.0, "100.0%"},
      {Language::English, 0.0004, "0.0%"},   {Language::Russian, 0.722, "72,2 %"},
      {Language::Russian, 0.05, "5,0 %"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(i18n::chooseCatalogue(c.edition, DORVALIN_BUILD_LOCALEDIR));
    EXPECT_EQ(odds::percentText(c.chance), c.written);
  }
}

TEST_F(DecimalCommaLocaleTest, TheEnglishSentenceKeepsItsPoint) {
  ASSERT_TRUE(i18n::chooseCatalogue(Language::English, DORVALIN_BUILD_LOCALEDIR));
  odds::Odds odds;
  odds.best = 0.722;
  const std::string sentence = odds::bestChanceSentence(odds);
  EXPECT_NE(sentence.find(" 72.2%."), std::string::npos) << sentence;
}

}  // namespace
}  // namespace dorvalin
