// Every front end's keys, hints and tooltips held to the editions' one key table
// (session/edition_keys.h): the terminal's bindings and its line of keys, the window's
// keys and tooltips, and the page's tooltip for the odds, which the window shares. The
// page binds its keys from the same table (web/engine/page_tables.cpp); its English Yes is
// pressed in tests/web/english.test.mjs.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>
#include <string>

#include "i18n/translation.h"
#include "session/edition_keys.h"
#include "story/scenes.h"
#include "odds_text/odds_hint.h"
#include "text/terminal_keys.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

bool always(const Turn&) { return true; }

// Yes and No each say which they were; nothing ends the night.
const Story& twoAnswers() {
  static const Story story{
      "Начало.",
      {RuleList{{SceneRule{"yes", always, [](Turn& t) { t.narrate("Да."); }}}, {}},
       RuleList{{SceneRule{"no", always, [](Turn& t) { t.narrate("Нет."); }}}, {}}, RuleList{},
       RuleList{}, RuleList{}}};
  return story;
}

class EditionKeysTest : public WindowTest, public ::testing::WithParamInterface<i18n::Language> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (GetParam() == i18n::Language::English) {
      ASSERT_TRUE(i18n::chooseCatalogue(i18n::Language::English, DORVALIN_BUILD_LOCALEDIR));
    }
  }
  void TearDown() override { i18n::chooseCatalogue(i18n::Language::Russian, {}); }

  const dorvalin::EditionKeys& keys() const { return editionKeys(GetParam()); }
  std::string name(const KeyLetters& letters) const { return keyName(letters, GetParam()); }
};

TEST_P(EditionKeysTest, TheTerminalBindsTheTableAndNamesItsKeys) {
  for (const ChoiceButton button : {ChoiceButton::Yes, ChoiceButton::No}) {
    const KeyLetters& letters = *answerLetters(keys(), button);
    for (const KeyLetter& letter : letters.all()) {
      for (const std::string_view sent : {letter.lower, letter.upper}) {
        const auto bound = keyBinding(sent, GetParam());
        ASSERT_TRUE(bound) << sent;
        EXPECT_EQ(bound->answer, button) << sent;
      }
    }
    const std::string item = i18n::translated(kKeysHint[static_cast<std::size_t>(button)]);
    EXPECT_TRUE(item.starts_with(name(letters) + " ")) << item;
  }
  // Every other letter of either edition answers nothing here.
  for (const dorvalin::EditionKeys* other : {&kRussianEditionKeys, &kEnglishEditionKeys}) {
    for (const KeyLetters* letters : {&other->yes, &other->no}) {
      for (const KeyLetter& letter : letters->all()) {
        const auto bound = keyBinding(letter.lower, GetParam());
        EXPECT_EQ(bound.has_value(), answerOfLetter(keys(), letter.lower).has_value())
            << letter.lower;
      }
    }
  }
  for (const KeyLetter& letter : keys().odds.all()) EXPECT_TRUE(isOddsKey(letter.upper));
  const std::string odds = i18n::translated(kOddsKeyHint);
  EXPECT_TRUE(odds.starts_with(name(keys().odds) + " ")) << odds;
}

TEST_P(EditionKeysTest, TheWindowsTooltipsNameTheTablesKeys) {
  load(twoAnswers());
  for (const auto& [button, letters] :
       {std::pair{"da", &keys().yes}, std::pair{"net", &keys().no}}) {
    const std::string tooltip = control<QPushButton>(button)->toolTip().toStdString();
    EXPECT_TRUE(tooltip.ends_with(" (" + name(*letters) + ")")) << tooltip;
  }
  // The page's odds and mute buttons say the same, from the same catalogue entries.
  const std::string odds = control<QPushButton>("odds")->toolTip().toStdString();
  EXPECT_TRUE(odds.ends_with("(" + name(keys().odds) + ")")) << odds;
  const std::string mute = control<QPushButton>("mute")->toolTip().toStdString();
  EXPECT_TRUE(mute.ends_with(" (" + name(keys().mute) + ")")) << mute;
  std::ifstream page(DORVALIN_SOURCE_DIR "/web/page/index.html");
  std::stringstream markup;
  markup << page.rdbuf();
  EXPECT_NE(markup.str().find("title=\"Шансы добраться домой (" +
                              keyName(kRussianEditionKeys.odds, i18n::Language::Russian) + ")\""),
            std::string::npos);
  EXPECT_NE(markup.str().find("title=\"Без звука (" +
                              keyName(kRussianEditionKeys.mute, i18n::Language::Russian) + ")\""),
            std::string::npos);
}

// Each letter of the edition's answers presses its answer in the window, the English Yes
// among them; the other edition's answer letters press nothing.
TEST_P(EditionKeysTest, TheWindowAnswersTheTablesLetters) {
  load(twoAnswers());
  showActive();
  for (const ChoiceButton button : {ChoiceButton::Yes, ChoiceButton::No}) {
    for (const KeyLetter& letter : answerLetters(keys(), button)->all()) {
      window->newGame();
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                          QString::fromUtf8(letter.lower.data(), qsizetype(letter.lower.size())),
                          Qt::NoModifier);
      EXPECT_EQ(passage(),
                button == ChoiceButton::Yes ? QStringLiteral("Да.") : QStringLiteral("Нет."))
          << letter.lower;
    }
  }
  for (const std::string_view stranger : {"d", "д", "н", "y"}) {
    if (answerOfLetter(keys(), stranger)) continue;
    window->newGame();
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                        QString::fromUtf8(stranger.data(), qsizetype(stranger.size())),
                        Qt::NoModifier);
    EXPECT_EQ(passage(), QStringLiteral("Начало.")) << stranger;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionKeysTest,
                         ::testing::Values(i18n::Language::Russian, i18n::Language::English),
                         [](const auto& info) {
                           return std::string(i18n::nameOf(info.param));
                         });

}  // namespace
}  // namespace dorvalin::ui_test
