/*
 * Writes each screen call as one line of a word and its text, escaping passage text so that one
 * narration stays on one line. Hands back the lines gathered since the last take.
 */
#include "core/turn_record.h"

#include <utility>

#include "core/mood_picture.h"

namespace dorvalin {

std::string escapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      // A backslash and n become a newline, and any other escaped byte stands for itself, so
      // "a\\b" gives "a\b"; a lone backslash at the end is kept.
      out += text[++i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

void TurnRecord::line(std::string_view word, std::string_view text) {
  lines_.append(word).append(" ").append(text).append("\n");
}

void TurnRecord::showMoodPicture(std::string_view path) {
  line("picture", path);
  const std::string_view word = conditionOfPicture(path);
  // The condition line comes right after its picture line, only when conditions were asked for and
  // the picture has one.
  if (conditions_ == Conditions::Written && !word.empty()) condition(word);
}

void TurnRecord::endProgram() {
  lines_ += "exit\n";
  ended_ = true;
}

// Leaves lines_ empty, so the next take returns only later lines.
std::string TurnRecord::take() { return std::exchange(lines_, {}); }

}  // namespace dorvalin
