// The page's edition: Russian, the game's own language, or English from the catalogue the
// site is built with (en.json, from po/en.po). The game's own texts are translated by the
// game, which is handed the catalogue (catalogueForTheGame); here only the page's own
// words are looked up, each whole. ?lang=ru|en chooses for this visit; else the player's
// last choice on the switch; else the browser's language: Russian for Russian, English
// for any other.
import { readStored, storedKeys, writeStored } from './page_storage.js';

const LANGUAGES = ['ru', 'en'];
let language = 'ru';
let catalogue = new Map();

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

// Loads the catalogue the first time English is asked for; a Russian player never fetches it.
async function loadEnglish() {
  if (catalogue.size > 0) return;
  const response = await fetch('en.json');
  if (!response.ok) throw new Error(`en.json: ${response.status}`);
  catalogue = new Map(Object.entries(await response.json()));
}

// The catalogue of the spoken edition as the game's module takes it
// (web/engine/handed_catalogue.h): empty for Russian.
export function catalogueForTheGame() {
  if (language === 'ru') return '';
  return [...catalogue].map(([russian, english]) => `${russian}\x1f${english}\x1e`).join('');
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

// One of the page's own words in the spoken edition, looked up whole; as written when the
// catalogue does not have it.
export function translated(russian) {
  if (language === 'ru' || !russian) return russian;
  return catalogue.get(russian) ?? russian;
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
