// The window as laid out: title, fixed size and frame, every control's name, kind, place,
// tooltip, editability and tab order, what a screen reader is told and pictures sharp at 2x.

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "story/opening_passage.h"
#include "story/story.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

class Layout : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    open(dorvalinStory());
  }
};

TEST_F(Layout, TitleFixedSizeAndATitleBarWithoutButtons) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Дорвалин"));
  EXPECT_EQ(window->size(), QSize(491, 235));
  EXPECT_EQ(window->minimumSize(), QSize(491, 235));
  EXPECT_EQ(window->maximumSize(), QSize(491, 235));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  for (const Qt::WindowType absent : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
    EXPECT_FALSE(flags.testFlag(absent)) << absent;
  }
}

TEST_F(Layout, OpensCentredOnTheScreen) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QPoint offset =
      window->geometry().center() - window->screen()->availableGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);  // halves round down on both axes
}

struct ControlRow {
  const char* name;
  const char* kind;
  std::optional<QRect> box;  // logical pixels: the twips divided by 15; none if it moves
  const char* tooltip;
};

const ControlRow kControls[] = {
    {"life", "QLineEdit", {{24, 96, 49, 19}}, ""},
    {"da", "QPushButton", {{200, 80, 57, 49}}, "Да (Д/D)"},
    {"net", "QPushButton", {{312, 80, 57, 49}}, "Нет (Н/N)"},
    {"levo", "QPushButton", {{200, 24, 57, 41}}, "Влево (Alt+←)"},
    {"Прямо", "QPushButton", {{256, 8, 57, 57}}, "Вперёд (Alt+↑)"},
    {"pravo", "QPushButton", {{312, 24, 57, 41}}, "Вправо (Alt+→)"},
    {"end", "QPushButton", {{256, 72, 57, 65}}, "Выход"},
    // Side by side under the numbers, only at a night's end.
    {"newNight", "QPushButton", {{8, 118, 85, 23}}, "Новая ночь (Enter, F2, Ctrl+N)"},
    {"nightOfTheDay", "QPushButton", {{99, 118, 85, 23}},
     "Ночь дня: у всех сегодня одна и та же (Ctrl+D)"},
    // In the free corners above Left and Right, clear of them.
    {"odds", "QPushButton", {{200, 3, 57, 17}}, "Шансы добраться домой (Ш/I)"},
    {"mute", "QPushButton", {{312, 3, 57, 17}}, "Без звука (Ь/M)"},
    {"money", "QLineEdit", {{112, 96, 49, 19}}, ""},
    {"Text3", "QTextEdit", {{8, 144, 473, 83}}, ""},
    {"Line1", "QFrame", {{192, 0, 1, 144}}, ""},
    {"Line2", "QFrame", {{376, 0, 1, 144}}, ""},
    {"Image2", "QLabel", {{24, 32, 47, 47}}, ""},
    {"Image1", "QLabel", {{104, 16, 65, 73}}, ""},
    // Centred in the panel right of Line2.
    {"pic", "QLabel", {{385, 16, 97, 113}}, ""},
    // Over the two pictures, only at a night's end.
    {"ending", "QLabel", {{8, 8, 176, 82}}, ""},
    {"nothingChanged", "QLabel", {{8, 118, 176, 23}}, ""},
    // Over the status panel, only when asked for.
    {"oddsPanel", "QLabel", {{8, 8, 176, 133}}, ""},
    // Takes no room: it is there to be heard by a screen reader.
    {"announcer", "QWidget", {{0, 0, 0, 0}}, ""},
    // Drawn around the control with the keyboard's focus.
    {"focusRing", "QFocusFrame", std::nullopt, ""},
};

TEST_F(Layout, EveryControlHasItsNameKindPlaceAndTooltip) {
  for (const ControlRow& row : kControls) {
    const QWidget* widget = control<QWidget>(row.name);
    if (widget == nullptr) continue;
    EXPECT_STREQ(widget->metaObject()->className(), row.kind) << row.name;
    if (row.box) {
      EXPECT_EQ(widget->geometry(), *row.box) << row.name;
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.tooltip)) << row.name;
    EXPECT_TRUE(widget->isEnabled()) << row.name;
  }
  EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
            static_cast<qsizetype>(std::size(kControls)));
}

TEST_F(Layout, BoxesAreReadOnly) {
  EXPECT_TRUE(control<QLineEdit>("life")->isReadOnly());
  EXPECT_TRUE(control<QLineEdit>("money")->isReadOnly());
  auto* narration = control<QTextEdit>("Text3");
  EXPECT_TRUE(narration->isReadOnly());
  EXPECT_EQ(narration->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(narration->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(narration->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(control<QFrame>("Line1")->frameShape(), QFrame::VLine);
  EXPECT_EQ(control<QFrame>("Line2")->frameShape(), QFrame::VLine);
  EXPECT_EQ(control<QPushButton>("end")->text(), QStringLiteral(" "));
}

// The story cannot be typed over, yet it takes the focus and its text can be selected
// and copied, by mouse and by keyboard: a screen reader's Say All starts from there.
TEST_F(Layout, TheStoryIsNotTypedOverButTakesTheFocusAndIsSelectable) {
  window->newGame();
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* narration = control<QTextEdit>("Text3");
  const QString story = passage();

  QTest::mouseClick(narration->viewport(), Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_EQ(QApplication::focusWidget(), narration);
  QTest::keyClicks(narration, QStringLiteral("xyz"));
  QTest::keyClick(narration, Qt::Key_Backspace);
  QTest::keyClick(narration, Qt::Key_Return);
  EXPECT_EQ(passage(), story);

  QTest::keyClick(narration, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(narration, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(narration->textCursor().selectedText(), story.left(1)) << "no selecting by keyboard";
  QTest::keyClick(narration, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(narration->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
            story);
  EXPECT_TRUE(narration->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(narration->focusPolicy() & Qt::TabFocus);
}

// As laid out: the numbers and the night buttons under them, the answers, the two
// buttons above them, the door between them and the story below.
TEST_F(Layout, TabOrderFollowsTheLayout) {
  const QStringList expected = {"life", "money", "newNight", "nightOfTheDay", "da",
                                "net",  "levo",  "Прямо",    "pravo",         "odds",
                                "mute", "end",   "Text3",    "life"};
  QStringList order;
  QWidget* widget = control<QWidget>("life");
  order << widget->objectName();
  do {
    widget = widget->nextInFocusChain();
    if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
  } while (widget->objectName() != QStringLiteral("life"));
  EXPECT_EQ(order, expected);
}

// Tab from control to control: each is ringed in the focus colour on all four sides, over
// whatever it borders. A click gives the focus without a ring.
TEST_F(Layout, TheControlWithTheKeyboardsFocusIsRingedClearly) {
  window->newGame();
  showActive();
  const QWidget* ring = control<QWidget>("focusRing");
  const QColor ringColour(0x16, 0x55, 0xc0);
  QStringList ringed;
  for (int step = 0; step < 12; ++step) {
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(ring->isVisible()) << focused->objectName().toStdString();
    const QRect box = focused->geometry();
    EXPECT_EQ(ring->geometry(), box.adjusted(-3, -3, 3, 3)) << focused->objectName().toStdString();
    const QImage shot = window->grab().toImage();
    const QRect r = ring->geometry();
    const QPoint sides[] = {{r.center().x(), r.top()}, {r.center().x(), r.bottom()},
                            {r.left(), r.center().y()}, {r.right(), r.center().y()}};
    for (const QPoint& side : sides) {
      if (!shot.rect().contains(side)) continue;
      EXPECT_EQ(shot.pixelColor(side), ringColour)
          << focused->objectName().toStdString() << " at " << side.x() << "," << side.y();
    }
    ringed << focused->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_TRUE(ringed.contains(QStringLiteral("odds")) && ringed.contains(QStringLiteral("Text3")))
      << ringed.join(u' ').toStdString();
  QTest::mouseClick(control<QPushButton>("levo"), Qt::LeftButton);
  EXPECT_FALSE(ring->isVisible());
}

// The same space on either side of the face, in the panel right of Line2.
TEST_F(Layout, TheFaceIsCentredInItsPanel) {
  window->newGame();
  const QRect face = control<QLabel>("pic")->geometry();
  const int panelLeft = control<QFrame>("Line2")->geometry().right() + 1;
  const int left = face.left() - panelLeft;
  const int right = window->width() - (face.right() + 1);
  EXPECT_LE(std::abs(left - right), 1) << left << " px left, " << right << " px right";
}

TEST_F(Layout, LifeHasTheFocusWhenTheWindowOpens) {
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("life"));
}

// What a screen reader is told each control is and is called.
TEST_F(Layout, EveryControlHasItsAccessibleRoleAndName) {
  struct Expected {
    const char* control;
    QAccessible::Role role;
    const char* name;
  };
  const Expected controls[] = {
      {"Form1", QAccessible::Window, "Дорвалин"},
      {"da", QAccessible::Button, "Да"},
      {"net", QAccessible::Button, "Нет"},
      {"levo", QAccessible::Button, "Влево"},
      {"Прямо", QAccessible::Button, "Вперёд"},
      {"pravo", QAccessible::Button, "Вправо"},
      {"end", QAccessible::Button, "Выход"},
      {"newNight", QAccessible::Button, "Новая ночь"},
      {"nightOfTheDay", QAccessible::Button, "Ночь дня"},
      {"odds", QAccessible::Button, "Шансы"},
      // Qt's word for a button that stays pressed: a reader says whether it is.
      {"mute", QAccessible::CheckBox, "Без звука"},
      {"life", QAccessible::EditableText, "Здоровье"},
      {"money", QAccessible::EditableText, "Деньги"},
      {"Text3", QAccessible::EditableText, "Рассказ"},
      {"pic", QAccessible::Graphic, "Состояние"},
      {"Image1", QAccessible::Graphic, "Монеты"},
      {"Image2", QAccessible::Graphic, "Аптечка"},
      {"Line1", QAccessible::Separator, "Разделитель"},
      {"Line2", QAccessible::Separator, "Разделитель"},
      {"announcer", QAccessible::Notification, ""},
  };
  window->newGame();  // the mood picture is a picture once there is one
  for (const Expected& expected : controls) {
    QWidget* widget = expected.control == std::string_view("Form1")
                          ? window.get()
                          : control<QWidget>(expected.control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr) << expected.control;
    EXPECT_EQ(accessible->role(), expected.role) << expected.control;
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(expected.name))
        << expected.control;
  }
}

// Qt's own single-line box reports an empty run of attributes at each offset, from which a
// reader builds "6" out of 62.
TEST_F(Layout, NumberBoxesGiveTheirWholeTextAsOneRun) {
  for (const char* name : {"life", "money"}) {
    auto* box = control<QLineEdit>(name);
    box->setText(QStringLiteral("-1234"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr) << name;
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("-1234")) << name;
    for (int offset = 0; offset < 5; ++offset) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << name << " at " << offset;
      EXPECT_EQ(end, 5) << name << " at " << offset;
    }
  }
}

TEST_F(Layout, PictureButtonsShowTheirPictureAtItsOwnSizeAndSharpAtTwice) {
  const std::pair<const char*, QSize> pictures[] = {
      {"da", {37, 35}},   {"net", {26, 26}},   {"levo", {44, 23}},
      {"Прямо", {23, 44}}, {"pravo", {49, 23}}, {"end", {39, 55}}};
  for (const auto& [name, size] : pictures) {
    const QPushButton* button = control<QPushButton>(name);
    EXPECT_EQ(button->iconSize(), size) << name;
    EXPECT_EQ(button->icon().pixmap(size, 1.0).size(), size) << name;
    EXPECT_EQ(button->icon().pixmap(size, 2.0).size(), size * 2) << name;
  }
}

TEST_F(Layout, StatusPicturesCarryDoubleResolution) {
  const QLabel* coins = control<QLabel>("Image1");
  EXPECT_TRUE(coins->hasScaledContents());
  EXPECT_EQ(coins->pixmap().size(), QSize(176, 202));
  const QLabel* firstAid = control<QLabel>("Image2");
  EXPECT_FALSE(firstAid->hasScaledContents());
  EXPECT_EQ(firstAid->pixmap().deviceIndependentSize().toSize(), QSize(47, 47));
}

}  // namespace
}  // namespace dorvalin::ui_test
