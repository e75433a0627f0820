// What the browser tests and the benchmark may change, and nothing a player meets: a
// test sets globalThis.dorvalinTest before the page loads, and only then does the page
// fetch this module (test-hooks.js on the site), so a player's page never carries it.
//   randomQueue: true   the night draws its fractions from a queue; the page then adds
//                       queueFractions(...fractions) to the same object
//   muted: true         cues end at once, unheard
//   today: 'YYYY-MM-DD' the player's calendar shows this date, for the night of the day
import { RandomMode } from './random_modes.js';

const asked = globalThis.dorvalinTest;

// How the night draws: from the test's queue when it asked for one.
export function randomFor(engine, random) {
  if (!asked.randomQueue) return random;
  asked.queueFractions = (...fractions) => fractions.forEach(engine.queueFraction);
  return { mode: RandomMode.Queue, seed: 0 };
}

// Silences a cue player for the benchmark's press timing.
export function muteIfAsked(cues) {
  if (asked.muted) cues.play = async () => {};
  return cues;
}

// The date the test fixed, as address.js's localDate gives one; nothing when it fixed none.
export function today() {
  if (!asked.today) return null;
  const [year, month, day] = asked.today.split('-').map(Number);
  return { year, month, day };
}
