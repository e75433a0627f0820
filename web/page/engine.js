// The game compiled to WebAssembly. A new game or a press runs to its end at once and
// answers with the operations it made, in order, for the page to play back.
import createDorvalin from './dorvalin-web.mjs';

// As web/engine/recording_screen.h writes them.
const SEPARATOR = '\x1e';
// The answer buttons in the order of the game's ChoiceButton (core/choice_button.h).
const BUTTONS = { da: 0, net: 1, levo: 2, pravo: 3, 'Прямо': 4 };

// How a night draws its random fractions: from the clock, from a fixed seed, or from a
// queue that only tests fill.
export const RandomMode = { Clock: 0, FixedSeed: 1, Queue: 2 };

function operations(record) {
  if (record === '') return [];
  return record.split(SEPARATOR).map((op) => ({ tag: op[0], text: op.slice(1) }));
}

export async function loadEngine() {
  const game = await createDorvalin();
  const call = (pointer) => operations(game.UTF8ToString(pointer));
  return {
    newGame: (mode, seed = 0) => call(game._dorvalin_new_game(mode, seed)),
    // button is the control's name: da, net, levo, pravo or Прямо.
    press: (button) => call(game._dorvalin_press(BUTTONS[button])),
    queueFraction: (fraction) => game._dorvalin_queue_fraction(fraction),
  };
}
