// The game compiled to WebAssembly. A new night or a press runs to its end at once and
// answers with the operations it made, in order, for the page to play back.
import { operations } from './turn_record.js';

// How a night draws its random fractions: from the clock, from a fixed seed, or from a
// queue that only tests fill. random_modes.js is written when the site is built.
export { RandomMode } from './random_modes.js';

// A file of the game that did not arrive; the page names it to the player.
export class GameFileMissing extends Error {
  constructor(file, cause) {
    super(`${file} could not be loaded`, { cause });
    this.file = file;
  }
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
  const text = (pointer) => game.UTF8ToString(pointer);
  const call = (pointer) => operations(text(pointer));
  return {
    // Opens the player's evening: how its nights draw, and the tally as it was stored
    // (an empty or unreadable one counts from nothing).
    open: (mode, seed, storedTally) =>
      game.ccall('dorvalin_open', null, ['number', 'number', 'string'], [mode, seed, storedTally]),
    // The first night or the next: clock-seeded, or the seed after the last one.
    newNight: () => call(game._dorvalin_new_night()),
    // button is the game's number of the button, its control's data-button; the game
    // refuses any other, so a number the page got wrong is never a press of Да.
    press: (button) => call(game._dorvalin_press(Number.isInteger(button) ? button : -1)),
    // What the last press meant, and where the night stands.
    facts: () => ({
      changedNothing: game._dorvalin_changed_nothing() !== 0,
      endedNight: game._dorvalin_ended_night() !== 0,
      nightIsOver: game._dorvalin_night_is_over() !== 0,
      reachedHome: game._dorvalin_reached_home() !== 0,
      endingLine: text(game._dorvalin_ending_line()),
      tallyLine: text(game._dorvalin_tally_line()),
      storedTally: text(game._dorvalin_stored_tally()),
    }),
    // The night so far as the game kept it, the state now last: what the odds worker
    // reads (odds.js).
    history: () => text(game._dorvalin_history()),
    nothingChangedLine: () => text(game._dorvalin_nothing_changed_line()),
    // Every text from now on in this edition: the catalogue as edition.js hands it over,
    // empty for Russian.
    chooseCatalogue: (catalogue) =>
      game.ccall('dorvalin_choose_catalogue', null, ['string'], [catalogue]),
    // The story box and the picture's condition as the last turn left them, told again in
    // the edition chosen now.
    retell: () => call(game._dorvalin_retell()),
    queueFraction: (fraction) => game._dorvalin_queue_fraction(fraction),
    // The night so far in the short form a link carries: SEED.PRESSES.CHECK.
    nightLink: () => text(game._dorvalin_night_link()),
    // The night a link holds, { seed, presses } (the buttons' numbers), or { refused }
    // with the reason in the edition chosen.
    readNightLink: (link) => linkedNight(text(
      game.ccall('dorvalin_read_night_link', 'number', ['string'], [link]))),
    // The night's text as the terminal saves it, the closing lines (finished, in the
    // edition spoken) after it; none while the night goes on.
    transcript: (closing) =>
      text(game.ccall('dorvalin_transcript', 'number', ['string'], [closing.join('\n')])),
    // Its file's name, for the date the player's calendar shows.
    transcriptFileName: ({ year, month, day }) =>
      text(game._dorvalin_transcript_file_name(year, month, day)),
    // The seed of the night of a day, { year, month, day } as the player's calendar has it.
    dailySeed: ({ year, month, day }) => game._dorvalin_daily_seed(year, month, day) >>> 0,
  };
}

// The game's answer to a link, read (web/engine/web_exports.cpp).
function linkedNight(lines) {
  const night = { seed: 0, presses: [] };
  for (const line of lines.split('\n')) {
    const space = line.indexOf(' ');
    const [word, rest] = [line.slice(0, space), line.slice(space + 1)];
    if (word === 'refused') return { refused: rest };
    if (word === 'seed') night.seed = Number(rest);
    if (word === 'press') night.presses.push(Number(rest));
  }
  return night;
}
