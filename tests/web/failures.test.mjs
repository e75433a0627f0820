// A media set with holes: a missing cue is silent and the night goes on; a missing
// mood picture stops the game with a Russian message naming it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, screen, useBrowser, waitForIdle } from './harness.mjs';
import { readNight, siteFile } from './transcript.mjs';

const browser = useBrowser();


async function withoutFile(page, file) {
  await page.route((url) => decodeURIComponent(url.pathname) === `/${file}`,
    (route) => route.fulfill({ status: 404, body: 'not found' }));
}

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
