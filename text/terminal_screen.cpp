#include "text/terminal_screen.h"

#include <array>

namespace dorvalin {

namespace {

int codePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

constexpr std::array<const char*, 5> kMoodWords = {"бодрое", "так себе", "помятое",
                                                   "еле живое", "мёртвое"};

}  // namespace

void TerminalScreen::showMoodPicture(std::string_view path) {
  // "bmp\N.bmp": the digit is the mood.
  const std::size_t slash = path.find('\\');
  if (slash + 1 < path.size() && path[slash + 1] >= '1' && path[slash + 1] <= '5') {
    mood_ = path[slash + 1] - '0';
  }
}

void TerminalScreen::playCue(std::string_view path) {
  std::string_view name = path.substr(path.find('\\') + 1);
  if (name.size() > 4 && name.substr(name.size() - 4) == ".wav") name.remove_suffix(4);
  if (!cues_.empty() && cues_.back().first == name) {
    ++cues_.back().second;
  } else {
    cues_.emplace_back(std::string(name), 1);
  }
}

std::vector<std::string> wrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  int lineWidth = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t space = text.find(' ', i);
    const std::string_view word =
        text.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i);
    const int w = codePoints(word);
    if (lineWidth > 0 && lineWidth + 1 + w > width) {
      lines.push_back(line);
      line.clear();
      lineWidth = 0;
    } else if (i > 0) {
      line += ' ';
      ++lineWidth;
    }
    line += word;
    lineWidth += w;
    if (space == std::string_view::npos) break;
    i = space + 1;
  }
  lines.push_back(line);
  return lines;
}

std::string TerminalScreen::render(int width) {
  std::string out = "\n── Дорвалин ";
  for (int i = 12; i < width; ++i) out += "─";
  out += "\n Здоровье: " + std::to_string(life_) + "   Деньги: " + std::to_string(money_) +
         "$   Настроение: " + std::to_string(mood_) + "/5, " + kMoodWords[mood_ - 1] + "\n";
  if (!cues_.empty()) {
    out += " Звуки:";
    for (const auto& [name, times] : cues_) {
      out += " ♪ " + name;
      if (times > 1) out += " ×" + std::to_string(times);
    }
    out += "\n";
    cues_.clear();
  }
  out += "\n";
  for (const std::string& l : wrapText(passage_, width - 2)) out += " " + l + "\n";
  return out;
}

}  // namespace dorvalin
