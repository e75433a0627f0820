// Once loaded, the game plays without the network: a reload while offline still plays.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, useBrowser, waitForIdle } from './harness.mjs';

const browser = useBrowser();

test('a reload while offline still plays, from the service worker\'s copy', async () => {
  const { context, page, consoleErrors } = await openGame(browser, {
    serviceWorkers: 'allow', query: '?seed=7' });
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The page is controlled once the worker has claimed it.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The tests' hooks are no part of the shipped shell: fetched once through the worker,
  // they are kept like any file it passes on, and the reload below finds them offline.
  await page.evaluate(() => fetch('test-hooks.js'));
  // Left, No, No: robbed of all but a drawn sum, which shows the seed's draws.
  await pressInTurn(page, ['levo', 'net', 'net']);
  const online = await screen(page);

  await context.setOffline(true);
  await page.reload();
  await waitForIdle(page);
  await pressInTurn(page, ['levo', 'net', 'net']);
  // The same seed, the same night.
  assert.deepEqual(await screen(page), online);
  assert.deepEqual(consoleErrors, []);
});
