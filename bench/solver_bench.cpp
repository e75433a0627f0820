// The odds of the night: the whole solve from the opening, and one hint asked for in the
// middle of a night, both from a solver that has seen nothing yet and from one that has
// solved the night already.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "solver/night_solver.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/null_screen.h"

namespace {

using dorvalin::odds::NightSolver;

NightSolver nightSolver() { return NightSolver(dorvalin::dorvalinStory(), dorvalin::nightIsOver); }

void wholeNight(benchmark::State& bench) {
  const dorvalin::GameState opening = dorvalin::odds::openingState(dorvalin::dorvalinStory());
  std::size_t states = 0;
  double chance = 0.0;
  for (auto _ : bench) {
    NightSolver solver = nightSolver();
    chance = solver.chance(opening);
    states = solver.statesSolved();
  }
  bench.counters["states"] = static_cast<double>(states);
  bench.counters["chance"] = chance;
}
BENCHMARK(wholeNight)->Unit(benchmark::kMillisecond);

// Where a seeded night stands after Left, Yes: the stranger knocked down, at the crowd.
dorvalin::GameState stateInPlay() {
  dorvalin::test::NullScreen screen;
  dorvalin::GeneratorRandom random(20261213);
  dorvalin::Game game(dorvalin::dorvalinStory(), screen, random);
  game.newGame();
  game.pressButton(dorvalin::ChoiceButton::Left);
  game.pressButton(dorvalin::ChoiceButton::Yes);
  return game.state();
}

void hintFromScratch(benchmark::State& bench) {
  const dorvalin::GameState state = stateInPlay();
  for (auto _ : bench) {
    NightSolver solver = nightSolver();
    benchmark::DoNotOptimize(solver.odds(state));
  }
}
BENCHMARK(hintFromScratch)->Unit(benchmark::kMillisecond);

void hintAfterTheWholeNight(benchmark::State& bench) {
  const dorvalin::GameState state = stateInPlay();
  NightSolver solver = nightSolver();
  solver.chance(dorvalin::odds::openingState(dorvalin::dorvalinStory()));
  for (auto _ : bench) benchmark::DoNotOptimize(solver.odds(state));
}
BENCHMARK(hintAfterTheWholeNight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
