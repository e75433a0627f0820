// The odds of the night as the page's worker calls them, in the terminal's words
// (text/odds_hint.h) and the page's edition. A module of its own: the game's module, which the first screen
// waits for, carries no solver. The night travels as the session's history
// (session/night_history.h), as the game's module hands it out.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "i18n/translation.h"
#include "session/night_history.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "story/scenes.h"
#include "story/story.h"
#include "text/odds_hint.h"

namespace {

using namespace dorvalin;

odds::NightHints& hints() {
  static odds::NightHints solved(dorvalinStory(), nightIsOver);
  return solved;
}

std::string answer;  // the last string handed out, alive until the next call

const char* handedOut(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// "russian\x1fenglish" entries, each ended by "\x1e", as the worker sends the catalogue.
std::unordered_map<std::string, std::string> readCatalogue(std::string_view text) {
  std::unordered_map<std::string, std::string> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\x1e');
    const std::string_view entry = text.substr(0, end);
    const std::size_t split = entry.find('\x1f');
    if (split != std::string_view::npos) {
      entries.emplace(entry.substr(0, split), entry.substr(split + 1));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return entries;
}

}  // namespace

extern "C" {

// The edition the answers are worded in: English from the catalogue given, Russian when
// it is empty.
EMSCRIPTEN_KEEPALIVE void dorvalin_odds_speak(const char* catalogue) {
  if (*catalogue == '\0') {
    i18n::speak(i18n::Language::Russian, {});
  } else {
    i18n::speakFrom(readCatalogue(catalogue));
  }
}

// Solves every state the opening can reach, so that any later question is a look-up;
// answers the opening's chance.
EMSCRIPTEN_KEEPALIVE double dorvalin_odds_solve() {
  return hints().odds(odds::openingState(dorvalinStory())).best;
}

// Each answer's chance from where the night stands. Empty for a night the page passed on
// wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_answers(const char* night) {
  const std::optional<HistoryAndNow> read = parseHistoryText(night);
  return handedOut(read ? oddsHint(hints().odds(read->now)) : "");
}

// How a night went, ended by the game or left by the door. Empty for a night the page
// passed on wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_verdict(const char* night) {
  const std::optional<HistoryAndNow> read = parseHistoryText(night);
  if (!read) return handedOut("");
  return handedOut(verdictLine(judgeNight(
      read->history, read->now, [](const GameState& state) { return hints().odds(state); })));
}

}  // extern "C"
