#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, then sums them up: presses per
# second of the bare engine, one press in the window with sound muted, the game's start
# to first paint and peak memory against a bare Qt window that shows one line of text
# (and, for context, one that shows none), the silence between cues and the time from a
# click to a cue's first sample handed to the audio device; the window shown to the odds
# on screen and a key to a hint; the odds of the whole night and one hint.
# Then the browser front end in headless Chromium: its first complete screen against a
# static page, the bytes sent before it, and a press with sound muted.
#
#   tools/bench.sh [build folder]      (default: build-bench)
#
# Off screen unless DISPLAY is set. The machine is printed with the figures: they mean
# little without it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}

tools/setup-debian.sh

# The bench preset, in the folder asked for.
cmake --preset bench -B "$build" >/dev/null
# Two jobs by default: the build machine is usually shared.
cmake --build "$build" -j"${JOBS:-2}" --target engine_bench solver_bench ui_bench

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$build/bench/engine_bench" --benchmark_out="$results/engine.json" --benchmark_out_format=json
"$build/bench/solver_bench" --benchmark_out="$results/solver.json" --benchmark_out_format=json
# SDL's disk driver warns on every device it opens, and Qt on every start of a probe
# when run as root with no runtime folder; nothing else is dropped.
# The window's benchmarks start the game: in a home of their own, never the player's.
tools/own-home.sh "$build/bench/ui_bench" --benchmark_out="$results/ui.json" --benchmark_out_format=json \
  2> >(grep -v -e "SDL disk i/o audio driver" -e "Writing to file" \
               -e "XDG_RUNTIME_DIR not set" >&2)

python3 - "$results/engine.json" "$results/ui.json" "$results/solver.json" <<'SUMMARY'
import json
import sys

def runs(path):
    # Keyed by the name as the benchmark declares it, without "/iterations:30/manual_time".
    with open(path) as f:
        return {b["name"].split("/iterations:")[0].removesuffix("/manual_time"): b
                for b in json.load(f)["benchmarks"]}

ui, solver = runs(sys.argv[2]), runs(sys.argv[3])

def seconds(run, clock="real_time"):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run[clock] * scale

def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown"

with open(sys.argv[1]) as f:
    press_runs = sorted(b["items_per_second"] for b in json.load(f)["benchmarks"]
                        if b["run_type"] == "iteration")
presses = press_runs[-1]
press = seconds(ui["Press"])
repaint = seconds(ui["PressAndRepaint"])
game, bare, bare_text = ui["Start/game"], ui["Start/bare"], ui["Start/bare_text"]

with open("/proc/cpuinfo") as f:
    cores = sum(1 for line in f if line.startswith("processor"))
print()
print(f"Machine: {cores} cores, {cpu_model()}")
print(f"Engine presses per second:           {presses:,.0f} ({1e9 / presses:.1f} ns a press; "
      f"target 20,000,000)")
print(f"  the fastest of {len(press_runs)} runs of a second; the median "
      f"{press_runs[len(press_runs) // 2]:,.0f}, the slowest {press_runs[0]:,.0f}")
print(f"Press in the window, sound muted:    {press * 1e6:.0f} us "
      f"({press * presses:.0f} x the bare engine's press); with repaint {repaint * 1e6:.0f} us")
print(f"  within a night {ui['Press']['in_night_us']:.0f} us, "
      f"the press that ends one (and stores the tally) {ui['Press']['night_end_us']:.0f} us")
# The headline is the bare window with a line of text: any window that shows text pays
# for setting up fonts, which the textless one skips.
print(f"Start to first painted window:       game {seconds(game) * 1e3:.1f} ms, "
      f"bare Qt window with text {seconds(bare_text) * 1e3:.1f} ms, "
      f"ratio {seconds(game) / seconds(bare_text):.2f} (target 1.10); "
      f"textless {seconds(bare) * 1e3:.1f} ms, ratio {seconds(game) / seconds(bare):.2f}")
print(f"Peak memory at first paint:          game {game['peak_rss_kb'] / 1024:.1f} MiB, "
      f"bare Qt window with text {bare_text['peak_rss_kb'] / 1024:.1f} MiB, "
      f"ratio {game['peak_rss_kb'] / bare_text['peak_rss_kb']:.2f} (target 1.10); "
      f"textless {bare['peak_rss_kb'] / 1024:.1f} MiB, "
      f"ratio {game['peak_rss_kb'] / bare['peak_rss_kb']:.2f}")
for name in sorted(n for n in ui if n.startswith("CueGap")):
    gap = ui[name]
    label = f"Silence between cues, {name}:"
    print(f"{label:<37}mean {gap['gap_ms_mean']:.1f} ms, "
          f"longest {gap['gap_ms_max']:.1f} ms")
first, later = ui["CueLatency/first"], ui["CueLatency/later"]
print(f"Click to a cue's first sample:       first cue of a run median {first['ms_median']:.1f} ms, "
      f"longest {first['ms_max']:.1f} ms (target 20); later cues median {later['ms_median']:.1f} ms, "
      f"longest {later['ms_max']:.1f} ms (target 5); the device's own buffer comes on top")
print(f"The window shown to the odds shown:  {seconds(ui['FirstHint']) * 1e3:.2f} ms "
      f"(target 50), asked for at once at the opening")
print(f"The key to the hint on screen:       {seconds(ui['Hint']) * 1e3:.2f} ms on the clock, "
      f"{seconds(ui['Hint'], 'cpu_time') * 1e3:.2f} ms of processor time (target 5), "
      f"at the crowd after Left, Yes")
night, cold, warm = solver["wholeNight"], solver["hintFromScratch"], solver["hintAfterTheWholeNight"]
# Processor time is the target's measure: on a shared machine the wall clock also counts
# the other builds' turns.
print(f"Odds of the whole night:             {night['states']:,.0f} states solved in "
      f"{seconds(night, 'cpu_time') * 1e3:.0f} ms of processor time on one core (target 400), "
      f"{seconds(night) * 1e3:.0f} ms on the clock")
print(f"Odds, one hint in the night:         {seconds(warm, 'cpu_time') * 1e6:.1f} us once the "
      f"night is solved; {seconds(cold, 'cpu_time') * 1e3:.0f} ms from nothing (target 50)")
SUMMARY

# The browser front end, built as tools/web.sh builds it for players.
tools/web.sh --build
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
node bench/web_bench.mjs
