// The cues off and on, by M and by the button, remembered in this browser: a muted turn
// plays nothing and waits for nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, screen, useBrowser, waitForIdle } from './harness.mjs';
import { readNight } from './transcript.mjs';

const browser = useBrowser();

// The stranger knocked down: Left, then Yes with the blow's cue.
async function playWithCue(page, night) {
  await page.evaluate(() => { window.cueLog.length = 0; });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  for (const control of night.presses) await page.click(`[id="${control}"]`);
  await waitForIdle(page);
  assert.deepEqual(await screen(page), night.turns.at(-1).shown);
  return page.evaluate(() => window.cueLog.length);
}

const pressed = (page) => page.getAttribute('#mute', 'aria-pressed');

test('M and the button mute the cues, and the page remembers', async () => {
  const night = readNight('routes/stranger_knocked_down');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, recordCues: true });
  assert.equal(await pressed(page), 'false');
  await page.keyboard.press('m');
  assert.equal(await pressed(page), 'true');
  assert.equal(await playWithCue(page, night), 0, 'muted: no cue starts');

  await page.reload();
  await waitForIdle(page);
  assert.equal(await pressed(page), 'true', 'still muted after a reload');
  assert.equal(await playWithCue(page, night), 0, 'muted after a reload');
  await page.click('#mute');
  assert.equal(await pressed(page), 'false');
  await page.reload();
  await waitForIdle(page);
  assert.equal(await pressed(page), 'false', 'the sound stays on after a reload');
  assert.ok(await playWithCue(page, night) > 0, 'the cue sounds again');
  // Ь is M in the Russian layout.
  await page.dispatchEvent('#Text3', 'keydown', { bubbles: true, key: 'ь' });
  assert.equal(await pressed(page), 'true');
  assert.deepEqual(consoleErrors, []);
});

test('the sound can be turned off and on under the end of a night, by the button and by M', async () => {
  const { page, consoleErrors } = await openGame(browser, { query: '?seed=1' });
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#nightOver'), true);
  await page.click('#mute');
  assert.equal(await pressed(page), 'true', 'the button works under the cover');
  await page.keyboard.press('m');
  assert.equal(await pressed(page), 'false', 'and so does M');
  assert.deepEqual(consoleErrors, []);
});
