// Every passage the story can show must fit the narration box whole, in Russian and in
// English: the player has no scroll bar to reach a cut-off line.

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "core/random_source.h"
#include "story/story.h"
#include "story_passages.h"
#include "support/po_catalogue.h"
#include "ui/window/game_window.h"
#include "ui/window/narration_font.h"

namespace dorvalin {
namespace {

// Every laid-out line lies inside the box's visible area.
::testing::AssertionResult showsWhole(QTextEdit& box) {
  QTextDocument& document = *box.document();
  const QSizeF size = document.documentLayout()->documentSize();
  const QRect visible = box.viewport()->rect();
  if (size.height() > visible.height()) {
    return ::testing::AssertionFailure() << "text is " << size.height() << " px tall, the box shows "
                                       << visible.height();
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const qreal right = layout.position().x() + line.x() + line.naturalTextWidth();
      if (right > visible.width()) {
        return ::testing::AssertionFailure() << "line " << i << " ends at " << right
                                           << " px, the box is " << visible.width();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class NarrationBox : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    narration = window.findChild<QTextEdit*>(QStringLiteral("Text3"));
    ASSERT_NE(narration, nullptr);
  }

  void expectShownWhole(const std::string& text) {
    window.narrate(text);
    EXPECT_TRUE(showsWhole(*narration)) << text;
    EXPECT_EQ(narration->currentFont(), narrationFont()) << text;
  }

  GeneratorRandom random{1};
  GameWindow window{dorvalinStory(), random, {}};
  QTextEdit* narration = nullptr;
};

TEST_F(NarrationBox, EveryPassageOfTheStoryShowsWholeInOneFont) {
  for (const std::string& passage : ui_test::everyPassage(dorvalinStory())) expectShownWhole(passage);
}

// English runs longer than Russian in places; each passage is checked in the words the
// English edition shows for it.
TEST_F(NarrationBox, EveryPassageInEnglishShowsWholeInOneFont) {
  const std::map<std::string, std::string> english =
      test::readPoCatalogue(DORVALIN_ENGLISH_CATALOGUE);
  for (const std::string& passage : ui_test::everyPassage(dorvalinStory())) {
    const auto found = english.find(passage);
    if (found == english.end() || found->second.empty()) {
      ADD_FAILURE() << "no English for: " << passage;
      continue;
    }
    expectShownWhole(found->second);
  }
}

// The home passage's shape at its worst: 118 letters, 252 blanks, 98 letters, the
// letters as wide as Russian letters get.
TEST_F(NarrationBox, LongestShapeWithItsRunOfBlanksShowsWhole) {
  QString worst = QString(118, QChar(u'Ж')) + QString(252, QChar(u' ')) + QString(98, QChar(u'Ш'));
  window.narrate(worst.toStdString());
  EXPECT_TRUE(showsWhole(*narration));
}

// The check itself must see a passage that does not fit.
TEST_F(NarrationBox, PassageTooLongIsSeenNotToFit) {
  window.narrate(QString(900, QChar(u'Ж')).toStdString());
  EXPECT_FALSE(showsWhole(*narration));
}

}  // namespace
}  // namespace dorvalin
