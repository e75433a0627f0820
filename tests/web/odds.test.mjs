// The odds in the page, shown only when asked: by Ш or I, as in the terminal, or by the
// button; each answer's chance from here while the night goes on, how it went once it is
// over; heard by a screen reader; and never a change to the game or what it draws.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, useBrowser, waitForIdle } from './harness.mjs';

const browser = useBrowser();

// The terminal's words for the opening of every night (odds_text/odds_hint.cpp).
const OPENING_ODDS = [
  ' Шанс добраться домой при лучшей игре — 100,0 %.',
  '   да       ничего не изменит',
  '   нет      ничего не изменит',
  '   налево   100,0 %  лучший ответ',
  '   направо   72,2 %',
  '   прямо    ничего не изменит',
  '',
].join('\n');
const COUNTING = 'Считаю шансы…';
// One chance and one answer's line, as the terminal words them.
const ODDS_SHAPE = /^ Шанс добраться домой при лучшей игре — \d+,\d %\.\n( {3}(да|нет|налево|направо|прямо) +(\d+,\d %(  лучший ответ)?|ничего не изменит)\n){5}$/;

// The rockers' den on the first night of seed 1: Left, No, Yes, Left, and dead. Every
// answer kept the chance whole until the fourth turned into the den, where Right did too.
const DEATH = { query: '?seed=1', presses: ['levo', 'net', 'da', 'levo'] };
const DEATH_VERDICT = 'Ночь начиналась с шансом 100,0 %. Всё решил ход 4: вы ответили ' +
                      '«налево» при шансе 0,0 %, а «направо» давал 100,0 %.';

const shownOdds = (page) => page.evaluate(() => {
  const hint = document.getElementById('oddsHint');
  return hint.hidden ? null : hint.textContent;
});

async function waitForText(page, selector, wanted) {
  await page.waitForFunction(([s, w]) => document.querySelector(s).textContent === w,
    [selector, wanted], { timeout: 240_000 });
}

// Ш comes from a Russian layout the test keyboard lacks: sent as the browser sends it.
const pressKey = (page, key) => page.dispatchEvent('body', 'keydown', { bubbles: true, key });

test('asked at the first screen, the odds come from the night solved with the site', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1', odds: true });
  await page.click('#odds');
  await waitForText(page, '#oddsHint', OPENING_ODDS);
  assert.deepEqual(consoleErrors, []);
});

// The odds module held back until release(): the page keeps saying it is counting.
function heldSolver() {
  let release;
  const held = new Promise((done) => { release = done; });
  const route = [(url) => url.pathname === '/dorvalin-odds-web.wasm', async (request) => {
    await held;
    await request.continue();
  }];
  return { route, release };
}

test('asked before the odds are loaded, the page says so, then shows each answer\'s chance', async () => {
  const { route, release } = heldSolver();
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1', odds: true,
                                                            routes: [route] });
  await page.click('#odds');
  assert.equal(await shownOdds(page), COUNTING);
  await waitForText(page, '#announcement', COUNTING);
  release();
  await waitForText(page, '#oddsHint', OPENING_ODDS);
  await waitForText(page, '#announcement', OPENING_ODDS);
  assert.equal(await page.isHidden('#nightOver'), true, 'asking ends nothing');
  assert.deepEqual(consoleErrors, []);
});

// The answer to a question asked before a press comes after it: it belongs to the
// opening, and must never stand under the passage the press brought.
test('odds asked while counting and answered after a press are dropped', async () => {
  const { route, release } = heldSolver();
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1', odds: true,
                                                            routes: [route] });
  await page.evaluate(() => {
    const hint = document.getElementById('oddsHint');
    window.oddsShown = [];
    new MutationObserver(() => window.oddsShown.push(hint.textContent))
      .observe(hint, { childList: true, characterData: true, subtree: true });
  });
  await page.click('#odds');
  assert.equal(await shownOdds(page), COUNTING);
  await pressInTurn(page, ['levo']);
  assert.equal(await shownOdds(page), null, 'the press took the question away');
  release();
  // Asked again: answered after the old question, in the order asked.
  await page.click('#odds');
  await page.waitForFunction((counting) => {
    const hint = document.getElementById('oddsHint');
    return !hint.hidden && hint.textContent !== counting;
  }, COUNTING, { timeout: 240_000 });
  assert.match(await shownOdds(page), ODDS_SHAPE);
  const shown = await page.evaluate(() => window.oddsShown);
  assert.ok(!shown.includes(OPENING_ODDS), `the opening's odds were shown:\n${shown.join('\n--\n')}`);
  assert.deepEqual(consoleErrors, []);
});

test('Ш, I and the button each show the odds of where the night stands; a press takes them away', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1', odds: true });
  const opening = await screen(page);
  for (const ask of [() => pressKey(page, 'Ш'), () => pressKey(page, 'i'),
                     () => page.keyboard.press('I'), () => page.click('#odds')]) {
    await page.evaluate(() => { document.getElementById('oddsHint').textContent = ''; });
    await ask();
    await waitForText(page, '#oddsHint', OPENING_ODDS);
  }
  assert.deepEqual(await screen(page), opening, 'asking pressed nothing');
  await pressInTurn(page, ['levo']);
  assert.equal(await shownOdds(page), null, 'the odds of the opening are gone');
  // With Ctrl the letter is the browser's.
  await page.dispatchEvent('body', 'keydown', { bubbles: true, key: 'i', ctrlKey: true });
  assert.equal(await shownOdds(page), null, 'Ctrl+I is not the odds key');
  await pressKey(page, 'ш');
  await page.waitForFunction(() => !document.getElementById('oddsHint').hidden &&
    document.getElementById('oddsHint').textContent !== 'Считаю шансы…', null, { timeout: 240_000 });
  const there = await shownOdds(page);
  assert.match(there, ODDS_SHAPE);
  assert.notEqual(there, OPENING_ODDS, 'the odds are those of the stranger, not of the opening');
  await waitForText(page, '#announcement', there);
  assert.deepEqual(consoleErrors, []);
});

test('at the end of a night the key and the button say how it went, on the cover, and it is heard', async () => {
  const { page, consoleErrors } = await openGame(browser, { ...DEATH, muted: true, odds: true });
  await pressInTurn(page, DEATH.presses);
  assert.equal(await page.isVisible('#nightOver'), true);
  assert.equal(await page.isHidden('#nightOverVerdict'), true, 'not shown unless asked');
  await pressKey(page, 'I');
  await waitForText(page, '#nightOverVerdict', DEATH_VERDICT);
  assert.equal(await page.isVisible('#nightOverVerdict'), true);
  await waitForText(page, '#announcement', DEATH_VERDICT);
  // The button works under the cover too, and answers alike.
  await page.evaluate(() => { document.getElementById('nightOverVerdict').textContent = ''; });
  await page.click('#odds');
  await waitForText(page, '#nightOverVerdict', DEATH_VERDICT);

  // A night left by the door at its opening: nothing was pressed, nothing changed.
  await page.click('#newGame');
  await waitForIdle(page);
  assert.equal(await page.isHidden('#nightOverVerdict'), true, 'the new night starts without it');
  await page.keyboard.press('Escape');
  await page.click('#odds');
  await waitForText(page, '#nightOverVerdict',
                    'Ночь начиналась с шансом 100,0 %, и ни один ход его не изменил.');
  assert.deepEqual(consoleErrors, []);
});

test('a night with the odds asked before every press is the night without them', async () => {
  const presses = ['levo', 'net', 'da', 'Прямо', 'pravo', 'da', 'Прямо', 'net', 'levo', 'Прямо'];
  const play = async (asking) => {
    const { context, page } = await openGame(browser, { query: '?seed=7', muted: true, odds: asking });
    const screens = [];
    for (const control of presses) {
      if (asking && !(await page.isVisible('#nightOver'))) {
        await page.click('#odds');
        await page.waitForFunction(() => document.getElementById('oddsHint').textContent !==
          'Считаю шансы…', null, { timeout: 240_000 });
      }
      if (await page.isVisible('#nightOver')) break;
      await pressInTurn(page, [control]);
      screens.push(await screen(page));
    }
    await context.close();
    return screens;
  };
  const asked = await play(true);
  assert.deepEqual(asked, await play(false));
  assert.ok(asked.length >= 3, `the night lasted ${asked.length} presses`);
});

for (const missing of ['dorvalin-odds-web.mjs', 'night-odds.bin']) {
  test(`without ${missing} the page says the odds cannot be had, and the night goes on`, async () => {
    const { page } = await openGame(browser, { query: '?seed=1', odds: true, muted: true,
                                               missing: [missing] });
    await page.click('#odds');
    await page.waitForFunction(() => /не удалось/.test(
      document.getElementById('oddsHint').textContent), null, { timeout: 60_000 });
    await pressInTurn(page, ['levo']);
    assert.match((await screen(page)).text, /мужик/);
  });
}

// The English edition's odds, worded from the same catalogue as the terminal's.
const OPENING_ODDS_EN = [
  ' Chance of getting home with the best play: 100.0%.',
  '   yes      changes nothing',
  '   no       changes nothing',
  '   left      100.0%  best answer',
  '   right      72.2%',
  '   straight changes nothing',
  '',
].join('\n');

test('in English the odds are English, and a switch of language asks them again', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1&lang=en', odds: true });
  await page.click('#odds');
  await waitForText(page, '#oddsHint', OPENING_ODDS_EN);
  await page.click('#language');
  await waitForText(page, '#oddsHint', OPENING_ODDS);
  await page.click('#language');
  await waitForText(page, '#oddsHint', OPENING_ODDS_EN);
  assert.deepEqual(consoleErrors, []);
});
