// Broken media beside the game: a mood picture that cannot be shown ends the program with
// a message naming the picture and where it was looked for; a sound that cannot be played
// is skipped and the turn goes on. Nothing may crash, hang or allocate wildly.

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "tests/ui/window_fixture.h"

namespace dorvalin::ui_test {
namespace {

namespace fs = std::filesystem;

bool always(const Turn&) { return true; }

// Yes plays one cue, No lowers health to the third mood picture, Left plays the blow
// under three spellings.
const Story& mediaStory() {
  static const Story story{
      "Начало.",
      {RuleList{{SceneRule{"yes", always,
                           [](Turn& t) {
                             t.playCue("wav\\Испорченный.wav");
                             t.narrate("после звука");
                           }}},
                {}},
       RuleList{{SceneRule{"no", always, [](Turn& t) { t.state.health = 30; }}}, {}},
       RuleList{{SceneRule{"left", always,
                           [](Turn& t) {
                             t.playCue("wav\\Удар.wav");
                             t.playCue("wav\\удар.wav");
                             t.playCue("wav\\УДАР.wav");
                             t.narrate("после ударов");
                           }}},
                {}},
       RuleList{}, RuleList{}}};
  return story;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeAll(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void truncateTo(const fs::path& file, std::size_t size) {
  writeAll(file, readAll(file).substr(0, size));
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP whose header claims 60 000 × 60 000 pixels of 24 bits (about 10 GB) and holds
// a few bytes of them.
std::string hugeBmpHeader() {
  constexpr std::uint32_t kSide = 60000;
  std::string bmp = "BM";
  putLittleEndian(bmp, 54 + 16, 4);  // file size
  putLittleEndian(bmp, 0, 4);        // reserved
  putLittleEndian(bmp, 54, 4);       // offset of the pixels
  putLittleEndian(bmp, 40, 4);       // BITMAPINFOHEADER
  putLittleEndian(bmp, kSide, 4);
  putLittleEndian(bmp, kSide, 4);
  putLittleEndian(bmp, 1, 2);   // planes
  putLittleEndian(bmp, 24, 2);  // bits per pixel
  putLittleEndian(bmp, 0, 4);   // uncompressed
  putLittleEndian(bmp, 0, 4);   // image size: may be 0 when uncompressed
  putLittleEndian(bmp, 2835, 4);
  putLittleEndian(bmp, 2835, 4);
  putLittleEndian(bmp, 0, 4);
  putLittleEndian(bmp, 0, 4);
  bmp.append(16, '\x7f');
  return bmp;
}

// The most address space this process has ever held, in kB: a request for gigabytes
// shows here even when the pages are never touched.
long peakVirtualKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));
  }
  return -1;
}

// Root reads a file whatever its mode, so a test of an unreadable file run as root runs
// again in a child process as the unprivileged user 65534; returns the child's status.
int runThisTestAsUnprivilegedUser() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    constexpr gid_t kNobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(125);
    execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Makes `file` unreadable, and checks that it really is for this process.
void makeUnreadable(const fs::path& file) {
  fs::permissions(file, fs::perms::none);
  const int fd = open(file.c_str(), O_RDONLY);
  EXPECT_EQ(fd, -1) << file << " is still readable";
  if (fd >= 0) close(fd);
  EXPECT_EQ(errno, EACCES);
}

class BadMedia : public WindowTest {
 protected:
  fs::path bmpFolder() const { return media.path() / "Bmp"; }

  void expectFatalNaming(const char* gamePath) {
    ASSERT_EQ(fatalMessages.size(), 1U);
    const QString& message = fatalMessages[0];
    EXPECT_TRUE(message.contains(QString::fromUtf8(gamePath))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromStdString(media.path().string())))
        << message.toStdString();
    EXPECT_EQ(window->exitStatus(), kExitFatal);
    // The player reads it in Russian: only the paths in it may hold Latin letters.
    QString words = message;
    words.remove(QString::fromUtf8(gamePath));
    words.remove(QRegularExpression(QStringLiteral("\\S*/\\S*")));
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << message.toStdString();
  }

  // The non-silent frames SDL's disk driver received, once the window has gone.
  std::vector<Frame> heard() {
    window.reset();
    std::vector<Frame> frames;
    for (const Frame f : readPlayed(playedFile())) {
      if (!f.silent()) frames.push_back(f);
    }
    return frames;
  }

  void expectTheTurnWentOnSilently() {
    EXPECT_EQ(control<QTextEdit>("Text3")->toPlainText(), QStringLiteral("после звука"));
    EXPECT_FALSE(window->exitStatus());
    EXPECT_TRUE(fatalMessages.empty());
    EXPECT_TRUE(heard().empty());
  }
};

struct BrokenPicture {
  const char* description;
  void (*breakIt)(const fs::path& bmpFolder);
  const char* button;  // the answer that needs the picture; nullptr: the load handler does
  const char* gamePath;
};
void PrintTo(const BrokenPicture& c, std::ostream* out) { *out << c.description; }

class BrokenPictures : public BadMedia, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(BrokenPictures, EndTheProgramNamingThePictureAndTheFolders) {
  const BrokenPicture& broken = GetParam();
  broken.breakIt(bmpFolder());
  load(mediaStory());
  if (broken.button != nullptr) {
    ASSERT_TRUE(fatalMessages.empty());
    click(broken.button);
  }
  expectFatalNaming(broken.gamePath);
}

// A 24-bit BMP of the first mood picture (97 × 113) holds 113 rows of 292 bytes after a
// 54-byte header; the truncated one keeps its header and ten rows.
INSTANTIATE_TEST_SUITE_P(
    MoodPictures, BrokenPictures,
    ::testing::Values(
        BrokenPicture{"no_bmp_folder", [](const fs::path& bmp) { fs::remove_all(bmp); }, nullptr,
                      "bmp\\1.bmp"},
        BrokenPicture{"one_picture_missing",
                      [](const fs::path& bmp) { fs::remove(bmp / "3.bmp"); }, "net",
                      "bmp\\3.bmp"},
        BrokenPicture{"empty_file", [](const fs::path& bmp) { writeAll(bmp / "1.bmp", ""); },
                      nullptr, "bmp\\1.bmp"},
        BrokenPicture{"truncated_bmp",
                      [](const fs::path& bmp) { truncateTo(bmp / "1.bmp", 54 + 10 * 292); },
                      nullptr, "bmp\\1.bmp"},
        BrokenPicture{"header_only",
                      [](const fs::path& bmp) { truncateTo(bmp / "1.bmp", 54); }, nullptr,
                      "bmp\\1.bmp"},
        BrokenPicture{"text_named_bmp",
                      [](const fs::path& bmp) { writeAll(bmp / "3.bmp", "это не картинка\n"); },
                      "net", "bmp\\3.bmp"}));

TEST_F(BadMedia, PictureClaimingGigabytesIsRefusedWithoutAllocatingThem) {
  writeAll(bmpFolder() / "1.bmp", hugeBmpHeader());
  const long before = peakVirtualKb();
  ASSERT_GT(before, 0);
  load(mediaStory());
  expectFatalNaming("bmp\\1.bmp");
  EXPECT_LT(peakVirtualKb() - before, 1024L * 1024) << "kB of address space taken";
  EXPECT_TRUE(control<QLabel>("pic")->pixmap().isNull());
}

TEST_F(BadMedia, UnreadableMoodPictureEndsTheProgramNamingIt) {
  if (geteuid() == 0) {
    EXPECT_EQ(runThisTestAsUnprivilegedUser(), 0)
        << "the run as user 65534 (125: could not drop privileges, 127: could not start)";
    return;
  }
  makeUnreadable(bmpFolder() / "1.bmp");
  load(mediaStory());
  expectFatalNaming("bmp\\1.bmp");
}

struct BrokenCue {
  const char* description;
  void (*write)(const fs::path& file);
};
void PrintTo(const BrokenCue& c, std::ostream* out) { *out << c.description; }

class BrokenCues : public BadMedia, public ::testing::WithParamInterface<BrokenCue> {};

TEST_P(BrokenCues, AreSkippedAndTheTurnGoesOn) {
  GetParam().write(media.path() / "wav" / "Испорченный.wav");
  load(mediaStory());
  click("da");
  expectTheTurnWentOnSilently();
}

// A RIFF header cut short and data chunks that claim more than the file holds.
INSTANTIATE_TEST_SUITE_P(
    Cues, BrokenCues,
    ::testing::Values(
        BrokenCue{"empty_file", [](const fs::path& f) { writeAll(f, ""); }},
        BrokenCue{"text_named_wav", [](const fs::path& f) { writeAll(f, "это не звук\n"); }},
        BrokenCue{"truncated_in_the_header",
                  [](const fs::path& f) {
                    writeWav(f, cueFrames(2000, 3));
                    truncateTo(f, 30);
                  }}));

// Cues whose data chunk claims more than the file holds: a cut in the middle of the
// samples, and a size field of two gigabytes over ten frames. The frames that are there
// may be played, nothing else, and the claimed size is not allocated.
struct ShortCue {
  const char* description;
  int framesWritten;
  int framesKept;
  std::string_view dataSizeField;  // replaces the written one when not empty
};
void PrintTo(const ShortCue& c, std::ostream* out) { *out << c.description; }

class ShortCues : public BadMedia, public ::testing::WithParamInterface<ShortCue> {};

TEST_P(ShortCues, PlayAtMostTheFramesTheyHold) {
  const ShortCue& cue = GetParam();
  const std::vector<Frame> frames = cueFrames(cue.framesWritten, 3);
  const fs::path file = media.path() / "wav" / "Испорченный.wav";
  writeWav(file, frames);
  std::string bytes = readAll(file).substr(0, 44 + 4 * cue.framesKept + 3);
  if (!cue.dataSizeField.empty()) bytes.replace(40, 4, cue.dataSizeField);
  writeAll(file, bytes);
  const long before = peakVirtualKb();
  load(mediaStory());
  click("da");
  EXPECT_LT(peakVirtualKb() - before, 1024L * 1024) << "kB of address space taken";
  EXPECT_EQ(control<QTextEdit>("Text3")->toPlainText(), QStringLiteral("после звука"));
  EXPECT_FALSE(window->exitStatus());
  const std::vector<Frame> played = heard();
  ASSERT_LE(played.size(), static_cast<std::size_t>(cue.framesKept));
  EXPECT_TRUE(std::equal(played.begin(), played.end(), frames.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Cues, ShortCues,
    ::testing::Values(ShortCue{"cut_in_the_samples", 2000, 1000, {}},
                      ShortCue{"claims_two_gigabytes", 10, 10,
                               std::string_view("\xf0\xff\xff\x7f", 4)}));

TEST_F(BadMedia, UnreadableCueIsSkipped) {
  if (geteuid() == 0) {
    EXPECT_EQ(runThisTestAsUnprivilegedUser(), 0)
        << "the run as user 65534 (125: could not drop privileges, 127: could not start)";
    return;
  }
  const fs::path file = media.path() / "wav" / "Испорченный.wav";
  writeWav(file, cueFrames(2000, 3));
  makeUnreadable(file);
  load(mediaStory());
  click("da");
  expectTheTurnWentOnSilently();
}

// Two files whose names differ only in case: each spelling the story uses finds its own
// file, and a third spelling plays exactly one of them, always the same one.
TEST_F(BadMedia, BlowSpeltTwoWaysOnDiskPlaysEachFileOnce) {
  const std::vector<Frame> upper = cueFrames(300, 4);
  const std::vector<Frame> lower = cueFrames(300, 5);
  writeCue("Удар.wav", upper);
  writeCue("удар.wav", lower);
  load(mediaStory());
  click("levo");
  EXPECT_EQ(control<QTextEdit>("Text3")->toPlainText(), QStringLiteral("после ударов"));
  std::vector<Frame> expected = upper;
  expected.insert(expected.end(), lower.begin(), lower.end());
  // "УДАР.wav" matches both; the one first in name order ("Удар.wav") is taken.
  expected.insert(expected.end(), upper.begin(), upper.end());
  EXPECT_EQ(heard(), expected);
}

}  // namespace
}  // namespace dorvalin::ui_test
