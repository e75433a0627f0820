// Puts the static site together: the page (its modules bundled into game.js by
// esbuild, the odds worker into odds-worker.js) with its answer buttons, the compiled
// game and odds, the window's built-in pictures, the media folders, the media name list,
// the English catalogue (en.json, from po/en.po) and the offline file list.
//   node web/build_site.mjs --source REPO --game DIR --site OUT --tables PROGRAM
//                           [--esbuild PROGRAM]
// --tables is the compiled web/engine/page_tables.cpp, which prints the game's numbering
// of the answer buttons and of the random modes, and the keys that ask for the odds.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { parseArgs } from 'node:util';
import { catalogueOf } from './catalogue_json.mjs';
import { mediaKey } from './page/media_key.js';

const { values: args } = parseArgs({
  options: {
    source: { type: 'string' }, game: { type: 'string' }, site: { type: 'string' },
    esbuild: { type: 'string' }, tables: { type: 'string' },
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
const index = readFileSync(join(page, 'index.html'), 'utf8');
if (!ANSWER_BUTTONS.test(index)) throw new Error('index.html has no place for the answer buttons');
writeFileSync(join(site, 'index.html'), index.replace(ANSWER_BUTTONS, () => markup.join('\n')));

writeFileSync(join(site, 'en.json'), JSON.stringify(catalogueOf(join(source, 'po/en.po'))));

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
  for (const [entry, out] of [['main.js', 'game.js'], ['odds_worker.js', 'odds-worker.js']]) {
    execFileSync(args.esbuild ?? 'esbuild', [
      entry, '--bundle', '--format=esm', '--charset=utf8', '--minify-whitespace',
      '--log-level=warning',
      '--external:./dorvalin-web.mjs', '--external:./dorvalin-odds-web.mjs',
      `--outfile=${join(site, out)}`,
    ], { cwd: modules, stdio: 'inherit' });
  }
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
  .filter((path) => !path.startsWith('wav/') && path !== 'sw.js')
  .sort();
const version = createHash('sha256');
for (const path of shell) version.update(path).update(readFileSync(join(site, path)));
writeFileSync(join(site, 'shell_files.js'),
  '// Written by web/build_site.mjs: what the service worker keeps for offline play.\n' +
  `self.shellVersion = '${version.digest('hex').slice(0, 16)}';\n` +
  `self.shellFiles = ${JSON.stringify(['./', ...shell.map(encodeURI)], null, 2)};\n`);
