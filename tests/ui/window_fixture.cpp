/*
 * Gives each test its own sandbox. SetUp sends SDL's audio to a raw file in the test's temporary
 * folder, sends settings and tally to that folder, and writes the mood pictures. It must run
 * before open or load, which build a GameWindow on the fixture's random source and media folder.
 * load also starts a night. click and waitForTheTurns run the event loop until the turns have been
 * played. The accessors read controls by object name.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>

namespace dorvalin::ui_test {

// Each picture is 10 pixels larger each way than the one before: n=1 gives 97x113 and n=5 gives
// 137x153.
QSize moodPictureSize(int n) { return {97 + 10 * (n - 1), 113 + 10 * (n - 1)}; }

void WindowTest::SetUp() {
  // These variables must be set before the window opens its audio device, which is why SetUp sets
  // them and open comes later.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", playedFile().c_str(), 1);
  std::filesystem::create_directories(media.path() / "wav");
  // The window keeps its settings and its tally in the test's own folder, never in the
  // player's.
  setenv("XDG_STATE_HOME", (media.path() / "state").c_str(), 1);
  // Settings in INI format at user scope then land under the test folder, where settingsFile
  // expects them.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString((media.path() / "settings").string()));
  writeMoodPictures();
}

void WindowTest::writeMoodPictures() {
  const QColor colours[] = {Qt::green, Qt::yellow, Qt::darkYellow, Qt::red, Qt::black};
  std::filesystem::create_directories(media.path() / "Bmp");
  for (int n = 1; n <= 4; ++n) {
    writePicture("Bmp/" + std::to_string(n) + ".bmp", moodPictureSize(n), colours[n - 1]);
  }
  // The fifth picture has an upper-case extension, unlike the other four.
  writePicture("Bmp/5.BMP", moodPictureSize(5), colours[4]);
}

void WindowTest::writePicture(const std::string& name, QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  // A failed ASSERT here returns only from writePicture; the test itself goes on.
  ASSERT_TRUE(image.save(QString::fromStdString((media.path() / name).string()), "BMP"));
}

void WindowTest::writeCue(const std::string& name, const std::vector<Frame>& frames) {
  writeWav(media.path() / "wav" / name, frames);
}

void WindowTest::open(const Story& story, GameWindow::FatalReport report) {
  // With no report given, fatal messages are stored in fatalMessages for the test to check, and no
  // dialog is shown.
  if (!report) report = [this](QWidget*, const QString& message) { fatalMessages.push_back(message); };
  window =
      std::make_unique<GameWindow>(story, random, std::vector{media.path()}, std::move(report));
}

void WindowTest::load(const Story& story) {
  open(story);
  window->newGame();
}

void WindowTest::showActive() {
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::click(const char* button) {
  // inTurn is read before the click, because the click itself can start a turn.
  const bool inTurn = window->inTurn();
  QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
  if (!inTurn) waitForTheTurns();
}

void WindowTest::waitForTheTurns() {
  // The loop checks window for null and stops once the program has an exit status; each pass waits
  // at most 10 ms for events.
  while (window && window->inTurn() && !window->exitStatus()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
}

QString WindowTest::passage() const { return control<QTextEdit>("Text3")->toPlainText(); }
QString WindowTest::life() const { return control<QLineEdit>("life")->text(); }
QString WindowTest::money() const { return control<QLineEdit>("money")->text(); }
QSize WindowTest::picSize() const { return control<QLabel>("pic")->size(); }

}  // namespace dorvalin::ui_test
