// The tally of nights in this browser's localStorage. A storage the browser refuses, or
// a value nobody can read, never stops the game: the night counts from nothing instead.
const key = 'dorvalin.tally';

export function readStoredTally() {
  try {
    return localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

export function writeStoredTally(stored) {
  try {
    localStorage.setItem(key, stored);
  } catch {
    // Private browsing or a full storage: this evening's count is simply not kept.
  }
}
