// What the player sees of the window's pictures, read off the screen: the real program on
// a virtual X server (Xvfb) at screen scale 1 and 2, photographed with ImageMagick's
// import. The mood picture must be the file it names, pixel for pixel (at scale 2 as Qt
// enlarges a picture of its own size), at the start and after each answer of a route
// that ends in the dead face; the built-in pictures must be their sources, drawn whole,
// so nothing covers them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "process_fixture.h"
#include "wav_fixture.h"

namespace dorvalin::ui_test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSource = DORVALIN_SOURCE_DIR;

QImage opaque(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
}

// How many of `expected`'s fully opaque pixels differ from `screen` at `at`.
int differences(const QImage& screen, QPoint at, const QImage& expected) {
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb want = expected.pixel(x, y);
      if (qAlpha(want) != 255) continue;
      const QPoint p = at + QPoint(x, y);
      if (!screen.rect().contains(p) || (screen.pixel(p) & 0xffffff) != (want & 0xffffff)) ++differing;
    }
  }
  return differing;
}

// Whether `expected` stands whole somewhere inside `box` of `screen`.
bool standsWholeIn(const QImage& screen, QRect box, const QImage& expected) {
  for (int y = box.top(); y + expected.height() <= box.bottom() + 1; ++y) {
    for (int x = box.left(); x + expected.width() <= box.right() + 1; ++x) {
      if (differences(screen, {x, y}, expected) == 0) return true;
    }
  }
  return false;
}

class Pictures : public OnVirtualDisplay<int, 1280, 1024> {
 protected:
  void TearDown() override {
    if (game_ > 0) {
      kill(game_, SIGTERM);
      waitForEnd(game_, 10s);
    }
  }

  int scale() const { return GetParam(); }

  // A point or box in the window's own pixels, on the screen.
  QPoint onScreen(QPoint p) const { return p * scale(); }
  QRect onScreen(QRect r) const { return {r.topLeft() * scale(), r.size() * scale()}; }

  void startGame() {
    game_ = startProcess({DORVALIN_EXECUTABLE},
                         {{"QT_QPA_PLATFORM", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"QT_SCALE_FACTOR", std::to_string(scale())},
                          // No sound: every turn is over at once.
                          {"SDL_AUDIODRIVER", "off"}});
    window_ = gameWindow(game_);
    ASSERT_FALSE(window_.empty()) << "the window did not appear";
  }

  QImage photograph() const {
    const std::filesystem::path file = folder_.path() / "window.png";
    std::filesystem::remove(file);
    if (!run("import -window " + window_ + " " + file.string())) return {};
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
  }

  // The mood picture bmp/N.bmp as the window draws it at this scale: enlarged smoothly
  // by Qt from its own size.
  QImage moodPicture(int n) const {
    const std::filesystem::path file = kSource / "bmp" / (std::to_string(n) + ".bmp");
    // Scaled as the window holds it, without alpha: the rounding differs with it.
    const QImage picture = QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    return picture.scaled(picture.size() * scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
  }

  // Photographs the window until its mood picture is bmp/N.bmp, for ten seconds at most
  // (the first paint, a turn's end); then says how many pixels differ.
  int moodPictureDifferences(int n) const {
    const QImage expected = moodPicture(n);
    // 16 px down, centred across the panel from 377 px to the window's right edge at 491.
    const QPoint at(377 + (491 - 377 - expected.width() / scale()) / 2, 16);
    int differing = -1;
    waitFor([&] {
      const QImage screen = photograph();
      differing = screen.isNull() ? -1 : differences(screen, onScreen(at), expected);
      return differing == 0;
    }, 10s);
    return differing;
  }

  void click(QPoint p) const {
    const QPoint at = onScreen(p);
    ASSERT_TRUE(run("xdotool mousemove --window " + window_ + " " + std::to_string(at.x()) + " " +
                    std::to_string(at.y()) + " click 1"));
  }

  // A built-in picture in the size drawn at this scale.
  QImage builtIn(const std::string& name) const {
    const std::string file = scale() == 1 ? name + ".png" : name + "@2x.png";
    return opaque(kSource / "ui/window/pictures" / file);
  }

  std::string window_;

 private:
  pid_t game_ = -1;
  TempFolder folder_;
};

TEST_P(Pictures, MoodPictureIsTheFileItNamesAtStartAndAfterEachAnswer) {
  startGame();
  EXPECT_EQ(moodPictureDifferences(1), 0) << "at the start";
  // Left into the dark lane and Yes to hit the man leave health at 100; Left at the crowd
  // is the rockers' den, where health falls to 0 whatever is drawn.
  const struct {
    const char* answer;
    QPoint button;
    int picture;
  } route[] = {{"Left", {228, 44}, 1}, {"Yes", {228, 104}, 1}, {"Left", {228, 44}, 5}};
  for (const auto& step : route) {
    click(step.button);
    EXPECT_EQ(moodPictureDifferences(step.picture), 0) << "after " << step.answer;
  }
}

TEST_P(Pictures, BuiltInPicturesAreTheirSourcesDrawnWhole) {
  startGame();
  ASSERT_EQ(moodPictureDifferences(1), 0) << "the first paint";
  const QImage screen = photograph();
  ASSERT_FALSE(screen.isNull());

  // The first-aid cross at its own size, from its box's top-left corner.
  EXPECT_EQ(differences(screen, onScreen(QPoint(24, 32)), builtIn("firstaid")), 0) << "firstaid";

  // The coins stretched to their box from the double-size picture, as Qt scales it.
  const QRect coinsBox = onScreen(QRect(104, 16, 65, 73));
  const QImage coinsTwice =
      QImage(QString::fromStdString((kSource / "ui/window/pictures/coins@2x.png").string()))
          .convertToFormat(QImage::Format_ARGB32_Premultiplied)
          .scaled(coinsBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(differences(screen, coinsBox.topLeft(), coinsTwice), 0) << "coins";

  // Each button's picture somewhere inside the button.
  const struct {
    const char* picture;
    QRect button;
  } buttons[] = {{"tick", {200, 80, 57, 49}}, {"cross", {312, 80, 57, 49}},
                 {"left", {200, 24, 57, 41}}, {"up", {256, 8, 57, 57}},
                 {"right", {312, 24, 57, 41}}, {"door", {256, 72, 57, 65}}};
  for (const auto& b : buttons) {
    EXPECT_TRUE(standsWholeIn(screen, onScreen(b.button), builtIn(b.picture))) << b.picture;
  }
}

INSTANTIATE_TEST_SUITE_P(Window, Pictures, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace dorvalin::ui_test
