#include "text/terminal_screen.h"

#include <algorithm>

#include "core/mood_picture.h"
#include "core/utf8.h"
#include "story/media_names.h"

namespace dorvalin {

void TerminalScreen::showMoodPicture(std::string_view path) {
  if (const std::string_view condition = conditionOfPicture(path); !condition.empty()) {
    condition_ = condition;
  }
}

void TerminalScreen::playCue(std::string_view path) {
  const std::string_view heard = cue::heardAs(path);
  // A cue no rule spells would still be heard in the window: say that something was.
  const std::string_view name = heard.empty() ? "звук" : heard;
  if (!cues_.empty() && cues_.back().first == name) {
    ++cues_.back().second;
  } else {
    cues_.emplace_back(std::string(name), 1);
  }
}

std::vector<std::string> wrapText(std::string_view text, int width) {
  // Words go on the line while they fit, with the blanks before them as they are. Blanks
  // that meet the end of a line hang past it, as in the window's text box: the next word
  // starts the next line however long the run was.
  std::vector<std::string> lines(1);
  std::size_t lineWidth = 0;
  std::size_t at = 0;
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  while (at < text.size()) {
    const std::size_t wordStart = std::min(text.find_first_not_of(' ', at), text.size());
    const std::size_t blanks = wordStart - at;
    if (wordStart == text.size()) break;
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
    const std::size_t wordWidth = utf8::codePointCount(word);
    if (lineWidth > 0 && lineWidth + blanks + wordWidth > limit) {
      lines.emplace_back();
      lineWidth = 0;
    } else {
      lines.back().append(blanks, ' ');
      lineWidth += blanks;
    }
    lines.back() += word;
    lineWidth += wordWidth;
    at = wordEnd;
  }
  return lines;
}

std::string TerminalScreen::render(int width) {
  std::string out = "\n── Дорвалин ";
  for (int i = 12; i < width; ++i) out += "─";
  out += "\n Здоровье: " + std::to_string(life_) + "   Деньги: " + std::to_string(money_) +
         "$   Состояние: " + std::string(condition_) + "\n";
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
