/*
 * Turns a parsed script into nights to play back: each seed opens a night, each press joins the
 * latest night, exit stops the reading, and an rnd or set line refuses the whole replay.
 */
#include "script/replay_nights.h"


namespace dorvalin::script {

std::variant<std::vector<ReplayNight>, Error> replayNights(std::string_view text) {
  auto parsed = parse(text);
  if (auto* error = std::get_if<Error>(&parsed)) return std::move(*error);
  std::vector<ReplayNight> nights;
  for (const Line& line : std::get<std::vector<Line>>(parsed)) {
    if (const auto* seed = std::get_if<Seed>(&line.command)) {
      nights.push_back({seed->seed, {}});
    } else if (const auto* press = std::get_if<Press>(&line.command)) {
      if (nights.empty()) {
        return Error{line.number, "a press before any seed line: a replayed night starts with seed N"};
      }
      nights.back().presses.push_back(press->button);
    } else if (std::holds_alternative<Exit>(line.command)) {
      // Lines past exit were already parsed above, so a bad line after exit still fails the
      // replay.
      break;
    } else {
      return Error{line.number, "rnd and set are for tests; a replay has seed and press lines"};
    }
  }
  if (nights.empty()) return Error{0, "no night to replay: the script has no seed line"};
  return nights;
}

std::string errorText(const Error& error) {
  return error.line > 0 ? "line " + std::to_string(error.line) + ": " + error.message
                        : error.message;
}

}  // namespace dorvalin::script
