// A night shared from the page (?night=…) opens elsewhere at the very point it was shared,
// a press at a time, each step what the native terminal's replay of the same seed and
// presses shows; a link that holds no night says why and starts none; the night of the
// day is the terminal's --daily night, and not the day before's.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { openGame, pressInTurn, repo, screen, useBrowser, waitForIdle } from './harness.mjs';
import { screensOfScript } from './transcript.mjs';

const browser = useBrowser();

const SCRIPT_WORDS = { da: 'yes', net: 'no', levo: 'left', pravo: 'right', Прямо: 'straight' };

// The link the page gives for the night it shows, by its button.
async function sharedLink(page) {
  await page.click('#share');
  await page.waitForSelector('#shared', { state: 'visible' });
  return page.inputValue('#sharedLink');
}

// The seed a link holds: its first part, in base 36.
const seedOf = (link) => parseInt(new URL(link).searchParams.get('night').split('.')[0], 36);

// What the terminal shows for `seed` and the presses (the page's controls), in `language`.
function terminalScreens(seed, presses, language) {
  const folder = mkdtempSync(join(tmpdir(), 'dorvalin-shared-'));
  try {
    const script = join(folder, 'night.script');
    writeFileSync(script, [`seed ${seed}`, ...presses.map((p) => `press ${SCRIPT_WORDS[p]}`), '']
      .join('\n'));
    // The script's own opening comes first; its seed line opens the night again.
    const { turns } = screensOfScript(script, { language, terminal: true });
    return { opening: turns[0], turns: turns.slice(1) };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

const replayAt = (page) => page.textContent('#replayAt');

// Seeded, clock-seeded, with presses that change nothing (Yes at the opening and on the
// lot), in English, and a night shared once it was over (the rockers' den on seed 1).
const NIGHTS = [
  { name: 'seeded', query: '?seed=7', presses: ['levo', 'net', 'net'] },
  { name: 'clock-seeded', query: '', presses: ['levo', 'net'] },
  { name: 'presses that change nothing', query: '?seed=3', presses: ['da', 'levo', 'da', 'da', 'net'] },
  { name: 'English', query: '?seed=11&lang=en', presses: ['pravo', 'da'], language: 'en' },
  { name: 'shared when over', query: '?seed=1', presses: ['levo', 'net', 'da', 'levo'] },
];

for (const night of NIGHTS) {
  test(`a shared night opens at the point it was shared: ${night.name}`, async () => {
    const language = night.language ?? 'ru';
    const { page: sharing } = await openGame(browser, { query: night.query, muted: true });
    await pressInTurn(sharing, night.presses);
    const link = await sharedLink(sharing);
    const terminal = terminalScreens(seedOf(link), night.presses, language);
    assert.deepEqual(await screen(sharing), terminal.turns.at(-1).shown, 'the night shared');

    // Elsewhere: a fresh browser, the link in the edition its reader chose.
    const opened = new URL(link);
    if (language === 'en') opened.searchParams.set('lang', 'en');
    const { page, consoleErrors } = await openGame(browser,
      { query: opened.search, muted: true });
    assert.deepEqual(await screen(page), terminal.opening.shown, 'the opening');
    for (let step = 0; step < night.presses.length; step += 1) {
      assert.match(await replayAt(page), new RegExp(`${step} (из|of) ${night.presses.length}`));
      // The player's own answer waits while the shared night is shown.
      await page.click('#da', { force: true });
      await waitForIdle(page);
      assert.deepEqual(await screen(page), step === 0 ? terminal.opening.shown
        : terminal.turns[step - 1].shown, `before step ${step + 1}`);
      await page.click('#replayNext');
      await waitForIdle(page);
      assert.deepEqual(await screen(page), terminal.turns[step].shown, `step ${step + 1}`);
    }
    assert.equal(await page.isVisible('#replayNext'), false, 'no step is left');
    assert.equal(await page.isVisible('#replayNew'), true, 'a new night is offered');
    assert.equal(await sharedLink(page), link, 'the night shared again is the same night');
    // Someone else's night is not counted in this player's tally.
    assert.equal(await page.evaluate(() => localStorage.getItem('dorvalin.tally')),
      'nights 0\nhome 0\n');
    assert.deepEqual(consoleErrors, []);
  });
}

test('the odds can be asked at every step of a shared night', async () => {
  const { page: sharing } = await openGame(browser, { query: '?seed=7', muted: true });
  await pressInTurn(sharing, ['levo', 'net']);
  const link = await sharedLink(sharing);
  const { page } = await openGame(browser, { query: new URL(link).search, muted: true, odds: true });
  for (const step of [0, 1]) {
    await page.click('#odds');
    await page.waitForFunction(() => /%/.test(document.getElementById('oddsHint').textContent),
      null, { timeout: 120_000 });
    await page.click('#replayNext');
    await waitForIdle(page);
    assert.equal(await page.isVisible('#oddsHint'), false, `the odds of step ${step} are gone`);
  }
});

test('after a shared night the player answers, and a new night is the clock\'s', async () => {
  const { page: sharing } = await openGame(browser, { query: '?seed=7', muted: true });
  await pressInTurn(sharing, ['levo']);
  const link = await sharedLink(sharing);
  const { page } = await openGame(browser, { query: new URL(link).search, muted: true });
  await page.click('#replayNext');
  await waitForIdle(page);
  await pressInTurn(page, ['net']);
  const terminal = terminalScreens(7, ['levo', 'net'], 'ru');
  assert.deepEqual(await screen(page), terminal.turns[1].shown, 'the player\'s own press');
  await page.click('#replayNew');
  await waitForIdle(page);
  assert.equal(await page.isVisible('#replay'), false);
  assert.notEqual(seedOf(await sharedLink(page)), 8, 'not the seed after the shared one');
});

test('a shared night left by the door shows no more of itself', async () => {
  const { page: sharing } = await openGame(browser, { query: '?seed=7', muted: true });
  await pressInTurn(sharing, ['levo', 'net']);
  const link = await sharedLink(sharing);
  const { page } = await openGame(browser, { query: new URL(link).search, muted: true });
  await page.click('#replayNext');
  await waitForIdle(page);
  const left = await screen(page);
  await page.keyboard.press('Escape');
  await page.click('#replayNext');
  await waitForIdle(page);
  assert.deepEqual(await screen(page), left);
  assert.equal(await page.isVisible('#replay'), false);
});

test('the link is copied where the browser allows it, and shown selected where not', async () => {
  const { context, page } = await openGame(browser, { query: '?seed=5', muted: true });
  // A browser that keeps its clipboard from the page.
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
  });
  const link = await sharedLink(page);
  assert.equal(await page.textContent('#sharedSaid'), 'Ссылку на ночь скопируйте отсюда:');
  assert.deepEqual(await page.evaluate(() => {
    const field = document.getElementById('sharedLink');
    return [document.activeElement === field, field.selectionStart, field.selectionEnd];
  }), [true, 0, link.length]);

  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.evaluate(() => { delete navigator.clipboard.writeText; });
  assert.equal(await sharedLink(page), link);
  assert.equal(await page.textContent('#sharedSaid'), 'Ссылка на ночь скопирована:');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  // A press leaves the place the link holds: the link shown goes.
  await pressInTurn(page, ['levo']);
  assert.equal(await page.isVisible('#shared'), false);
});

// Each cut at a place of its own: the check, the seed, the presses, the seed's range.
const BAD_LINKS = [
  { link: '7.lnn.4', fault: 'оборвана или искажена' },
  { link: '7.lnn', fault: 'оборвана или искажена' },
  { link: '.lnn.4k', fault: 'нет числа' },
  { link: '', fault: 'нет числа' },
  { link: '7.lqn.4k', fault: 'ход «q»' },
  { link: '1z141z4.l.00', fault: 'больше 4294967295' },
  { link: '1z141z4.l.00', fault: 'past 4294967295', lang: 'en' },
];

test('a link that holds no night says why, in the player\'s edition, and starts none', async () => {
  for (const { link, fault, lang } of BAD_LINKS) {
    const query = `?night=${encodeURIComponent(link)}${lang ? `&lang=${lang}` : ''}`;
    const { page, context } = await openGame(browser, { query });
    assert.equal(await page.isVisible('#fatal'), true, link);
    const message = await page.textContent('#fatalMessage');
    assert.ok(message.includes(fault), `${link}: ${message}`);
    assert.deepEqual(await page.evaluate(() => ({
      inert: document.getElementById('stage').inert,
      tally: localStorage.getItem('dorvalin.tally'),
    })), { inert: true, tally: null }, link);
    await context.close();
  }
});

// The terminal's night of the day, as its replay record names it: the seed of today.
function terminalDailySeed() {
  const folder = mkdtempSync(join(tmpdir(), 'dorvalin-daily-'));
  try {
    const record = join(folder, 'daily.script');
    const program = process.env.DORVALIN_TEXT ?? resolve(repo, 'build/text/dorvalin-text');
    execFileSync(program, ['--daily', '--record', record],
      { input: '', env: { ...process.env, HOME: folder, XDG_STATE_HOME: folder } });
    return Number(readFileSync(record, 'utf8').match(/^seed (\d+)$/m)[1]);
  } finally {
    rmSync(folder, { recursive: true });
  }
}

const isoDay = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate()]
  .map((n) => String(n).padStart(2, '0')).join('-');

test('the night of the day is the terminal\'s, by ?daily and by the button, and not yesterday\'s', async () => {
  const before = isoDay(new Date());
  const seed = terminalDailySeed();
  const { page } = await openGame(browser, { query: '?daily', muted: true });
  const byAddress = seedOf(await sharedLink(page));
  if (isoDay(new Date()) !== before) return;  // midnight passed in between
  assert.equal(byAddress, seed);

  const { page: other } = await openGame(browser, { query: '?seed=9', muted: true });
  await other.click('#daily');
  await waitForIdle(other);
  assert.equal(seedOf(await sharedLink(other)), seed, 'the button');

  // A fixed date, and the day before it.
  const seeds = [];
  for (const today of ['2026-12-14', '2026-12-13', '2027-01-01']) {
    const { page: fixed } = await openGame(browser, { query: '?daily', muted: true, today });
    seeds.push(seedOf(await sharedLink(fixed)));
  }
  assert.notEqual(seeds[0], seeds[1]);
  assert.notEqual(seeds[0], seeds[2]);
});

test('the night of the day ends with its line to share, and counts in the tally', async () => {
  const { context, page } = await openGame(browser,
    { query: '?daily', muted: true, today: '2026-12-14', odds: true });
  // That day's night, to death in the rockers' den, as the terminal plays its seed.
  await pressInTurn(page, ['levo', 'net', 'da', 'levo']);
  await page.waitForSelector('#dayResult', { state: 'visible', timeout: 120_000 });
  const line = await page.textContent('#dayResultLine');
  assert.match(line, /^Дорвалин, 14 декабря: не дошёл, 4 хода; шанс при лучшей игре был \d+ %\.$/);
  assert.match(await page.evaluate(() => localStorage.getItem('dorvalin.tally')), /^nights 1\n/);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.click('#copyDayResult');
  await page.waitForFunction(() => document.getElementById('copyDayResult').textContent === 'Скопировано');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), line);
  // The next night is an ordinary one: no line of the day under it.
  await page.click('#newGame');
  await waitForIdle(page);
  assert.equal(await page.isVisible('#dayResult'), false);
});

// The text the terminal saves at the end of a night played with `keys` on `seed`, and
// the file it is saved in.
function terminalText(seed, keys, language) {
  const folder = mkdtempSync(join(tmpdir(), 'dorvalin-text-'));
  try {
    const program = process.env.DORVALIN_TEXT ?? resolve(repo, 'build/text/dorvalin-text');
    execFileSync(program, ['--seed', String(seed), '--lang', language], {
      input: keys, cwd: folder, env: { ...process.env, HOME: folder, XDG_STATE_HOME: folder },
    });
    const [file] = readdirSync(folder).filter((name) => name.endsWith('.txt'));
    return { file, text: readFileSync(join(folder, file), 'utf8') };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// The rockers' den on seed 1 (Left, No, Yes, Left), with a Yes between that changes
// nothing, in both editions; the terminal's keys end with its save key.
const TEXTS = [
  { language: 'ru', presses: ['levo', 'net', 'da', 'da', 'levo'], keys: '\x1b[Dndd\x1b[Dз' },
  { language: 'en', presses: ['levo', 'net', 'da', 'da', 'levo'], keys: '\x1b[Dnyy\x1b[Dp' },
];

for (const { language, presses, keys } of TEXTS) {
  test(`the night's text is the terminal's, line by line (${language})`, async () => {
    const { page, consoleErrors } = await openGame(browser,
      { query: `?seed=1&lang=${language}`, muted: true, odds: true });
    await pressInTurn(page, presses);
    await page.waitForSelector('#nightOver', { state: 'visible' });
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#nightText')]);
    const saved = readFileSync(await download.path(), 'utf8');
    const terminal = terminalText(1, keys, language);
    assert.deepEqual(saved.split('\n'), terminal.text.split('\n'));
    assert.equal(download.suggestedFilename(), terminal.file);
    assert.deepEqual(consoleErrors, []);
  });
}
