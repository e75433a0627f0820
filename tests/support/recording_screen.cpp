#include "support/recording_screen.h"

#include <utility>

namespace dorvalin::test {

void RecordingScreen::narrate(std::string_view text) {
  calls_.push_back({ScreenCall::Kind::Narrate, std::string(text)});
}

void RecordingScreen::showLife(Int16 value) {
  calls_.push_back({ScreenCall::Kind::Life, std::to_string(value.value())});
  shown_.life = value.value();
}

void RecordingScreen::showMoney(Int16 value) {
  calls_.push_back({ScreenCall::Kind::Money, std::to_string(value.value())});
  shown_.money = value.value();
}

void RecordingScreen::showMoodPicture(std::string_view path) {
  calls_.push_back({ScreenCall::Kind::Picture, std::string(path)});
  shown_.picture = path;
}

void RecordingScreen::playCue(std::string_view path) {
  calls_.push_back({ScreenCall::Kind::Cue, std::string(path)});
}

void RecordingScreen::endProgram() {
  calls_.push_back({ScreenCall::Kind::End, {}});
}

std::vector<ScreenCall> RecordingScreen::take() { return std::exchange(calls_, {}); }

namespace {

const char* nameOf(ScreenCall::Kind kind) {
  switch (kind) {
    case ScreenCall::Kind::Narrate: return "narrate";
    case ScreenCall::Kind::Life: return "life";
    case ScreenCall::Kind::Money: return "money";
    case ScreenCall::Kind::Picture: return "picture";
    case ScreenCall::Kind::Cue: return "cue";
    case ScreenCall::Kind::End: return "end";
  }
  return "?";
}

}  // namespace

std::string describe(const std::vector<ScreenCall>& calls) {
  std::string out;
  for (const ScreenCall& call : calls) {
    out += nameOf(call.kind);
    if (!call.argument.empty()) out += " " + call.argument;
    out += "\n";
  }
  return out;
}

}  // namespace dorvalin::test
