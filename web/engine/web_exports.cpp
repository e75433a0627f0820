// The game as the page calls it: the player's evening of nights (session/night_session.h).
// A new night and each press answer with the record of what the turn showed and played
// (core/turn_record.h), conditions and all; after a press the page asks what it meant.
// Every text the page gets is finished, in the edition the page chose: the catalogue is
// handed in, and the passages are translated here, as in every other front end.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/mood_picture.h"
#include "core/remembering_screen.h"
#include "core/state_fields.h"
#include "core/turn_record.h"
#include "edition/translating_screen.h"
#include "session/daily_night.h"
#include "session/night_link.h"
#include "session/night_session.h"
#include "session/night_transcript.h"
#include "solver/silent_screen.h"
#include "story/story.h"
#include "web/engine/handed_catalogue.h"
#include "web/engine/random_mode.h"

namespace {

using namespace dorvalin;
using web::RandomMode;

// What the screen shows after the last turn, in Russian, so that a switch of edition
// can tell it again; everything passes on to the screen it decorates.
class ShownNow : public Screen {
 public:
  explicit ShownNow(Screen& shown) : shown_(shown) {}

  void narrate(std::string_view text) override {
    narration.assign(text);
    shown_.narrate(text);
  }
  void showLife(Int16 value) override { shown_.showLife(value); }
  void showMoney(Int16 value) override { shown_.showMoney(value); }
  void showMoodPicture(std::string_view path) override {
    picture.assign(path);
    shown_.showMoodPicture(path);
  }
  void playCue(std::string_view path) override { shown_.playCue(path); }
  void endProgram() override { shown_.endProgram(); }

  std::string narration;
  std::string picture;

 private:
  Screen& shown_;
};

struct Evening {
  TurnRecord screen{TurnRecord::Conditions::Written};
  i18n::TranslatingScreen translating{screen};
  ShownNow shown{translating};
  std::string answer;  // the last string handed out, alive until the next call
  std::unique_ptr<ScriptedRandom> queue;  // in Queue mode only
  std::optional<NightSession> session;
  PressOutcome outcome;
};

Evening evening;

const char* handedOut(std::string text) {
  evening.answer = std::move(text);
  return evening.answer.c_str();
}

// The record as the page plays it: the words of a picture's condition in the edition too
// (the record writes the story's own).
std::string inEdition(const std::string& record) {
  constexpr std::string_view kCondition = "condition ";
  std::string out;
  std::size_t at = 0;
  while (at < record.size()) {
    const std::size_t end = std::min(record.find('\n', at), record.size());
    const std::string_view line(record.data() + at, end - at);
    if (line.starts_with(kCondition)) {
      out.append(kCondition).append(i18n::translated(line.substr(kCondition.size())));
    } else {
      out.append(line);
    }
    out += '\n';
    at = end + 1;
  }
  return out;
}

template <class Step>
const char* recorded(Step step) {
  try {
    step();
  } catch (const OverflowTrap& trap) {
    evening.screen.fatal(trap.forPlayer(i18n::translated(OverflowTrap::kForPlayer)));
  } catch (const RandomQueueEmpty&) {
    evening.screen.fatal("Внутренняя ошибка: очередь случайных чисел пуста.");
  }
  return handedOut(inEdition(evening.screen.take()));
}

// The night so far as its transcript (session/night_transcript.h), in the edition chosen
// now: played again from its seed on a silent screen, as the terminal writes it while it
// plays. The boxes show the state after every turn, so the numbers are the state's.
NightTranscript transcriptOfNight() {
  odds::SilentScreen silent;
  RememberingScreen seen(silent);
  i18n::TranslatingScreen translating(seen);
  NightSession again(dorvalinStory(), translating, evening.session->drawnFrom());
  NightTranscript kept;
  const auto shown = [&] {
    kept.passage(seen.passage());
    kept.numbers(again.state().health.value(), again.state().cash.value());
  };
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
  const Story& story = dorvalinStory();
  switch (static_cast<RandomMode>(mode)) {
    case RandomMode::FixedSeed:
      evening.session.emplace(story, evening.shown, seed, tally);
      break;
    case RandomMode::Queue:
      evening.queue = std::make_unique<ScriptedRandom>();
      evening.session.emplace(story, evening.shown, *evening.queue, tally);
      break;
    case RandomMode::Clock:
    default:
      evening.session.emplace(story, evening.shown, std::nullopt, tally);
      break;
  }
}

// The first night of the evening or the next one.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_new_night() {
  evening.outcome = {};
  return recorded([] { evening.session->startNight(); });
}

// One turn of button 0..4 (Yes, No, Left, Right, Straight). Any other number is a fault
// of the page: it stops the game rather than becoming a press nobody made.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_press(int button) {
  evening.outcome = {};
  if (button < 0 || button >= static_cast<int>(kChoiceButtonCount)) {
    return recorded([button] {
      evening.screen.fatal("Внутренняя ошибка: страница нажала кнопку " +
                           std::to_string(button) + ", которой у игры нет.");
    });
  }
  return recorded([button] {
    evening.outcome = evening.session->press(static_cast<ChoiceButton>(button));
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
  if (!evening.shown.narration.empty()) retold.narrate(i18n::translated(evening.shown.narration));
  std::string lines = retold.take();
  const std::string_view condition = conditionOfPicture(evening.shown.picture);
  if (!condition.empty()) lines += "condition " + i18n::translated(condition) + "\n";
  return handedOut(std::move(lines));
}

// Queue mode only: a fraction for a later draw.
EMSCRIPTEN_KEEPALIVE void dorvalin_queue_fraction(float fraction) {
  if (evening.queue) evening.queue->push(fraction);
}

}  // extern "C"
