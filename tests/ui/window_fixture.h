#pragma once
// A window under test: its own small story, a scripted random source, a media folder of
// its own (mood pictures of distinct sizes, sound cues written by the test) and a fatal
// report that records instead of showing a dialog. Cues go to SDL's disk driver.

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/random_source.h"
#include "ui/window/game_window.h"
#include "wav_fixture.h"

namespace dorvalin::ui_test {

// The size of the mood picture n.bmp the fixture writes: each is larger than the one
// before, so pic's size tells which was loaded.
QSize moodPictureSize(int n);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Writes bmp/1.bmp .. bmp/5.bmp (in a folder spelt "Bmp", names spelt "N.BMP" for 5).
  void writeMoodPictures();
  void writePicture(const std::string& name, QSize size, QColor colour);
  void writeCue(const std::string& name, const std::vector<Frame>& frames);
  std::filesystem::path playedFile() const { return media.path() / "played.raw"; }
  // Where the window's settings file lies while the test runs.
  std::filesystem::path settingsFile() const {
    return media.path() / "settings" / "dorvalin" / "dorvalin.ini";
  }
  // Where the tally of nights lies while the test runs ($XDG_STATE_HOME/dorvalin/tally).
  std::filesystem::path tallyFile() const { return media.path() / "state" / "dorvalin" / "tally"; }

  // Builds the window with `fatal` recording what it is told.
  void open(const Story& story, GameWindow::FatalReport report = {});
  // Builds the window and runs its load handler, as the program does before showing it.
  void load(const Story& story);

  template <class Control>
  Control* control(const char* name) const {
    auto* found = window->findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Shows the window and makes it the active one, as keys need.
  void showActive();
  // Clicks the button; unless a turn was playing already, waits until the turn it starts,
  // and any that waited behind it, have been played whole.
  void click(const char* button);
  // Lets the event loop run until no turn's record is playing (or the program has ended).
  void waitForTheTurns();
  QString passage() const;
  QString life() const;
  QString money() const;
  QSize picSize() const;

  TempFolder media;
  ScriptedRandom random;
  std::vector<QString> fatalMessages;
  std::unique_ptr<GameWindow> window;
};

}  // namespace dorvalin::ui_test
