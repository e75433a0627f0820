#include "text/terminal_screen.h"

#include <algorithm>
#include <span>

#include "core/mood_picture.h"
#include "core/utf8.h"
#include "i18n/translation.h"
#include "odds_text/odds_hint.h"
#include "story/media_names.h"
#include "text/terminal_keys.h"

namespace dorvalin {

void TerminalScreen::showMoodPicture(std::string_view path) {
  if (const std::string_view condition = conditionOfPicture(path); !condition.empty()) {
    condition_ = i18n::translated(condition);
  }
}

void TerminalScreen::playCue(std::string_view path) {
  const std::string_view heard = cue::heardAs(path);
  // A cue no rule spells would still be heard in the window: say that something was.
  const std::string name = i18n::translated(heard.empty() ? N_("звук") : heard);
  if (!cues_.empty() && cues_.back().first == name) {
    ++cues_.back().second;
  } else {
    cues_.emplace_back(name, 1);
  }
}

namespace {

// Items on lines of at most `width` code points, parted by `separator` within a line; a
// line breaks only between items, or between the words of an item that has a line to
// itself and is still too long.
std::vector<std::string> wrapItems(std::span<const std::string_view> items, std::string_view separator,
                                   int width) {
  std::vector<std::string> lines;
  std::size_t lineWidth = 0;
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  const std::size_t separatorWidth = utf8::codePointCount(separator);
  for (const std::string_view item : items) {
    const std::size_t itemWidth = utf8::codePointCount(item);
    if (!lines.empty() && lineWidth + separatorWidth + itemWidth <= limit) {
      lines.back().append(separator).append(item);
      lineWidth += separatorWidth + itemWidth;
      continue;
    }
    for (std::string& part : wrapText(item, width)) {
      lineWidth = utf8::codePointCount(part);
      lines.push_back(std::move(part));
    }
  }
  return lines;
}

// The line of keys in the spoken edition, the odds' key last.
std::vector<std::string> keysHint() {
  std::vector<std::string> items;
  for (const std::string_view item : kKeysHint) items.push_back(i18n::translated(item));
  items.push_back(i18n::translated(kOddsKeyHint));
  return items;
}

// Lines under one another, each after a blank of margin, each ended.
std::string indented(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += " " + line + "\n";
  return out;
}

}  // namespace

std::string TerminalScreen::render(int width) const {
  // A blank of margin on the left, one column spare on the right.
  const int inside = width - 2;
  const std::string title = "── " + i18n::translated(N_("Дорвалин")) + " ";
  std::string out = "\n" + title;
  for (auto i = utf8::codePointCount(title); i < static_cast<std::size_t>(width); ++i) out += "─";
  out += "\n";
  const std::string life = i18n::formatted(i18n::translated(N_("Здоровье: %d")), {std::to_string(life_)});
  const std::string money = i18n::formatted(i18n::translated(N_("Деньги: %d$")), {std::to_string(money_)});
  const std::string condition =
      i18n::formatted(i18n::translated(N_("Состояние: %s")), {condition_});
  const std::string_view stats[] = {life, money, condition};
  out += indented(wrapItems(stats, "   ", inside));
  if (!cues_.empty()) {
    std::vector<std::string> heard = {i18n::translated(N_("Звуки:"))};
    for (const auto& [name, times] : cues_) {
      heard.push_back("♪ " + name + (times > 1 ? " ×" + std::to_string(times) : ""));
    }
    const std::vector<std::string_view> items(heard.begin(), heard.end());
    out += indented(wrapItems(items, " ", inside));
  }
  out += "\n" + paragraph(passage_, width);
  // The window's buttons: the keys that stand for them, and the key that asks the odds.
  std::vector<std::string> keys = keysHint();
  if (!nightOver_.empty()) {
    // Set off from the passage by a rule, so the end cannot be read as more of the story.
    out += "\n ";
    for (int i = 0; i < std::min(inside, 24); ++i) out += "═";
    out += "\n";
    for (const std::string& line : nightOver_) out += paragraph(line, width);
    keys = {i18n::translated(kAnotherNightQuestion), keys.back()};
  }
  const std::vector<std::string_view> items(keys.begin(), keys.end());
  out += "\n" + indented(wrapItems(items, " · ", inside));
  return out;
}

}  // namespace dorvalin
