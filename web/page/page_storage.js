// What the page keeps in this browser's localStorage: the tally of nights, the mute and
// the language.
// A storage the browser refuses never stops the game: nothing is kept, that is all.
export const storedKeys = {
  tally: 'dorvalin.tally', muted: 'dorvalin.muted', language: 'dorvalin.language',
};

export function readStored(key) {
  try {
    return localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

export function writeStored(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Private browsing or a full storage.
  }
}
