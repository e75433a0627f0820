// The game compiled to WebAssembly. A new game or a press runs to its end at once and
// answers with the operations it made, in order, for the page to play back.

// As web/engine/recording_screen.h writes them.
const SEPARATOR = '\x1e';
const FIELD_SEPARATOR = '\x1f';

// How a night draws its random fractions: from the clock, from a fixed seed, or from a
// queue that only tests fill.
export const RandomMode = { Clock: 0, FixedSeed: 1, Queue: 2 };

// A file of the game that did not arrive; the page names it to the player.
export class GameFileMissing extends Error {
  constructor(file, cause) {
    super(`${file} could not be loaded`, { cause });
    this.file = file;
  }
}

// { tag, text, detail }: detail is the condition a mood picture shows.
function operations(record) {
  if (record === '') return [];
  return record.split(SEPARATOR).map((op) => {
    const [text, detail = ''] = op.slice(1).split(FIELD_SEPARATOR);
    return { tag: op[0], text, detail };
  });
}

export async function loadEngine() {
  let createDorvalin;
  try {
    ({ default: createDorvalin } = await import('./dorvalin-web.mjs'));
  } catch (error) {
    throw new GameFileMissing('dorvalin-web.mjs', error);
  }
  let game;
  try {
    game = await createDorvalin();
  } catch (error) {
    throw new GameFileMissing('dorvalin-web.wasm', error);
  }
  const call = (pointer) => operations(game.UTF8ToString(pointer));
  return {
    newGame: (mode, seed = 0) => call(game._dorvalin_new_game(mode, seed)),
    // button is the game's number of the button, its control's data-button; the game
    // refuses any other, so a number the page got wrong is never a press of Да.
    press: (button) => call(game._dorvalin_press(Number.isInteger(button) ? button : -1)),
    queueFraction: (fraction) => game._dorvalin_queue_fraction(fraction),
  };
}
