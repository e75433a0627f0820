#include "text/script_runner.h"

#include <optional>
#include <ostream>

#include "core/game.h"
#include "edition/edition_record.h"
#include "script/script.h"
#include "script/state_line.h"

namespace dorvalin {

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The queued fractions until a `seed` line; from then on the generator that seed starts,
// just as a terminal night on that seed draws.
class ReplayRandom : public RandomSource {
 public:
  void push(float fraction) { queue_.push(fraction); }
  void seed(std::uint32_t seed) { seeded_.emplace(seed); }
  void seedFromClock() override {}
  float next() override { return seeded_ ? seeded_->next() : queue_.next(); }

 private:
  ScriptedRandom queue_;
  std::optional<GeneratorRandom> seeded_;
};

}  // namespace

int runScript(const Story& story, std::string_view scriptText, std::ostream& out,
              std::ostream& err) {
  auto parsed = script::parse(scriptText);
  if (const auto* e = std::get_if<script::Error>(&parsed)) {
    err << "dorvalin-text: line " << e->line << ": " << e->message << "\n";
    return kExitBadScript;
  }

  // The turn's record in the player's edition, as the session takes it down; the
  // transcript is that record as it is, without the pictures' conditions.
  i18n::EditionRecord screen;
  ReplayRandom random;
  Game game(story, screen, random);
  try {
    game.newGame();
    out << screen.take() << stateLine(game.state(), 0);
    for (const script::Line& line : std::get<std::vector<script::Line>>(parsed)) {
      std::visit(Overloaded{
                     [&](const script::Seed& s) {
                       // A new night as the terminal starts one: a zero-filled record.
                       random.seed(s.seed);
                       game.state() = GameState{};
                       game.newGame();
                       out << screen.take() << stateLine(game.state(), 0);
                     },
                     [&](const script::QueueFractions& q) {
                       for (float f : q.fractions) random.push(f);
                     },
                     [&](const script::SetFields& s) {
                       for (const auto& [field, value] : s.fields) game.state().*field = value;
                     },
                     [&](const script::Press& p) {
                       try {
                         game.pressButton(p.button);
                       } catch (const RandomQueueEmpty&) {
                         // The half-run press is dropped whole: none of its output is written.
                         err << "dorvalin-text: line " << line.number << ": press "
                             << choiceButtonName(p.button)
                             << " needs a random fraction but the queue is empty\n";
                         throw;
                       }
                       out << screen.take() << stateLine(game.state(), game.drawsLastPress());
                     },
                     [&](const script::Exit&) {
                       screen.endProgram();
                       out << screen.take();
                     },
                 },
                 line.command);
      if (screen.ended() || !out) break;  // a transcript that cannot be written is lost
    }
  } catch (const RandomQueueEmpty&) {
    return kExitBadScript;
  } catch (const OverflowTrap& trap) {
    screen.fatal(trap.what());
    out << screen.take();
    return kExitFatal;
  }
  return kExitOk;
}

}  // namespace dorvalin
