// What cannot go on: a media set with holes (a missing cue is silent and the night goes
// on; a missing mood picture stops the game with a Russian message naming it), a game
// that does not arrive, a seed that is no seed, a press of a button that is none.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerNotFound as withoutFile, openGame, screen, useBrowser, waitForIdle }
  from './harness.mjs';
import { readNight, siteFile } from './transcript.mjs';

const browser = useBrowser();

// Waits, as the harness does, until the page is no longer busy: a page left busy for
// ever fails here too.
async function fatalMessage(options) {
  const { page } = await openGame(browser, options);
  assert.equal(await page.isVisible('#fatal'), true, 'the page says the game stopped');
  return { page, message: await page.textContent('#fatalMessage') };
}

for (const file of ['game.js', 'dorvalin-web.mjs', 'dorvalin-web.wasm']) {
  test(`without ${file} the page names it in Russian and stops being busy`, async () => {
    const { message } = await fatalMessage({ missing: [file] });
    assert.ok(message.includes(`«${file}»`), message);
    assert.match(message, /^Не удалось загрузить/);
  });
}

test('a seed that is not a whole number from 0 to 4294967295 is refused; no night starts', async () => {
  for (const seed of ['abc', '-1', '4294967296', '1.5', '7x', '', '99999999999']) {
    const { page, message } = await fatalMessage({ query: `?seed=${encodeURIComponent(seed)}` });
    assert.ok(message.includes('целое число от 0 до 4294967295') && message.includes(`«${seed}»`),
      message);
    // Behind the cover only the page's first screen, as it was built: the game is not
    // even fetched, and nothing can be pressed.
    assert.deepEqual(await page.evaluate(() => ({
      gameFetched: performance.getEntriesByType('resource')
        .some((r) => r.name.endsWith('/dorvalin-web.wasm')),
      inert: document.getElementById('stage').inert,
    })), { gameFetched: false, inert: true }, seed);
  }
  for (const seed of ['0', '4294967295']) {
    const { page } = await openGame(browser, { query: `?seed=${seed}` });
    assert.equal(await page.isVisible('#fatal'), false, seed);
    assert.equal((await screen(page)).life, '100', seed);
  }
});

test('the game refuses a press of a button number outside 0 to 4', async () => {
  const { page } = await openGame(browser);
  const records = await page.evaluate(async () => {
    const { default: createDorvalin } = await import('/dorvalin-web.mjs');
    const game = await createDorvalin();
    game.ccall('dorvalin_open', null, ['number', 'number', 'string'], [1, 7, '']);
    game._dorvalin_new_night();
    return [-1, 5, 2 ** 31 - 1, -(2 ** 31), 0]
      .map((button) => [button, game.UTF8ToString(game._dorvalin_press(button))]);
  });
  for (const [button, record] of records.slice(0, -1)) {
    assert.match(record, /^fatal Внутренняя ошибка/, `button ${button}: ${record.slice(0, 60)}`);
  }
  // Yes itself is still a press: at the start it only runs the end-of-turn update.
  assert.match(records.at(-1)[1], /^picture .*\nlife 100\nmoney 150\n$/s,
               'Yes itself is still a press');
});

test('a missing cue is silent and the turn goes on', async () => {
  // The first night's Left then Yes: the stranger is hit, with the blow's cue.
  const night = readNight('routes/stranger_knocked_down');
  const { page } = await openGame(browser, { randomQueue: true, recordCues: true });
  assert.ok(night.turns[1].cues.length > 0, 'the turn has a cue to lose');
  for (const cue of night.turns[1].cues) await withoutFile(page, siteFile(cue));
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  for (const control of night.presses) await page.click(`[id="${control}"]`);
  await waitForIdle(page);
  assert.deepEqual(await screen(page), night.turns[1].shown);
  assert.deepEqual(await page.evaluate(() => window.cueLog), []);
  assert.equal(await page.isVisible('#fatal'), false);
});

test('a missing mood picture is fatal: the message names it and input stops', async () => {
  // The first turn of a whole night that needs a mood picture not shown before.
  const route = readNight('routes/winning_night_stun_gun');
  const k = route.turns.findIndex((t) => t.shown.picture !== route.opening.shown.picture);
  const picture = route.turns[k].shown.picture;
  const { page } = await openGame(browser, { randomQueue: true, muted: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), route.fractions);
  for (const control of route.presses.slice(0, k)) await page.click(`[id="${control}"]`);
  await waitForIdle(page);
  await withoutFile(page, picture);
  await page.click(`[id="${route.presses[k]}"]`);
  await page.waitForSelector('#fatal', { state: 'visible' });
  const message = await page.textContent('#fatalMessage');
  assert.ok(message.includes(`«${picture.replace('/', '\\')}»`), message);
  // The turn ran up to the picture: its story shows, and nothing after it.
  const stopped = await screen(page);
  assert.equal(stopped.text, route.turns[k].shown.text);
  await page.click(`[id="${route.presses[k + 1]}"]`, { force: true });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(200);
  assert.deepEqual(await screen(page), stopped);
  assert.equal(await page.isVisible('#nightOver'), false);
});
