// Keyboard play, and the ways a night ends in a tab that cannot close itself.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, screen, useBrowser, waitForIdle } from './harness.mjs';
import { readNight } from './transcript.mjs';

const browser = useBrowser();

test('Space and Enter press the focused button', async () => {
  const night = readNight('routes/stranger_knocked_down');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, muted: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  assert.deepEqual(night.presses, ['levo', 'da']);
  // From the health box: Tab, Tab, Tab reaches Left (after Yes and No).
  for (let i = 0; i < 3; i += 1) await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await waitForIdle(page);
  assert.deepEqual(await screen(page), night.turns[0].shown);
  await page.focus('#da');
  await page.keyboard.press('Enter');
  await waitForIdle(page);
  assert.deepEqual(await screen(page), night.turns[1].shown);
  assert.deepEqual(consoleErrors, []);
});

for (const key of ['Escape', 'End']) {
  test(`${key} ends the night at once, even mid-turn, and a new game can start`, async () => {
    const night = readNight('routes/left_yes_straight_yes_straight');
    const { page, consoleErrors } = await openGame(browser, { randomQueue: true, recordCues: true });
    await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
    for (const control of night.presses) await page.click(`[id="${control}"]`);
    await page.waitForFunction(() => window.cueLog.length > 0);
    await page.keyboard.press(key);
    assert.equal(await page.isVisible('#nightOver'), true);
    const afterQuit = await screen(page);
    const cuesAtQuit = await page.evaluate(() => window.cueLog.length);
    // Nothing that was waiting runs, and the cue that sounded was cut.
    await page.waitForTimeout(1200);
    assert.deepEqual(await screen(page), afterQuit);
    assert.equal(await page.evaluate(() => window.cueLog.length), cuesAtQuit);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'newGame');

    await page.keyboard.press('Enter');
    await waitForIdle(page);
    assert.equal(await page.isVisible('#nightOver'), false);
    assert.deepEqual(await screen(page), night.opening.shown);
    assert.deepEqual(consoleErrors, []);
  });
}

test('End in the story box does not quit; Esc there does', async () => {
  const { page } = await openGame(browser);
  await page.focus('#Text3');
  await page.keyboard.press('End');
  assert.equal(await page.isVisible('#nightOver'), false);
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#nightOver'), true);
});

test('the story box cannot be typed over, yet takes the focus and its text can be copied', async () => {
  const { context, page } = await openGame(browser);
  const story = (await screen(page)).text;
  await page.click('#Text3');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Text3');
  await page.keyboard.type('xyz');
  for (const key of ['Backspace', 'Delete', 'Enter', 'Control+V']) await page.keyboard.press(key);
  assert.equal((await screen(page)).text, story);
  // Select all in the box selects the story and nothing else, ready to copy.
  await page.keyboard.press('Control+A');
  // (Its soft hyphens aside, which a copy leaves out: layout.test.mjs.)
  assert.equal(await page.evaluate(() => getSelection().toString().replaceAll('\u00ad', '')),
               story);
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const box = nodes.find((n) => n.name?.value === 'Рассказ' && !n.ignored);
  const property = (name) => box.properties?.find((p) => p.name === name)?.value.value;
  assert.equal(box.role.value, 'textbox');
  assert.equal(property('readonly'), true);
  assert.equal(property('focusable'), true);
  assert.equal(property('editable'), undefined);
});

test('the exit button ends the night too', async () => {
  const { page } = await openGame(browser);
  await page.click('#end');
  assert.equal(await page.isVisible('#nightOver'), true);
  assert.match(await page.textContent('#nightOver'), /Ночь окончена/);
});

test('Д or D answers Yes and Н or N answers No, in either case, in either layout', async () => {
  const cases = [
    ['routes/stranger_knocked_down', ['д', 'D']],
    ['routes/stranger_robbed', ['н', 'N']],
  ];
  for (const [route, letters] of cases) {
    const night = readNight(route);
    for (const letter of letters) {
      const { page, consoleErrors } = await openGame(browser, { randomQueue: true, muted: true });
      await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
      await page.click('#levo');
      await waitForIdle(page);
      // The Cyrillic letters come from a Russian layout the test keyboard lacks: sent as
      // the browser sends them.
      const press = (init) => page.dispatchEvent('#Text3', 'keydown', { bubbles: true, ...init });
      // With Ctrl the letter is the browser's, not an answer.
      await press({ key: letter, ctrlKey: true });
      await waitForIdle(page);
      assert.deepEqual(await screen(page), night.turns[0].shown, `${route}: Ctrl+${letter}`);
      if (/[a-z]/i.test(letter)) {
        await page.focus('#Text3');
        await page.keyboard.press(letter);
      } else {
        await press({ key: letter });
      }
      await waitForIdle(page);
      assert.deepEqual(await screen(page), night.turns[1].shown, `${route}: ${letter}`);
      assert.deepEqual(consoleErrors, []);
    }
  }
});
