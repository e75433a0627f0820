// The expected-transcript syntax: where a long passage may be cut short, where not, and
// what an include brings in.

#include "expected_transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace dorvalin::transcript {
namespace {

// n Cyrillic letters: two bytes each, so byte and character counts part ways.
std::string letters(std::size_t n) {
  // Each pass appends the same two-byte letter, so letters(35) is 35 characters but 70 bytes.
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += "ж";
  return out;
}

// With its blanks, kLong is 16 + 1 + 35 + 5 + 35 + 5 + 11 + 1 + 12 = 121 characters, one above
// kWholePassageLimit, so a cut in it is allowed.
const std::string kOpening = "Вы идёте дальше.";  // 16 characters
const std::string kClosing = "Куда теперь?";     // 12 characters
// A passage of 121 characters, just long enough to be cut short, with two words in its
// middle to quote.
const std::string kLong = kOpening + " " + letters(35) + " раз " + letters(35) + " два " +
                          letters(11) + " " + kClosing;

// A thought in quote marks, and the same with a blank after the opening mark.
const std::string kQuoted = "Он думает: '" + letters(100) + ".' Куда теперь?";
// The blank here sits just after the quote mark the want quotes, so in "'[…]" the mark would have
// to hide text that starts with a blank, and canBeHidden refuses that.
const std::string kQuotedApart = "Он думает: ' " + letters(100) + ".' Куда теперь?";

// One row of the table: the program's line, the transcript's line, and whether mismatch should
// find nothing wrong with them.
struct LineCase {
  const char* what;
  std::string got;
  std::string want;
  bool matches;
};

// Lets gtest name a failing case by its `what` instead of printing both long strings.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.what; }

class LineMatchTest : public ::testing::TestWithParam<LineCase> {};

// mismatch is called a second time only to print its reason; an empty reason means the
// transcript's line stands for the program's.
TEST_P(LineMatchTest, HoldsTheLineToWhatTheTranscriptSays) {
  const LineCase& c = GetParam();
  EXPECT_EQ(mismatch(c.got, c.want).empty(), c.matches)
      << c.what << ": " << mismatch(c.got, c.want);
}

// Far under 120 characters, so it may not be cut and must equal the program's line byte for byte.
const std::string kShort = "narrate Вы поели. Теперь прямо или налево?";

// Cases are named by index because the `what` strings hold blanks, which gtest does not allow in a
// test name. In the 120-character case the passage is 16 + 1 + 90 + 1 + 12 = 120, not above
// kWholePassageLimit, so even a cut that matches fails.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineMatchTest,
    ::testing::Values(
        LineCase{"an exact line", kShort, kShort, true},
        LineCase{"a short passage with one letter changed", kShort,
                 "narrate Вы поели. Теперь прямо или направо?", false},
        LineCase{"a missing line", "<end of output>", "life 100", false},
        LineCase{"an extra line", "life 100", "<end of transcript>", false},
        LineCase{"opening and closing quoted", "narrate " + kLong,
                 "narrate " + kOpening + " […] " + kClosing, true},
        LineCase{"only the opening quoted", "narrate " + kLong, "narrate " + kOpening + " […]",
                 true},
        LineCase{"a wrong opening", "narrate " + kLong,
                 "narrate Вы идёте назад. […] " + kClosing, false},
        LineCase{"a wrong closing", "narrate " + kLong,
                 "narrate " + kOpening + " […] Куда дальше?", false},
        LineCase{"only the closing quoted", "narrate " + kLong, "narrate […] " + kClosing, true},
        LineCase{"quoted words in the middle", "narrate " + kLong,
                 "narrate " + kOpening + " […] раз […] два […] " + kClosing, true},
        LineCase{"middle words the passage lacks", "narrate " + kLong,
                 "narrate " + kOpening + " […] три […] " + kClosing, false},
        LineCase{"middle words out of order", "narrate " + kLong,
                 "narrate " + kOpening + " […] два […] раз […] " + kClosing, false},
        LineCase{"opening and closing that would overlap", "narrate " + kLong,
                 "narrate " + kLong + "[…]" + kClosing, false},
        // A mark hides whole words: a blank, a stop or a quote mark beside a cut is quoted,
        // so one changed there is seen.
        LineCase{"a blank beside a cut hidden", "narrate " + kLong,
                 "narrate " + kOpening + "[…]" + kClosing, false},
        LineCase{"a quote mark beside a cut hidden", "narrate " + kQuoted,
                 "narrate Он думает: […].' Куда теперь?", false},
        LineCase{"a quote mark beside a cut quoted", "narrate " + kQuoted,
                 "narrate Он думает: '[…].' Куда теперь?", true},
        LineCase{"a blank after a quoted quote mark", "narrate " + kQuotedApart,
                 "narrate Он думает: '[…].' Куда теперь?", false},
        LineCase{"a stop before the closing hidden", "narrate " + kQuoted,
                 "narrate Он думает: '[…]' Куда теперь?", false},
        LineCase{"a mark that stands for nothing", "narrate " + kLong,
                 "narrate " + kOpening + " […]" + kLong.substr(kOpening.size() + 1), false},
        LineCase{"a cut-short passage of 120 characters",
                 "narrate " + kOpening + " " + letters(90) + " " + kClosing,
                 "narrate " + kOpening + " […] " + kClosing, false},
        LineCase{"a cut-short line that is no narration", "cue " + kLong,
                 "narrate " + kOpening + " […] " + kClosing, false},
        LineCase{"a mark outside a narration is plain text", "picture bmp\\1.bmp",
                 "picture bmp\\[…].bmp", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each test gets its own fresh directory with a "text" subfolder, so an include can name a path
// one level down; TearDown deletes the whole tree.
class ReadExpectedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/expected-transcript-XXXXXX";
    // mkdtemp fills in the XXXXXX inside the array itself, so `name` then holds the path it
    // created.
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    std::filesystem::create_directory(dir_ / "text");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes in binary mode so line ends stay "\n", and returns the full path for readExpected.
  std::filesystem::path write(const std::string& relative, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the file is read.
    std::ofstream(dir_ / relative, std::ios::binary) << text;
    return dir_ / relative;
  }

  std::filesystem::path dir_;
};

TEST_F(ReadExpectedTest, AnIncludeStandsForTheLinesOfTheFileItNames) {
  write("text/opening.expected", "life 100\nmoney 150\n");
  const auto file = write("knife.expected", "#! include text/opening.expected\ncue wav\\saw.wav\n");
  const std::vector<ExpectedLine> lines = readExpected(file);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].text, "life 100");
  EXPECT_EQ(lines[1].text, "money 150");
  EXPECT_EQ(lines[2].text, "cue wav\\saw.wav");
  EXPECT_EQ(lines[1].origin, (dir_ / "text/opening.expected").string() + ":2");
  EXPECT_EQ(lines[2].origin, file.string() + ":2");
}

// middle.expected is in text/, so its include finds text/opening.expected beside it; looking
// beside top.expected instead would find no such file and throw.
TEST_F(ReadExpectedTest, AnIncludeIsFoundBesideTheFileThatNamesIt) {
  write("text/opening.expected", "life 100\n");
  write("text/middle.expected", "#! include opening.expected\n");
  EXPECT_EQ(readExpected(write("top.expected", "#! include text/middle.expected\n")).size(), 1U);
}

// All cases overwrite the same loop.expected; the last includes itself and recurses until the
// depth passes kMaxIncludeDepth, which throws.
TEST_F(ReadExpectedTest, RefusesWhatItCannotFollow) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"a missing include", "#! include text/nowhere.expected\n"},
      {"an unknown directive", "#! inclde text/opening.expected\n"},
      {"an include of itself", "#! include loop.expected\n"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(readExpected(write("loop.expected", c.text)), std::runtime_error) << c.what;
  }
  // A top file that does not exist throws the same way a missing include does.
  EXPECT_THROW(readExpected(dir_ / "absent.expected"), std::runtime_error);
}

}  // namespace
}  // namespace dorvalin::transcript
