// The door on a phone: away from the answers, below the story, and asking before it ends a
// night that is still going, in the page's own question. On the wide layout, the
// window's door, it leaves at once, as Esc and End do everywhere.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, useBrowser, waitForIdle } from './harness.mjs';

const browser = useBrowser();
const PHONE = { viewport: { width: 390, height: 844 } };

const state = (page) => page.evaluate(() => ({
  asking: document.getElementById('leaveQuestion').open,
  over: !document.getElementById('nightOver').hidden,
  focused: document.activeElement.id || document.activeElement.textContent,
}));

test('on a phone the door sits below the story, not among the answers', async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 320, height: 640 }]) {
    const { page } = await openGame(browser, { viewport });
    const box = await page.evaluate(() => Object.fromEntries(['end', 'da', 'net', 'Text3'].map(
      (id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
    assert.ok(box.end.top >= box.Text3.bottom, `${viewport.width}: the door is under the story`);
    assert.ok(box.da.right <= box.net.left + 1 && box.net.left - box.da.right < 20,
              `${viewport.width}: Да and Нет are side by side with nothing between them`);
  }
});

test('on a phone a tap on the door asks; staying keeps the night, leaving ends it', async () => {
  const { context, page, consoleErrors } = await openGame(browser, { ...PHONE, query: '?seed=1',
                                                                       muted: true });
  await pressInTurn(page, ['levo']);
  const before = await screen(page);

  await page.click('#end');
  assert.deepEqual(await state(page), { asking: true, over: false, focused: 'Остаться' },
                   'a mis-tap ends nothing, and the safe answer has the focus');
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const question = nodes.find((n) => n.name?.value === 'Бросить ночь?' && !n.ignored);
  assert.equal(question?.role.value, 'dialog');
  // Behind the question the answers take no key.
  await page.keyboard.press('d');
  await page.click('text=Остаться');
  assert.deepEqual(await state(page), { asking: false, over: false, focused: 'end' });
  assert.deepEqual(await screen(page), before, 'the night is where it was');

  // Esc answers the question as staying, and does not end the night behind it.
  await page.click('#end');
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(page), { asking: false, over: false, focused: 'end' });

  await page.click('#end');
  await page.click('text=Уйти');
  // The dialog's close event comes in a task of its own, after the click has returned.
  await page.waitForFunction(() => !document.getElementById('leaveQuestion').open
                                   && !document.getElementById('nightOver').hidden);
  assert.deepEqual(await state(page), { asking: false, over: true, focused: 'newGame' });
  assert.equal(await page.textContent('#nightOverTally'), 'Ночей: 0, дома: 0');

  // The next night's question starts afresh: Esc there is staying, not the last answer.
  await page.click('#newGame');
  await waitForIdle(page);
  await page.click('#end');
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(page), { asking: false, over: false, focused: 'end' });
  assert.deepEqual(consoleErrors, []);
});

test('on a phone Esc still leaves at once, and a night that ended asks nothing', async () => {
  const { page } = await openGame(browser, { ...PHONE, query: '?seed=1', muted: true });
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(page), { asking: false, over: true, focused: 'newGame' });
  await page.click('#newGame');
  await waitForIdle(page);
  // Dead in the rockers' den: the door, like every answer, is off under the cover.
  await pressInTurn(page, ['levo', 'net', 'da', 'levo']);
  assert.equal((await state(page)).over, true);
  assert.equal(await page.evaluate(() => document.getElementById('Form1').inert), true);
  assert.equal((await state(page)).asking, false);
});

test('a night that ends while the door asks closes the question', async () => {
  // The cues and pictures of the last press are held back, so that its turn is still
  // playing when the door is tapped.
  let holding = false;
  let release;
  const held = new Promise((done) => { release = done; });
  const holdCues = [(url) => /^\/(wav|bmp)\//.test(url.pathname), async (route) => {
    if (holding) await held;
    await route.continue();
  }];
  const { page } = await openGame(browser, { ...PHONE, query: '?seed=1', routes: [holdCues] });
  await pressInTurn(page, ['levo', 'net', 'da']);
  holding = true;
  await page.click('#levo');
  await page.click('#end');
  assert.deepEqual(await state(page), { asking: true, over: false, focused: 'Остаться' });
  release();
  await page.waitForSelector('#nightOver', { state: 'visible', timeout: 30_000 });
  assert.deepEqual(await state(page), { asking: false, over: true, focused: 'newGame' });
  assert.equal(await page.textContent('#nightOverTitle'), 'До дома вы не дошли. Ночь окончена.');
});

test('on the wide layout the door leaves at once, as the window\'s does', async () => {
  const { page } = await openGame(browser, { viewport: { width: 1280, height: 800 } });
  await page.click('#end');
  assert.deepEqual(await state(page), { asking: false, over: true, focused: 'newGame' });
});
