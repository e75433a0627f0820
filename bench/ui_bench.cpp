// Figures for the window and its sound. A benchmark, not a test: nothing here passes or
// fails, the figures go in the record.
//
//   Start/game, Start/bare   start of the process to its first painted window: the game
//                            against a bare Qt window of the same size started the same
//                            way (the toolkit's floor). peak_rss_kb: the process's peak
//                            memory at that moment. Start/bare_text: the bare window with
//                            one line of text, the floor for a window that shows text.
//                            The three are started in turn, thirty rounds.
//   Press, PressAndRepaint   one answer press with sound muted (no audio device): the
//                            rules, the end-of-turn update and its mood picture read from
//                            disk; the second adds the window's repaint. Counters split
//                            the presses within a night (in_night_us) from the one that
//                            ends it (night_end_us), which also stores the tally.
//   Hint                     one ask for the odds from a state reached in play, the night
//                            solved ahead as the window does: the answer and its repaint.
//   FirstHint                from the window shown to the odds of the opening on screen,
//                            asked for at once, a new window each round.
//   CueGap/N                 the silence between consecutive cues of one turn, measured
//                            in the output of SDL's disk driver: 0 cues already in the
//                            device's format, 1 and 2 cues like the game's (22050 Hz mono,
//                            0.4 s and 2.6 s long, converted when played).
//   CueLatency/first,        from a click to the cue's first sample handed to the audio
//   CueLatency/later         device (ui_cue_probe, a fresh process each round): the first
//                            cue of a run, which loads libSDL2 and opens the device, and
//                            the cues clicked after it (the blow twice, then the longest
//                            cue). ms_median, ms_max: over all rounds (a busy machine
//                            makes the odd one late).
//
// Off screen unless DISPLAY is set; `xvfb-run -a build/bench/ui_bench` measures on X11.

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <semaphore>
#include <sstream>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "story/scenes.h"
#include "story/story.h"
#include "ui/audio/cue_player.h"
#include "ui/window/game_window.h"
#include "tests/ui/wav_fixture.h"

namespace {

using dorvalin::ui_test::Frame;

long long monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct ProbeRun {
  long long startNanoseconds;
  std::string reported;  // what the probe wrote on standard output
  long peakRssKb;
};

// Starts a probe in the source folder (where the media are) and waits for it to report
// and end.
ProbeRun runProbe(const char* program, const std::vector<const char*>& arguments) {
  int out[2];
  if (pipe(out) != 0) std::abort();
  std::vector<const char*> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(nullptr);
  const long long start = monotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (chdir(DORVALIN_SOURCE_DIR) != 0) _exit(126);
    execv(program, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(out[1]);
  std::string reported;
  char buffer[64];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, got);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty()) {
    std::fprintf(stderr, "%s did not report\n", program);
    std::abort();
  }
  return {start, reported, usage.ru_maxrss};
}

struct StartSamples {
  std::vector<double> seconds;
  long peakRssKb = 0;
};

constexpr int kStartRounds = 30;

// The three probes are started in turn, round after round, so that a change in the load
// of a shared machine falls on all three alike.
const std::map<std::string, StartSamples>& startSamples() {
  static const std::map<std::string, StartSamples> samples = [] {
    struct Probe {
      const char* name;
      const char* program;
      std::vector<const char*> arguments;
    };
    const Probe probes[] = {{"game", GAME_PROBE, {}},
                            {"bare", BARE_PROBE, {}},
                            {"bare_text", BARE_PROBE, {"--text"}}};
    std::map<std::string, StartSamples> all;
    for (int round = 0; round < kStartRounds; ++round) {
      for (const Probe& probe : probes) {
        const ProbeRun run = runProbe(probe.program, probe.arguments);
        StartSamples& mine = all[probe.name];
        // The probe reports the moment of its first paint.
        mine.seconds.push_back(static_cast<double>(std::stoll(run.reported) - run.startNanoseconds) / 1e9);
        mine.peakRssKb = std::max(mine.peakRssKb, run.peakRssKb);
      }
    }
    return all;
  }();
  return samples;
}

void startToFirstPaint(benchmark::State& state, const char* probe) {
  const StartSamples& samples = startSamples().at(probe);
  std::size_t next = 0;
  for (auto _ : state) state.SetIterationTime(samples.seconds[next++ % samples.seconds.size()]);
  state.counters["peak_rss_kb"] = static_cast<double>(samples.peakRssKb);
}
BENCHMARK_CAPTURE(startToFirstPaint, game, "game")
    ->Name("Start/game")->UseManualTime()->Iterations(kStartRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstPaint, bare, "bare")
    ->Name("Start/bare")->UseManualTime()->Iterations(kStartRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstPaint, bare_text, "bare_text")
    ->Name("Start/bare_text")->UseManualTime()->Iterations(kStartRounds)
    ->Unit(benchmark::kMillisecond);

long ownPeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void press(benchmark::State& state, bool repaint) {
  setenv("SDL_AUDIODRIVER", "off", 1);  // no device: every cue is skipped at once
  dorvalin::GeneratorRandom random(7);
  dorvalin::GameWindow window(dorvalin::dorvalinStory(), random, {DORVALIN_SOURCE_DIR});
  window.newGame();
  window.show();
  QCoreApplication::processEvents();
  std::mt19937 choose(11);
  const long peakBefore = ownPeakRssKb();
  struct Mean {
    double seconds = 0;
    int count = 0;
    double microseconds() const { return count == 0 ? 0 : seconds / count * 1e6; }
  } inNight, nightEnd;
  for (auto _ : state) {
    const long long start = monotonicNanoseconds();
    window.onAnswer(static_cast<dorvalin::ChoiceButton>(choose() % dorvalin::kChoiceButtonCount));
    if (repaint) window.repaint();
    const double seconds = static_cast<double>(monotonicNanoseconds() - start) / 1e9;
    state.SetIterationTime(seconds);
    const bool over = dorvalin::nightIsOver(window.state().scene.value());
    Mean& mean = over ? nightEnd : inNight;
    mean.seconds += seconds;
    ++mean.count;
    if (over) window.newGame();
  }
  state.counters["peak_rss_growth_kb"] = static_cast<double>(ownPeakRssKb() - peakBefore);
  state.counters["in_night_us"] = inNight.microseconds();
  state.counters["night_end_us"] = nightEnd.microseconds();
}
BENCHMARK_CAPTURE(press, handler, false)->Name("Press")->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(press, repaint, true)->Name("PressAndRepaint")->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One ask for the odds, from where a seeded night stands after Left and Yes, with the
// night already solved in the background as the window does once it is shown: the
// solver's answer, its panel and the window's repaint.
void hint(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "off", 1);
  dorvalin::GeneratorRandom random(20261213);
  dorvalin::GameWindow window(dorvalin::dorvalinStory(), random, {DORVALIN_SOURCE_DIR});
  window.newGame();
  window.show();
  window.onAnswer(dorvalin::ChoiceButton::Left);
  window.onAnswer(dorvalin::ChoiceButton::Yes);
  const auto* panel = window.findChild<QWidget*>(QStringLiteral("oddsPanel"));
  window.onOdds();
  while (!panel->accessibleName().startsWith(QStringLiteral("Шанс"))) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  for (auto _ : state) {
    state.PauseTiming();
    window.onOdds();  // puts them away
    state.ResumeTiming();
    window.onOdds();
    window.repaint();
  }
}
BENCHMARK(hint)->Name("Hint")->Unit(benchmark::kMicrosecond);

// From the window shown to the odds on screen, asked for at once at the opening: a new
// window each round, as a player who asks first thing meets it.
void firstHint(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "off", 1);
  for (auto _ : state) {
    dorvalin::GeneratorRandom random(20261213);
    dorvalin::GameWindow window(dorvalin::dorvalinStory(), random, {DORVALIN_SOURCE_DIR});
    window.newGame();
    const auto* panel = window.findChild<QWidget*>(QStringLiteral("oddsPanel"));
    const auto started = std::chrono::steady_clock::now();
    window.show();
    window.onOdds();
    while (!panel->accessibleName().startsWith(QStringLiteral("Шанс"))) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    window.repaint();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
}
BENCHMARK(firstHint)->Name("FirstHint")->UseManualTime()->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A cue whose every sample has the given sign, so that where one cue ends and the next
// begins can be read off the played stream.
void writeCue(const std::filesystem::path& file, int variant, int sign) {
  const bool deviceFormat = variant == 0;
  const int rate = deviceFormat ? dorvalin::CuePlayer::kDeviceRate : 22050;
  const int channels = deviceFormat ? 2 : 1;
  const double seconds = variant == 0 ? 0.1 : variant == 1 ? 0.4 : 2.6;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds) * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(sign * (6000 + static_cast<int>(i % 50) * 40));
  }
  dorvalin::ui_test::writeWav(file, samples, channels, rate);
}

void cueGap(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  const dorvalin::ui_test::TempFolder folder;
  const auto first = folder.path() / "first.wav";
  const auto second = folder.path() / "second.wav";
  writeCue(first, variant, 1);
  writeCue(second, variant, -1);
  const auto played = folder.path() / "played.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  {
    // The two cues queued as the window queues two in a row, then, once they are over,
    // the next round's: the gap after a round is the one a turn's shown text makes.
    std::counting_semaphore<> over(0);
    dorvalin::CuePlayer player([&] { over.release(); });
    if (!player.deviceReady()) {
      state.SkipWithError("SDL's disk driver did not open");
      return;
    }
    for (auto _ : state) {
      player.play(first);
      player.play(second);
      over.acquire();
    }
  }
  // Each change of sign is one cue following another; the silent frames before it are
  // the gap between them.
  int lastSign = 0;
  std::size_t lastSound = 0;
  double total = 0;
  double longest = 0;
  int gaps = 0;
  const std::vector<Frame> frames = dorvalin::ui_test::readPlayed(played);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].silent()) continue;
    const int sign = frames[i].left > 0 ? 1 : -1;
    if (lastSign != 0 && sign != lastSign) {
      const double ms = 1000.0 * static_cast<double>(i - lastSound - 1) / dorvalin::CuePlayer::kDeviceRate;
      total += ms;
      longest = std::max(longest, ms);
      ++gaps;
    }
    lastSign = sign;
    lastSound = i;
  }
  state.counters["gaps"] = gaps;
  state.counters["gap_ms_mean"] = gaps > 0 ? total / gaps : 0;
  state.counters["gap_ms_max"] = longest;
}
BENCHMARK(cueGap)->Name("CueGap")->Arg(0)->Arg(1)->Arg(2)->Iterations(6)->Unit(benchmark::kMillisecond);

constexpr int kCueRounds = 10;

// Round after round of the probe: its first figure is the first cue, the rest later ones.
const std::map<std::string, std::vector<double>>& cueLatencySamples() {
  static const std::map<std::string, std::vector<double>> samples = [] {
    // Nothing the probe plays is kept.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    std::map<std::string, std::vector<double>> all;
    for (int round = 0; round < kCueRounds; ++round) {
      const ProbeRun run = runProbe(
          CUE_PROBE, {"wav\\Удар.wav", "wav\\Удар.wav", "wav\\Удар.wav", "wav\\Музыка2.wav"});
      std::istringstream figures(run.reported);
      double ms = 0;
      for (bool first = true; figures >> ms; first = false) all[first ? "first" : "later"].push_back(ms);
    }
    return all;
  }();
  return samples;
}

void cueLatency(benchmark::State& state, const char* which) {
  const std::vector<double>& ms = cueLatencySamples().at(which);
  std::size_t next = 0;
  for (auto _ : state) state.SetIterationTime(ms[next++ % ms.size()] / 1e3);
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  state.counters["ms_median"] = sorted[sorted.size() / 2];
  state.counters["ms_max"] = sorted.back();
}
BENCHMARK_CAPTURE(cueLatency, first, "first")
    ->Name("CueLatency/first")->UseManualTime()->Iterations(kCueRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cueLatency, later, "later")
    ->Name("CueLatency/later")->UseManualTime()->Iterations(kCueRounds * 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The window keeps its mute with the player's settings and its tally with the player's
  // state: measuring must not count its nights there. The start probes inherit the folder.
  const dorvalin::ui_test::TempFolder settings;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path().string()));
  qputenv("XDG_STATE_HOME", QByteArray::fromStdString(settings.path().string()));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
