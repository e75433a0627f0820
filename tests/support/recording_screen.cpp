#include "support/recording_screen.h"

namespace dorvalin::test {

void RecordingScreen::showLife(Int16 value) {
  TurnRecord::showLife(value);
  shown_.life = value.value();
}

void RecordingScreen::showMoney(Int16 value) {
  TurnRecord::showMoney(value);
  shown_.money = value.value();
}

void RecordingScreen::showMoodPicture(std::string_view path) {
  TurnRecord::showMoodPicture(path);
  shown_.picture = path;
}

std::vector<std::string> narrations(std::string_view record) {
  constexpr std::string_view kWord = "narrate ";
  std::vector<std::string> out;
  while (!record.empty()) {
    const std::size_t end = record.find('\n');
    const std::string_view line = record.substr(0, end);
    record.remove_prefix(end == std::string_view::npos ? record.size() : end + 1);
    if (!line.starts_with(kWord)) continue;
    std::string& passage = out.emplace_back();
    for (std::size_t i = kWord.size(); i < line.size(); ++i) {
      // \n is a line break; \\, a backslash.
      if (line[i] == '\\' && i + 1 < line.size()) {
        ++i;
        passage += line[i] == 'n' ? '\n' : line[i];
      } else {
        passage += line[i];
      }
    }
  }
  return out;
}

}  // namespace dorvalin::test
