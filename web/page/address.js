// What the page's address asks for: ?night=LINK a shared night played again, ?daily the
// night of the day, ?seed=N a night again; without any, the clock seeds, as on the desktop.
// Anything else in ?seed= is refused rather than played as some other night; a link is
// read by the game (session/night_link.h), which alone knows its form.
import { RandomMode } from './engine.js';

export function askedByAddress() {
  const query = new URLSearchParams(location.search);
  if (query.has('night')) return { link: query.get('night') };
  if (query.has('daily')) return { daily: true };
  const seed = query.get('seed');
  if (seed === null) return { random: { mode: RandomMode.Clock, seed: 0 } };
  if (/^\d{1,10}$/.test(seed) && Number(seed) <= 0xffffffff) {
    return { random: { mode: RandomMode.FixedSeed, seed: Number(seed) } };
  }
  return { refused: seed };
}

// The date the player's own calendar shows now, as the game takes a day.
export function localDate(now = new Date()) {
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The night the address asks for, once the game is there to read a link and work out the
// day's seed: { random, presses } for a shared night, { random, day } for the night of the
// day, { random } for any other; { refused } with the reason for a link that holds none.
// today(): the date the player's calendar shows.
export function nightAsked(asked, engine, today) {
  if ('link' in asked) {
    const linked = engine.readNightLink(asked.link);
    if ('refused' in linked) return linked;
    return { random: { mode: RandomMode.FixedSeed, seed: linked.seed }, presses: linked.presses };
  }
  if (asked.daily) return nightOfTheDay(engine, today());
  return asked;
}

// The night of `day` ({ year, month, day }): everyone who plays it meets the same draws.
export function nightOfTheDay(engine, day) {
  return { random: { mode: RandomMode.FixedSeed, seed: engine.dailySeed(day) }, day };
}
