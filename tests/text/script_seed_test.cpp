// A `seed` line starts a night exactly as the terminal's --seed does: the same passages,
// numbers and states, press after press, as the session the terminal plays through.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/turn_playback.h"
#include "core/turn_record.h"
#include "session/night_session.h"
#include "story/story.h"
#include "text/script_runner.h"
#include "script/state_line.h"

namespace dorvalin {
namespace {

using enum ChoiceButton;

// The lines both write of a night, cues aside: the session plays the home cue, which a
// replay of the bare engine leaves out.
std::vector<std::string> withoutCues(const std::string& transcript) {
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("cue ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

struct SeededNight {
  std::uint32_t seed;
  std::vector<ChoiceButton> presses;
};

TEST(ScriptSeedTest, ASeededScriptPlaysTheNightTheTerminalPlays) {
  const SeededNight nights[] = {
      {1, {Left, No, Yes, Left}},                                                    // a death
      {3, {Right, Left, No, Yes, Left, Yes, Straight, Straight, Straight, Straight, Straight}},  // home
      {4294967295U, {Yes, Yes, Left, Right, Straight, No, No}},  // presses that change nothing
  };
  for (const SeededNight& night : nights) {
    std::string script = "seed " + std::to_string(night.seed) + "\n";
    // The session's records played back onto a record without the pictures' conditions,
    // as the replay's transcript writes none.
    TurnRecord record;
    NightSession session(dorvalinStory(), night.seed);
    playBack(session.startNight(), record);
    std::string played = record.take() + stateLine(session.state(), 0);
    for (const ChoiceButton press : night.presses) {
      script += "press " + std::string(choiceButtonName(press)) + "\n";
      playBack(session.press(press).record, record);
      played += record.take() + stateLine(session.state(), session.game().drawsLastPress());
    }

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runScript(dorvalinStory(), script, out, err), kExitOk) << err.str();
    // The replay opens with a new game of its own before the seed's night.
    std::vector<std::string> replayed = withoutCues(out.str());
    const std::vector<std::string> expected = withoutCues(played);
    ASSERT_GT(replayed.size(), expected.size());
    replayed.erase(replayed.begin(), replayed.end() - static_cast<long>(expected.size()));
    EXPECT_EQ(replayed, expected) << "seed " << night.seed;
  }
}

// A seed starts a fresh night: what a `set` left before it is gone, and the night after
// another seed is that seed's own, whatever came before.
TEST(ScriptSeedTest, EachSeedStartsAFreshNight) {
  const auto run = [](std::string_view script) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runScript(dorvalinStory(), script, out, err), kExitOk) << err.str();
    return out.str();
  };
  const std::string alone = run("seed 3\npress right\npress left\n");
  const std::string night = alone.substr(alone.find("draws=0\n") + 8);  // past the new game
  const std::string afterOthers =
      run("set cash=5 health=7 scene=40\nseed 1\npress left\n"
          "set hasShocker=1 rockersFriend=1 weaponCount=3\nseed 3\npress right\npress left\n");
  ASSERT_GT(afterOthers.size(), night.size());
  EXPECT_EQ(afterOthers.substr(afterOthers.size() - night.size()), night);
}

}  // namespace
}  // namespace dorvalin
