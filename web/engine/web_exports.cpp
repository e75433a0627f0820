// The game as the page calls it: the player's evening of nights (session/night_session.h).
// A new night and each press answer with the record of what the turn showed and played
// (core/turn_record.h), conditions and all, as the session took it down in the edition the
// page chose; after a press the page asks what it meant. Every text the page gets is
// finished: the catalogue is handed in, and the session translates, as for every other
// front end.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/mood_picture.h"
#include "core/state_fields.h"
#include "core/turn_record.h"
#include "session/daily_night.h"
#include "session/night_link.h"
#include "session/night_session.h"
#include "session/night_transcript.h"
#include "story/story.h"
#include "web/engine/handed_catalogue.h"
#include "web/engine/random_mode.h"

namespace {

using namespace dorvalin;
using web::RandomMode;

struct Evening {
  std::string answer;  // the last string handed out, alive until the next call
  std::unique_ptr<ScriptedRandom> queue;  // in Queue mode only
  std::optional<NightSession> session;
  PressOutcome outcome;
  // The mood picture shown now, so that a switch of edition can name its condition again.
  std::string picture;
};

Evening evening;

const char* handedOut(std::string text) {
  evening.answer = std::move(text);
  return evening.answer.c_str();
}

// The last picture a record shows, if it shows one.
void notePicture(std::string_view record) {
  constexpr std::string_view kPicture = "picture ";
  for (std::size_t at = 0; at < record.size();) {
    const std::size_t end = std::min(record.find('\n', at), record.size());
    const std::string_view line = record.substr(at, end - at);
    if (line.starts_with(kPicture)) evening.picture.assign(line.substr(kPicture.size()));
    at = end + 1;
  }
}

// The session's record of the step, in the edition; a fault as a fatal line instead.
template <class Step>
const char* recorded(Step step) {
  TurnRecord fault;
  try {
    std::string record = step();
    notePicture(record);
    return handedOut(std::move(record));
  } catch (const OverflowTrap& trap) {
    fault.fatal(trap.forPlayer(i18n::translated(OverflowTrap::kForPlayer)));
  } catch (const RandomQueueEmpty&) {
    fault.fatal("Внутренняя ошибка: очередь случайных чисел пуста.");
  }
  return handedOut(fault.take());
}

// The night so far as its transcript (session/night_transcript.h), in the edition chosen
// now: played again from its seed, its records unread, as the terminal writes it while it
// plays.
NightTranscript transcriptOfNight() {
  NightSession again(dorvalinStory(), evening.session->drawnFrom());
  NightTranscript kept;
  const auto shown = [&] { kept.shown(again); };
  try {
    again.startNight();
    shown();
    kept.nightStarted(again.drawnFrom());
    for (const NightPress& press : evening.session->history().presses) {
      const PressOutcome outcome = again.press(press.button);
      shown();
      kept.pressed(press.button, outcome.changedNothing);
    }
  } catch (const OverflowTrap&) {
    // The night stopped where the player's did: the text ends there too.
  }
  return kept;
}

}  // namespace

extern "C" {

// Opens the evening: how its nights draw (seed is used in FixedSeed mode only) and the
// tally in its stored form, which counts from nothing when it is empty or unreadable.
EMSCRIPTEN_KEEPALIVE void dorvalin_open(int mode, std::uint32_t seed, const char* storedTally) {
  const NightTally tally = parseStoredTally(storedTally).value_or(NightTally{});
  evening.session.reset();
  evening.queue.reset();
  evening.picture.clear();
  const Story& story = dorvalinStory();
  switch (static_cast<RandomMode>(mode)) {
    case RandomMode::FixedSeed:
      evening.session.emplace(story, seed, tally);
      break;
    case RandomMode::Queue:
      evening.queue = std::make_unique<ScriptedRandom>();
      evening.session.emplace(story, *evening.queue, tally);
      break;
    case RandomMode::Clock:
    default:
      evening.session.emplace(story, std::nullopt, tally);
      break;
  }
}

// The first night of the evening or the next one.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_new_night() {
  evening.outcome = {};
  return recorded([] { return evening.session->startNight(); });
}

// One turn of button 0..4 (Yes, No, Left, Right, Straight). Any other number is a fault
// of the page: it stops the game rather than becoming a press nobody made.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_press(int button) {
  evening.outcome = {};
  if (button < 0 || button >= static_cast<int>(kChoiceButtonCount)) {
    TurnRecord fault;
    fault.fatal("Внутренняя ошибка: страница нажала кнопку " + std::to_string(button) +
                ", которой у игры нет.");
    return handedOut(fault.take());
  }
  return recorded([button] {
    evening.outcome = evening.session->press(static_cast<ChoiceButton>(button));
    return std::exchange(evening.outcome.record, {});
  });
}

// What the last press meant, and where the night stands.
EMSCRIPTEN_KEEPALIVE int dorvalin_changed_nothing() { return evening.outcome.changedNothing; }
EMSCRIPTEN_KEEPALIVE int dorvalin_ended_night() { return evening.outcome.endedNight; }
EMSCRIPTEN_KEEPALIVE int dorvalin_night_is_over() { return evening.session->nightIsOver(); }
EMSCRIPTEN_KEEPALIVE int dorvalin_reached_home() { return evening.session->reachedHome(); }
EMSCRIPTEN_KEEPALIVE const char* dorvalin_ending_line() {
  return handedOut(i18n::translated(evening.session->endingLine()));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_tally_line() {
  return handedOut(tallyLine(evening.session->tally(), i18n::translated(kTallyFormat)));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_stored_tally() {
  return handedOut(storedTally(evening.session->tally()));
}
// The night so far as the session kept it, the state now last
// (session/night_history.h): what the page's odds worker reads, for the odds from here
// (the last line) and for the verdict (all of it).
EMSCRIPTEN_KEEPALIVE const char* dorvalin_history() {
  return handedOut(historyText(evening.session->history(), evening.session->state()));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_nothing_changed_line() {
  return handedOut(i18n::translated(kNothingChangedLine));
}

// The night so far in the short form a link carries (session/night_link.h): its seed and
// every press, the ones that changed nothing too.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_night_link() {
  LinkedNight night{evening.session->drawnFrom(), {}};
  for (const NightPress& press : evening.session->history().presses) {
    night.presses.push_back(press.button);
  }
  return handedOut(nightLink(night));
}

// The night a link holds, as lines: "seed N", then "press B" for each press by its button's
// number; or "refused MESSAGE" in the edition chosen, and nothing else.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_read_night_link(const char* link) {
  const auto read = parseNightLink(link);
  if (const auto* error = std::get_if<NightLinkError>(&read)) {
    return handedOut("refused " + error->message + "\n");
  }
  const LinkedNight& night = std::get<LinkedNight>(read);
  std::string lines = "seed " + std::to_string(night.seed) + "\n";
  for (const ChoiceButton press : night.presses) {
    lines += "press " + std::to_string(static_cast<int>(press)) + "\n";
  }
  return handedOut(std::move(lines));
}

// The night's text as the terminal saves it, `closing` after it (lines the page has in the
// edition chosen: the ending, the day's line, how it went), or nothing after a night still
// going on.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_transcript(const char* closing) {
  NightTranscript kept = transcriptOfNight();
  std::vector<std::string> lines;
  for (std::string_view rest = closing; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (!lines.empty()) kept.closing(lines);
  return handedOut(kept.transcript());
}

// The file the night's text is kept in, under the name the terminal gives it.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_transcript_file_name(int year, int month, int day) {
  return handedOut(transcriptFileName({year, month, day}, evening.session->drawnFrom()));
}

// The seed of the night of the day, for the date the player's own calendar shows.
EMSCRIPTEN_KEEPALIVE std::uint32_t dorvalin_daily_seed(int year, int month, int day) {
  return dailySeed({year, month, day});
}

// The edition every text is told in from now on: the catalogue as handed_catalogue.h
// reads it, Russian when it is empty.
EMSCRIPTEN_KEEPALIVE void dorvalin_choose_catalogue(const char* catalogue) {
  web::chooseHandedCatalogue(catalogue);
}

// What the screen shows after the last turn, told again in the edition chosen now, as
// record lines: the story box's text and the picture's condition.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_retell() {
  TurnRecord retold{TurnRecord::Conditions::Written};
  if (evening.session && !evening.session->passageShown().empty()) {
    retold.narrate(i18n::translated(evening.session->passageShown()));
  }
  std::string lines = retold.take();
  const std::string_view condition = conditionOfPicture(evening.picture);
  if (!condition.empty()) lines += "condition " + i18n::translated(condition) + "\n";
  return handedOut(std::move(lines));
}

// Queue mode only: a fraction for a later draw.
EMSCRIPTEN_KEEPALIVE void dorvalin_queue_fraction(float fraction) {
  if (evening.queue) evening.queue->push(fraction);
}

}  // extern "C"
