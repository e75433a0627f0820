// One turn of the window in the English edition, as a screen reader meets it: the names
// of the controls, the passage, the announcement of the turn and the end of the night.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "core/mood_picture.h"
#include "i18n/translation.h"
#include "session/night_session.h"
#include "story/scenes.h"
#include "ui/window/turn_announcer.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

bool always(const Turn&) { return true; }

QString english(std::string_view russian) { return QString::fromStdString(i18n::translated(russian)); }

// Passages the catalogue has, so that the window's lookup is what is tested here.
constexpr std::string_view kOpening = kNothingChangedLine;
constexpr std::string_view kLastPassage = kLostEndingLine;

// Yes: a blow that costs 30 health and ends the night.
const Story& shortNight() {
  static const Story story{
      kOpening,
      {RuleList{{SceneRule{"yes", always,
                           [](Turn& t) {
                             t.narrate(kLastPassage);
                             t.state.health = t.state.health - 30;
                             t.state.scene = Int16(kSceneDead);
                           }}},
                {}},
       RuleList{}, RuleList{}, RuleList{}, RuleList{}}};
  return story;
}

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

class EnglishWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(i18n::chooseCatalogue(i18n::Language::English, DORVALIN_BUILD_LOCALEDIR));
  }
  void TearDown() override { i18n::chooseCatalogue(i18n::Language::Russian, {}); }
};

TEST_F(EnglishWindow, EveryControlIsNamedInEnglish) {
  load(shortNight());
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    const QString name = control->accessibleName();
    EXPECT_FALSE(name.contains(kCyrillic)) << control->objectName().toStdString() << ": "
                                           << name.toStdString();
    // A tooltip starts with the name; what follows names the window's keys, which are
    // the Russian edition's, by their Latin letters only.
    if (!control->toolTip().isEmpty()) {
      EXPECT_TRUE(control->toolTip().startsWith(name)) << control->toolTip().toStdString();
      EXPECT_FALSE(control->toolTip().contains(kCyrillic)) << control->toolTip().toStdString();
    }
  }
  EXPECT_EQ(control<QLineEdit>("life")->accessibleName(), english("Здоровье"));
  EXPECT_NE(control<QLineEdit>("life")->accessibleName(), QStringLiteral("Здоровье"));
  EXPECT_EQ(window->windowTitle(), english("Дорвалин"));
  EXPECT_EQ(control<QLabel>("pic")->accessibleDescription(), english(kConditionWords[0]));
}

TEST_F(EnglishWindow, ATurnIsToldInEnglish) {
  load(shortNight());
  EXPECT_EQ(passage(), english(kOpening));
  EXPECT_NE(passage(), QString::fromUtf8(kOpening.data(), kOpening.size()));
  click("da");
  const QString last = english(kLastPassage);
  EXPECT_EQ(passage(), last);
  const QString ending = control<QLabel>("ending")->text();
  EXPECT_EQ(ending, english(kLostEndingLine) + QStringLiteral("\n") +
                        QString::fromStdString(tallyLine({1, 0}, i18n::translated(kTallyFormat))));
  EXPECT_FALSE(ending.contains(kCyrillic)) << ending.toStdString();
  // What a reader reads of the turn, through the window's accessibility interfaces: the
  // story's text, the health by its English name, the end of the night.
  const auto read = [](QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
  };
  EXPECT_EQ(read(control<QTextEdit>("Text3"), QAccessible::Value), last);
  EXPECT_EQ(read(control<QLineEdit>("life"), QAccessible::Name), english("Здоровье"));
  EXPECT_EQ(read(control<QLineEdit>("life"), QAccessible::Value), QStringLiteral("70"));
  EXPECT_EQ(read(control<QLabel>("ending"), QAccessible::Name), ending);
  // And the announcement made of them, as the turn's end says it.
  const QString heard =
      turnAnnouncement(read(control<QTextEdit>("Text3"), QAccessible::Value),
                       {{read(control<QLineEdit>("life"), QAccessible::Name), QStringLiteral("70")}},
                       ending);
  EXPECT_FALSE(heard.contains(kCyrillic)) << heard.toStdString();
}

}  // namespace
}  // namespace dorvalin::ui_test
