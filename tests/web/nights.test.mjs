// The end of a night in the page: the closing line and the tally on a cover of its own,
// the answers off, a reader told, the home cue at home, and "Новая ночь" at once; the
// tally kept in localStorage through a reload and past a value nobody can read.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, useBrowser, waitForIdle } from './harness.mjs';
import { readNight, siteFile } from './transcript.mjs';

const browser = useBrowser();

// The rockers' den on the first night of seed 1: Left, No, Yes, Left, and dead.
const DEATH = { query: '?seed=1', presses: ['levo', 'net', 'da', 'levo'] };
const TALLY_KEY = 'dorvalin.tally';

// What the cover and the reader's live region say, and whether an answer is still live.
function ending(page) {
  return page.evaluate(() => ({
    cover: !document.getElementById('nightOver').hidden,
    title: document.getElementById('nightOverTitle').textContent,
    tally: document.getElementById('nightOverTally').textContent,
    heard: document.getElementById('announcement').textContent,
    answersLive: !document.getElementById('Form1').inert,
    focused: document.activeElement.id,
    newNight: document.getElementById('newGame').textContent,
  }));
}

async function heard(page, line) {
  await page.waitForFunction((l) => document.getElementById('announcement').textContent === l,
    line, { timeout: 5_000 });
}

async function newNightByButton(page) {
  await page.click('#newGame');
  await waitForIdle(page);
  const after = await ending(page);
  assert.equal(after.cover, false, 'the cover is gone');
  assert.equal(after.answersLive, true, 'the answers are live again');
  assert.equal(after.heard, '', 'the closing line is not repeated in the new night');
}

test('a night to death ends by itself: its line, the tally, no live answer, a new night', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: DEATH.query, muted: true });
  const opening = await screen(page);
  await pressInTurn(page, DEATH.presses);
  const end = await ending(page);
  assert.deepEqual(end, {
    cover: true, title: 'До дома вы не дошли. Ночь окончена.', tally: 'Ночей: 1, дома: 0',
    heard: end.heard, answersLive: false, focused: 'newGame', newNight: 'Новая ночь',
  });
  await heard(page, 'До дома вы не дошли. Ночь окончена. Ночей: 1, дома: 0');
  // A key that would answer or quit does nothing to the finished night.
  const dead = await screen(page);
  await page.keyboard.press('Escape');
  assert.deepEqual(await screen(page), dead);
  assert.equal((await ending(page)).title, 'До дома вы не дошли. Ночь окончена.');

  await newNightByButton(page);
  assert.deepEqual(await screen(page), opening);
  // The next night draws from seed 2, as a first night of ?seed=2 does.
  const presses = ['levo', 'net', 'net'];
  await pressInTurn(page, presses);
  const { page: seed2 } = await openGame(browser, { query: '?seed=2', muted: true });
  await pressInTurn(seed2, presses);
  assert.deepEqual(await screen(page), await screen(seed2));
  assert.deepEqual(consoleErrors, []);
});

test('a night to home ends with its line, the home cue and the tally', async () => {
  const night = readNight('routes/winning_night_stun_gun');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, recordCues: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  for (const control of night.presses.slice(0, -1)) await page.click(`[id="${control}"]`);
  await waitForIdle(page);
  assert.equal((await ending(page)).cover, false, 'the night goes on until the last press');
  await page.click(`[id="${night.presses.at(-1)}"]`);
  await page.waitForSelector('#nightOver', { state: 'visible', timeout: 30_000 });
  const end = await ending(page);
  assert.deepEqual([end.title, end.tally, end.answersLive],
                   ['Вы дома. Ночь окончена.', 'Ночей: 1, дома: 1', false]);
  await heard(page, 'Вы дома. Ночь окончена. Ночей: 1, дома: 1');
  assert.deepEqual(await screen(page), night.turns.at(-1).shown);
  const cues = await page.evaluate(() => window.cueLog);
  assert.equal(cues.at(-1)?.file, siteFile('wav/Дом.wav'), 'the home cue is the last one');
  assert.ok(cues.at(-1).ended !== null, 'the home cue played to its end before the cover');

  await newNightByButton(page);
  assert.deepEqual(await screen(page), night.opening.shown);
  assert.deepEqual(consoleErrors, []);
});

test('the tally outlives a reload; an unreadable one is replaced and the game goes on', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: DEATH.query, muted: true });
  await pressInTurn(page, DEATH.presses);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), TALLY_KEY),
               'nights 1\nhome 0\n');
  await page.reload();
  await waitForIdle(page);
  await pressInTurn(page, DEATH.presses);
  assert.equal((await ending(page)).tally, 'Ночей: 2, дома: 0');

  for (const unreadable of ['nights 1\nhome 5\n', 'мусор', 'nights 99999999999\nhome 0\n']) {
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [TALLY_KEY, unreadable]);
    await page.reload();
    await waitForIdle(page);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), TALLY_KEY),
                 'nights 0\nhome 0\n', JSON.stringify(unreadable));
    await pressInTurn(page, DEATH.presses);
    assert.equal((await ending(page)).tally, 'Ночей: 1, дома: 0', JSON.stringify(unreadable));
  }
  assert.deepEqual(consoleErrors, []);
});

test('leaving by the door shows the same cover, counts nothing, and "Новая ночь" starts again', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: DEATH.query, muted: true });
  await pressInTurn(page, ['levo']);
  await page.keyboard.press('Escape');
  const end = await ending(page);
  assert.deepEqual([end.cover, end.title, end.tally, end.answersLive, end.newNight],
                   [true, 'Ночь окончена.', 'Ночей: 0, дома: 0', false, 'Новая ночь']);
  await newNightByButton(page);
  await pressInTurn(page, DEATH.presses);
  assert.equal((await ending(page)).tally, 'Ночей: 1, дома: 0');
  assert.deepEqual(consoleErrors, []);
});

test('a press that changes nothing is heard and shown for a moment, every time', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: DEATH.query, muted: true });
  const opening = await screen(page);
  const sign = () => page.evaluate(() => {
    const line = document.getElementById('nothingChanged');
    return { text: line.textContent, visible: getComputedStyle(line).visibility === 'visible' };
  });
  for (let i = 0; i < 2; i += 1) {
    // At the start of a night Yes answers no question.
    await pressInTurn(page, ['da']);
    await heard(page, 'Ничего не изменилось.');
    assert.deepEqual(await sign(), { text: 'Ничего не изменилось.', visible: true }, `press ${i + 1}`);
    assert.deepEqual(await screen(page), opening);
    await page.waitForFunction(() => getComputedStyle(
      document.getElementById('nothingChanged')).visibility === 'hidden', null, { timeout: 5_000 });
  }
  // A press that changes something says nothing of the kind.
  await pressInTurn(page, ['levo']);
  assert.equal(await page.textContent('#announcement'), '');
  assert.deepEqual(consoleErrors, []);
});
