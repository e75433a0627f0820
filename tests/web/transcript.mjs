// A replay script of tests/transcripts read as what the page must show: the presses to
// make, the fractions to queue, and after each press the story, numbers, picture and
// cues of the game itself, as the replay runner of this very build prints them (CTest
// holds that runner to the expected transcripts).
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { mediaKey } from '../../web/page/media_key.js';
import { repo, site } from './harness.mjs';

const CONTROLS = { yes: 'da', no: 'net', left: 'levo', right: 'pravo', straight: 'Прямо' };

export function readNight(name) {
  const script = resolve(repo, 'tests/transcripts', `${name}.script`);
  const fractions = [];
  const presses = [];
  for (const line of readFileSync(script, 'utf8').split('\n')) {
    const [command, ...words] = line.trim().split(/\s+/);
    if (command === 'rnd') fractions.push(...words.map(Number));
    else if (command === 'press') presses.push(CONTROLS[words[0]]);
    else if (command && !command.startsWith('#')) {
      throw new Error(`${name}: the page cannot replay '${line}'`);
    }
  }
  return { fractions, presses, ...screensOfScript(script) };
}

// What the replay runner shows for a script (any script, seed lines and all), in `language`:
// one screen after the new game, then one after each press; each ends at its state line.
// With `terminal`, the native terminal game's own replay (DORVALIN_TEXT) instead.
export function screensOfScript(script, { language = 'ru', terminal = false } = {}) {
  const runner = terminal ? [process.env.DORVALIN_TEXT ?? resolve(repo, 'build/text/dorvalin-text')]
    : [process.execPath, resolve(site, '../text/dorvalin-text.js')];
  const screens = [];
  let shown = { text: '', life: '', money: '', picture: '' };
  let cues = [];
  const transcript = execFileSync(runner[0], [...runner.slice(1), '--lang', language,
    '--script', script], { encoding: 'utf8' });
  for (const line of transcript.split('\n')) {
    const space = line.indexOf(' ');
    const [tag, rest] = [line.slice(0, space), line.slice(space + 1)];
    if (tag === 'narrate') shown = { ...shown, text: rest.replaceAll('\\n', '\n') };
    else if (tag === 'life') shown = { ...shown, life: rest };
    else if (tag === 'money') shown = { ...shown, money: rest };
    else if (tag === 'picture') shown = { ...shown, picture: rest.replaceAll('\\', '/') };
    else if (tag === 'cue') cues.push(rest.replaceAll('\\', '/'));
    else if (tag === 'state') {
      screens.push({ shown, cues });
      cues = [];
    }
  }
  return { opening: screens[0], turns: screens.slice(1) };
}

// The site's own file for a media name as the story spells it ("wav/удар.wav" finds
// wav/Удар.wav), matched by the page's rule.
export function siteFile(path) {
  const folder = dirname(path);
  const file = readdirSync(resolve(site, folder))
    .find((name) => mediaKey(`${folder}/${name}`) === mediaKey(path));
  if (file === undefined) throw new Error(`the site has no file for ${path}`);
  return `${folder}/${file}`;
}
