// The record of a turn keeps every operation on a line of its own, and gives back a
// passage's line breaks and backslashes as the story wrote them.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/turn_record.h"
#include "support/recording_screen.h"

namespace dorvalin {
namespace {

TEST(TurnRecordTest, PassagesComeBackAsWrittenWhateverTheirLineBreaksAndBackslashes) {
  const std::vector<std::string> passages = {"Одна строка.", "Две\nстроки.", "C:\\n и \\\\",
                                             "\\", "Конец\n"};
  TurnRecord record;
  for (const std::string& passage : passages) record.narrate(passage);
  const std::string lines = record.take();
  EXPECT_EQ(std::ranges::count(lines, '\n'), std::ssize(passages)) << lines;
  EXPECT_EQ(test::narrations(lines), passages) << lines;
}

TEST(TurnRecordTest, ConditionsFollowTheirPicturesOnlyWhenAskedFor) {
  for (const auto conditions : {TurnRecord::Conditions::Left, TurnRecord::Conditions::Written}) {
    TurnRecord record(conditions);
    record.showMoodPicture("bmp\\5.bmp");
    record.showMoodPicture("bmp\\9.bmp");
    EXPECT_EQ(record.take(), conditions == TurnRecord::Conditions::Written
                                 ? "picture bmp\\5.bmp\ncondition посмертное\npicture bmp\\9.bmp\n"
                                 : "picture bmp\\5.bmp\npicture bmp\\9.bmp\n");
  }
}

}  // namespace
}  // namespace dorvalin
