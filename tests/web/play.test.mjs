// Whole nights played in the page against the native game's transcripts, with the
// random queue filled through the test hook; and a seeded night against the native
// terminal game's with the same seed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { openGame, pressInTurn, repo, screen, useBrowser, waitForIdle } from './harness.mjs';
import { readNight, siteFile } from './transcript.mjs';

const browser = useBrowser();

// The numbers the native terminal game shows last, played with --seed and the keys
// given through a pipe. DORVALIN_TEXT names the program (CTest sets it).
function terminalNumbers(seed, keys) {
  const program = process.env.DORVALIN_TEXT ?? resolve(repo, 'build/text/dorvalin-text');
  const shown = execFileSync(program, ['--seed', String(seed)], { input: keys, encoding: 'utf8' });
  const [, life, money] = [...shown.matchAll(/Здоровье: (-?\d+)\s+Деньги: (-?\d+)/g)].at(-1);
  return { life, money };
}

test('?seed=N plays the night the terminal game plays with --seed N', async () => {
  // Left, No, No: knocked out and robbed, left with a drawn sum from the socks.
  const shown = [];
  for (const seed of [7, 4294967295]) {
    const { page, consoleErrors } = await openGame(browser, { query: `?seed=${seed}`, muted: true });
    await pressInTurn(page, ['levo', 'net', 'net']);
    const { life, money } = await screen(page);
    assert.deepEqual({ life, money }, terminalNumbers(seed, '\x1b[Dnn'), `seed ${seed}`);
    assert.deepEqual(consoleErrors, []);
    shown.push(money);
  }
  assert.notEqual(shown[0], shown[1], 'the two seeds draw different sums, so a seed shows');
});


test('a scripted night shows what the native game shows after every turn', async () => {
  const night = readNight('routes/winning_night_stun_gun');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, muted: true });
  assert.deepEqual(await screen(page), night.opening.shown);
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  for (const [i, control] of night.presses.entries()) {
    await page.click(`[id="${control}"]`);
    await waitForIdle(page);
    assert.deepEqual(await screen(page), night.turns[i].shown, `after press ${i + 1}, ${control}`);
  }
  assert.deepEqual(consoleErrors, []);
});

test('cues play in order, each to its end; clicks made meanwhile run after the turn', async () => {
  const night = readNight('routes/left_yes_straight_yes_straight');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, recordCues: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  // Every press at once: all but the first are made while the first turn plays.
  for (const control of night.presses) await page.click(`[id="${control}"]`);
  assert.equal(await page.getAttribute('#Form1', 'aria-busy'), 'true', 'the clicks beat the cues');
  await waitForIdle(page);

  assert.deepEqual(await screen(page), night.turns.at(-1).shown);
  const cues = await page.evaluate(() => window.cueLog);
  assert.deepEqual(cues.map((c) => c.file), night.turns.flatMap((t) => t.cues).map(siteFile));
  for (const [i, cue] of cues.entries()) {
    assert.ok(cue.ended !== null, `cue ${i + 1} ended`);
    // Audio time and page time are separate clocks: allow a little for the difference.
    assert.ok(cue.ended - cue.started >= cue.seconds * 1000 - 30,
      `cue ${i + 1} (${cue.file}) sounded ${cue.ended - cue.started} ms of ${cue.seconds * 1000}`);
    if (i > 0) assert.ok(cue.started >= cues[i - 1].ended, `cue ${i + 1} waited for cue ${i}`);
  }
  assert.deepEqual(consoleErrors, []);
});

test("a player's page plays without ever fetching the tests' hooks", async () => {
  let fetched = false;
  const hooks = [(url) => url.pathname === '/test-hooks.js', (route) => {
    fetched = true;
    return route.continue();
  }];
  const { page, consoleErrors } = await openGame(browser, { asAPlayer: true, routes: [hooks] });
  await pressInTurn(page, ['levo']);
  assert.equal(fetched, false);
  assert.equal(await page.evaluate(() => 'dorvalinTest' in globalThis), false);
  assert.notEqual((await screen(page)).text, '');
  assert.deepEqual(consoleErrors, []);
});
