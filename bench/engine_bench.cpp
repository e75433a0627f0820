// Presses per second of the bare engine over the whole story, with output discarded.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/null_screen.h"

namespace {

void presses(benchmark::State& bench) {
  dorvalin::test::NullScreen screen;
  dorvalin::GeneratorRandom random(12345);
  dorvalin::Game game(dorvalin::dorvalinStory(), screen, random);
  game.newGame();
  // The button sequence comes from its own generator so the story's draws stay its own.
  std::uint32_t pick = 1;
  for (auto _ : bench) {
    pick = pick * 1664525U + 1013904223U;
    const auto button = (pick >> 24) % dorvalin::kChoiceButtonCount;
    game.pressButton(static_cast<dorvalin::ChoiceButton>(button));
    if (dorvalin::nightIsOver(game.state().scene.value())) game.newGame();
  }
  bench.SetItemsProcessed(bench.iterations());
}
// The build machine's processors change speed from one second to the next by half, for
// reasons outside the program; interference only ever slows a run. So the engine runs nine
// times for a second each, after a second of warm-up, and the summary gives the fastest run
// with the median and the slowest beside it.
BENCHMARK(presses)->MinWarmUpTime(1.0)->MinTime(1.0)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
