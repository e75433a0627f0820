#include "odds_text/text_wrap.h"

#include <algorithm>

#include "core/utf8.h"

namespace dorvalin {

std::string paragraph(std::string_view text, int width) {
  std::string out;
  for (const std::string& line : wrapText(text, width - 2)) out += " " + line + "\n";
  return out;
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

}  // namespace dorvalin
