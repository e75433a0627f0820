// What the browser tests and the benchmark may change, and nothing a player meets: a
// test sets globalThis.dorvalinTest before the page loads.
//   randomQueue: true   the night draws its fractions from a queue; the page then adds
//                       queueFractions(...fractions) to the same object
//   muted: true         cues end at once, unheard
export const testHooks = globalThis.dorvalinTest ?? null;

// Silences a cue player for the benchmark's press timing.
export function muteIfAsked(cues) {
  if (testHooks?.muted) cues.play = async () => {};
  return cues;
}
