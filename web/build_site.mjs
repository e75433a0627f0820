// Puts the static site together: the page (its modules bundled into game.js by
// esbuild, the odds worker into odds-worker.js) with its answer buttons and the screen a
// night opens with, in Russian and in English, the compiled game and odds, the window's
// built-in pictures, the media folders, the media name list, the English catalogue
// (en.json, from po/en.po), the words' hyphenation (hyphens.json) and the offline file list.
//   node web/build_site.mjs --source REPO --game DIR --site OUT --tables PROGRAM
//                           --opening PROGRAM [--esbuild PROGRAM] [--python PROGRAM]
// --tables is the compiled web/engine/page_tables.cpp, which prints the game's numbering
// of the answer buttons and of the random modes, and the keys that ask for the odds;
// --opening is the compiled web/engine/opening_screen.cpp, which prints the game's record
// of a new night; --python runs web/hyphenation_table.py and must be the Python that has
// pyphen.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { parseArgs } from 'node:util';
import { catalogueOf } from './catalogue_json.mjs';
import { mediaKey } from './page/media_key.js';
import { otherEdition } from './page/other_edition.js';
import { operations } from './page/turn_record.js';

const { values: args } = parseArgs({
  options: {
    source: { type: 'string' }, game: { type: 'string' }, site: { type: 'string' },
    esbuild: { type: 'string' }, tables: { type: 'string' }, opening: { type: 'string' },
    python: { type: 'string' }, table: { type: 'string' },
  },
});
const { source, game, site } = args;

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
const page = join(source, 'web/page');
// Modules are bundled below; the service worker is a plain script of its own.
const isModule = (name) => name.endsWith('.js') && name !== 'sw.js';
for (const name of readdirSync(page).filter((n) => !isModule(n))) {
  cpSync(join(page, name), join(site, name));
}
const gameFiles = ['dorvalin-web', 'dorvalin-odds-web'].flatMap((name) => [`${name}.mjs`, `${name}.wasm`]);
for (const file of gameFiles) {
  cpSync(join(game, file), join(site, file));
}
// The night solved while the site was built, which the odds worker fetches.
cpSync(args.table, join(site, 'night-odds.bin'));

// The window's own pictures, taken from the window's sources.
const pictures = join(source, 'ui/window/pictures');
mkdirSync(join(site, 'pictures'));
for (const name of readdirSync(pictures).filter((n) => n.endsWith('.png'))) {
  cpSync(join(pictures, name), join(site, 'pictures', name));
}
cpSync(join(pictures, 'src/icon.svg'), join(site, 'pictures/icon.svg'));

// The answer buttons from the game's table, in tab order, each with its number in the
// game as data-button and its picture at the picture's own size.
const ANSWER_BUTTONS = /^ *<!-- The five answer buttons.*-->$/m;
const attribute = (text) => text.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
const escaped = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
const unescaped = (html) => html.replace(/&(amp|quot|lt|gt);/g,
  (_, name) => ({ amp: '&', quot: '"', lt: '<', gt: '>' }[name]));
function pictureSize(name) {
  const png = readFileSync(join(pictures, `${name}.png`));
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}
const tables = JSON.parse(execFileSync(process.execPath, [args.tables], { encoding: 'utf8' }));
const markup = tables.answerButtons.map(({ button, control, tooltip, picture }) => {
  const { width, height } = pictureSize(picture);
  return `  <button id="${attribute(control)}" type="button" title="${attribute(tooltip)}" ` +
    `aria-label="${attribute(tooltip)}" data-button="${button}"><img ` +
    `src="pictures/${picture}.png" srcset="pictures/${picture}@2x.png 2x" width="${width}" ` +
    `height="${height}" alt=""></button>`;
});
let index = readFileSync(join(page, 'index.html'), 'utf8');
if (!ANSWER_BUTTONS.test(index)) throw new Error('index.html has no place for the answer buttons');
index = index.replace(ANSWER_BUTTONS, () => markup.join('\n'));

const catalogue = catalogueOf(join(source, 'po/en.po'));
writeFileSync(join(site, 'en.json'), JSON.stringify(catalogue));
// Where every word the game says, in either edition, may be broken (hyphenation.js).
writeFileSync(join(site, 'hyphens.json'), execFileSync(args.python ?? 'python3',
  [join(source, 'web/hyphenation_table.py')], {
    input: JSON.stringify({ ru: Object.keys(catalogue), en: Object.values(catalogue) }),
    encoding: 'utf8', stdio: ['pipe', 'pipe', 'inherit'],
  }));

// Puts `text` where index.html says `<!-- NAME -->`, which it must.
function written(html, name, text) {
  const mark = `<!-- ${name} -->`;
  if (!html.includes(mark)) throw new Error(`index.html has no place for ${name}`);
  return html.replace(mark, () => text);
}

const mediaFiles = {};
for (const folder of ['bmp', 'wav']) {
  cpSync(join(source, folder), join(site, folder), { recursive: true });
  for (const name of readdirSync(join(source, folder)).sort()) {
    const file = `${folder}/${name}`;
    if (mediaKey(file) in mediaFiles) {
      throw new Error(`${file} and ${mediaFiles[mediaKey(file)]} differ only in case`);
    }
    mediaFiles[mediaKey(file)] = file;
  }
}

// The screen a night opens with, as the game writes it, in the page, so that it is
// painted before any script runs: the story, the numbers, the mood picture at its size
// and the condition a reader hears of it. Whatever else a night opens with (a sound)
// would be lost there, so the build stops.
const opening = {};
for (const { word, text, condition } of operations(execFileSync(process.execPath,
  [args.opening], { encoding: 'utf8' }))) {
  if (!['narrate', 'life', 'money', 'picture'].includes(word)) {
    throw new Error(`the night opens with "${word}", which the page cannot write in`);
  }
  opening[word] = text;
  if (word === 'picture') opening.condition = condition;
}
const openingPicture = mediaFiles[mediaKey(opening.picture)];
if (openingPicture === undefined) throw new Error(`no file for ${opening.picture}`);
const bmp = readFileSync(join(site, openingPicture));
const [pictureWidth, pictureHeight] = [bmp.readInt32LE(18), Math.abs(bmp.readInt32LE(22))];
index = written(index, 'opening life', escaped(opening.life));
index = written(index, 'opening money', escaped(opening.money));
index = written(index, 'opening narration', escaped(opening.narrate));
index = written(index, 'opening condition', escaped(opening.condition));
index = index.replace('<img id="pic"', () => `<img id="pic" src="${encodeURI(openingPicture)}" ` +
  `width="${pictureWidth}" height="${pictureHeight}" style="--picture-width: ${pictureWidth}; ` +
  `--picture-height: ${pictureHeight}"`);
const languageSwitch = (html, language) => {
  const { lang, name } = otherEdition(language);
  return written(html, 'the other edition', name).replace('<button id="language"',
    `<button id="language" lang="${lang}"`);
};

// The first screen again in English, every text and worded attribute looked up whole in
// the catalogue, as the page's own translation looks them up; the build stops on a
// Russian one the catalogue has no English for.
const FIRST_SCREEN = /<!-- The first screen:[\s\S]*?-->\n([\s\S]*?)<!-- End of the first screen\. -->/;
function inEnglish(html) {
  const english = (russian) => {
    if (!/[а-яё]/i.test(russian)) return russian;
    const found = catalogue[russian];
    if (found === undefined) throw new Error(`po/en.po has no English for "${russian}"`);
    return found;
  };
  // The comments are left as they are, places to write in among them.
  return html.split(/(<!--[\s\S]*?-->)/).map((part) => (part.startsWith('<!--') ? part : part
    .replace(/ (title|aria-label|alt)="([^"]*)"/g,
      (_, name, value) => ` ${name}="${attribute(english(unescaped(value)))}"`)
    .replace(/>(\s*)([^<]*?)(\s*)</g, (whole, before, text, after) =>
      (text === '' ? whole : `>${before}${escaped(english(unescaped(text)))}${after}<`)))).join('');
}
const firstScreen = index.match(FIRST_SCREEN)?.[1];
if (firstScreen === undefined) throw new Error('index.html does not mark its first screen');
const englishFirstScreen = languageSwitch(inEnglish(firstScreen), 'en')
  .replace(/ *<!--[\s\S]*?-->\n?/g, '').trim();
index = languageSwitch(index, 'ru');
// One script for the page: fetched as thirteen modules, six at a time from a plain
// HTTP/1.1 server, the first screen took twice as long as a static page's. The modules
// stay small files with one job in web/page/; only the site gets them bundled. The game's
// own module stays a file of its own, asked for in the page's head.
const modules = mkdtempSync(join(tmpdir(), 'dorvalin-page-'));
try {
  for (const name of readdirSync(page).filter(isModule)) {
    cpSync(join(page, name), join(modules, name));
  }
  const generated = (file, what, name, value) => writeFileSync(join(modules, file),
    `// ${what} (web/build_site.mjs).\nexport const ${name} = ${JSON.stringify(value, null, 2)};\n`);
  generated('media_names.js', 'Every media file of the site, by its name in lower case',
            'mediaFiles', mediaFiles);
  generated('random_modes.js', 'How a night draws its fractions, as the game numbers them',
            'RandomMode', tables.randomModes);
  generated('edition_keys.js', 'Each edition\'s letter keys, lower case, as the game binds them',
            'editionKeys', tables.editionKeys);
  // The worker is a bundle of its own, fetched after the first screen. Only white space
  // is taken out: a third of the bytes the first screen waits for, while every name in
  // a console message stays the source's.
  // The tests' hooks are a bundle apart, which the page fetches only when a test asks.
  for (const [entry, out] of [['main.js', 'game.js'], ['odds_worker.js', 'odds-worker.js'],
    ['test_hooks.js', 'test-hooks.js']]) {
    execFileSync(args.esbuild ?? 'esbuild', [
      entry, '--bundle', '--format=esm', '--charset=utf8', '--minify-whitespace',
      '--log-level=warning',
      '--external:./dorvalin-web.mjs', '--external:./dorvalin-odds-web.mjs',
      '--external:./test-hooks.js',
      `--outfile=${join(site, out)}`,
    ], { cwd: modules, stdio: 'inherit' });
  }
  // What must run before the first paint is written into the page, so that nothing is
  // fetched for it: the English first screen's swap, the held presses and the loading of
  // game.js once the screen is painted.
  const inline = execFileSync(args.esbuild ?? 'esbuild', [
    'first_screen.js', '--bundle', '--format=iife', '--charset=utf8', '--minify',
    '--log-level=warning', '--external:./game.js',
  ], { cwd: modules, encoding: 'utf8' });
  if (/<\/script/i.test(inline)) throw new Error('first_screen.js would end its own script');
  const END_OF_BODY = '</body>';
  index = index.replace(END_OF_BODY, () =>
    `<template id="englishFirstScreen">${englishFirstScreen}</template>\n` +
    `<script>${inline.trim()}</script>\n${END_OF_BODY}`);
  writeFileSync(join(site, 'index.html'), index);
} finally {
  rmSync(modules, { recursive: true, force: true });
}

// Everything but the cues is kept for offline play when the service worker installs.
function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}
const shell = filesUnder(site)
  .map((path) => relative(site, path))
  .filter((path) => !path.startsWith('wav/') && path !== 'sw.js' && path !== 'test-hooks.js')
  .sort();
const version = createHash('sha256');
for (const path of shell) version.update(path).update(readFileSync(join(site, path)));
writeFileSync(join(site, 'shell_files.js'),
  '// Written by web/build_site.mjs: what the service worker keeps for offline play.\n' +
  `self.shellVersion = '${version.digest('hex').slice(0, 16)}';\n` +
  `self.shellFiles = ${JSON.stringify(['./', ...shell.map(encodeURI)], null, 2)};\n`);
