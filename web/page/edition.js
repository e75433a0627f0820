// The page's edition: Russian, the game's own language, or English, each text looked up
// whole in the catalogue the site is built with (en.json, from po/en.po). ?lang=ru|en
// chooses for this visit; else the player's last choice on the switch; else the browser's
// language: Russian for Russian, English for any other.
import { readStored, storedKeys, writeStored } from './page_storage.js';

const LANGUAGES = ['ru', 'en'];
let language = 'ru';
let catalogue = new Map();
// Entries with values inside (%d, %s), as patterns that find the values in a Russian text.
let formats = [];

export function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (LANGUAGES.includes(asked)) return asked;
  const kept = readStored(storedKeys.language);
  if (LANGUAGES.includes(kept)) return kept;
  return (navigator.language ?? '').toLowerCase().startsWith('ru') ? 'ru' : 'en';
}

export function spoken() {
  return language;
}

const escapedForPattern = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Loads the catalogue the first time English is asked for; a Russian player never fetches it.
async function loadEnglish() {
  if (catalogue.size > 0) return;
  const response = await fetch('en.json');
  if (!response.ok) throw new Error(`en.json: ${response.status}`);
  const entries = Object.entries(await response.json());
  catalogue = new Map(entries);
  formats = entries.filter(([russian]) => /%[ds]/.test(russian)).map(([russian, english]) => ({
    pattern: new RegExp(`^${escapedForPattern(russian).replace(/%[ds]/g, '([\\s\\S]*?)')}$`),
    english,
  }));
}

// Speaks `wanted` from now on; resolves when its catalogue is there.
export async function speak(wanted) {
  if (wanted === 'en') await loadEnglish();
  language = wanted;
  document.documentElement.lang = wanted;
}

// A format's %d and %s, in order, filled with `values`.
export function formatted(format, values) {
  let next = 0;
  return format.replace(/%([ds%])/g, (mark, kind) => (kind === '%' ? '%' : String(values[next++])));
}

// The text in the spoken edition: looked up whole, or, for a text built from a format,
// through that format with the values found in the Russian; as written when it is in
// neither.
export function translated(russian) {
  if (language === 'ru' || !russian) return russian;
  const whole = catalogue.get(russian);
  if (whole !== undefined) return whole;
  for (const { pattern, english } of formats) {
    const values = russian.match(pattern);
    if (values) return formatted(english, values.slice(1));
  }
  return russian;
}

// The page's own words, written in index.html: names, tooltips, captions, titles. What the
// game writes as it plays is not among them; its screen translates that (game_window.js).
const WORDED_ATTRIBUTES = ['title', 'aria-label', 'alt', 'content'];
const originals = new Map();

function collectOriginals(playedIds) {
  const elements = [document.querySelector('title'),
                    document.querySelector('meta[name="description"]'),
                    ...document.body.querySelectorAll('*')];
  for (const element of elements) {
    if (element === null) continue;
    const words = {};
    for (const name of WORDED_ATTRIBUTES) {
      if (element.hasAttribute(name)) words[name] = element.getAttribute(name);
    }
    const played = playedIds.some((id) => element.closest(`#${id}`));
    const texts = played ? [] : [...element.childNodes].filter(
      (n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
    originals.set(element, { words, texts: texts.map((node) => [node, node.textContent]) });
  }
}

// Writes the page's own words in the spoken edition. `playedIds`: the elements whose
// content the game writes, left to it; their names are the page's.
export function translatePage(playedIds) {
  if (originals.size === 0) collectOriginals(playedIds);
  for (const [element, { words, texts }] of originals) {
    for (const [name, russian] of Object.entries(words)) {
      element.setAttribute(name, translated(russian));
    }
    for (const [node, russian] of texts) node.textContent = translated(russian);
  }
}

// Keeps the player's choice for next time.
export function rememberLanguage(chosen) {
  writeStored(storedKeys.language, chosen);
}
