// Presses per second of the bare engine over the whole story, with output discarded.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "story/story.h"

namespace {

class DiscardingScreen : public dorvalin::Screen {
 public:
  void narrate(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void showLife(dorvalin::Int16 v) override { benchmark::DoNotOptimize(v); }
  void showMoney(dorvalin::Int16 v) override { benchmark::DoNotOptimize(v); }
  void showMoodPicture(std::string_view path) override { benchmark::DoNotOptimize(path.data()); }
  void playCue(std::string_view path) override { benchmark::DoNotOptimize(path.data()); }
  void endProgram() override {}
};

void presses(benchmark::State& bench) {
  DiscardingScreen screen;
  dorvalin::GeneratorRandom random(12345);
  dorvalin::Game game(dorvalin::dorvalinStory(), screen, random);
  game.newGame();
  // The button sequence comes from its own generator so the story's draws stay its own.
  std::uint32_t pick = 1;
  for (auto _ : bench) {
    pick = pick * 1664525U + 1013904223U;
    game.pressButton(static_cast<dorvalin::ChoiceButton>((pick >> 24) % 5));
    const auto scene = game.state().scene;
    if (scene == dorvalin::kSceneDead || scene == dorvalin::kSceneHome || scene == 100) {
      game.newGame();
    }
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(presses);

}  // namespace

BENCHMARK_MAIN();
