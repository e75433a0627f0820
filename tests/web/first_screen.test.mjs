// The first screen comes with the page: painted, in the player's edition, while the
// page's script has not arrived at all, and the same as the screen the game then shows.
// Presses made before the game is there are held and played in order.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, useBrowser, waitForIdle } from './harness.mjs';

const browser = useBrowser();

// Every element of the first screen: its own text, its words for a reader, its picture
// and where it stands.
const firstScreen = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  elements: [...document.querySelectorAll('#stage, #stage *')].map((element) => {
    const box = element.getBoundingClientRect();
    return {
      id: element.id,
      text: [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
        .map((n) => n.textContent).join('').trim(),
      words: ['title', 'aria-label', 'alt', 'lang'].map((name) => element.getAttribute(name)),
      picture: element.src ?? null,
      box: [box.x, box.y, box.width, box.height].map(Math.round),
    };
  }),
}));

const painted = (page) => page.waitForFunction(
  () => performance.getEntriesByName('dorvalin-first-screen').length === 1);

test('the page is painted with the game\'s first screen before its script arrives', async () => {
  // The page's own script is never answered: what shows is the page as it was built.
  const noScript = [(url) => url.pathname === '/game.js', () => {}];
  for (const [query, locale] of [['', 'ru-RU'], ['?lang=en', 'ru-RU'], ['', 'en-US'],
                                 ['?seed=4294967295', 'ru-RU'], ['?seed=12&lang=en', 'ru-RU']]) {
    const held = await openGame(browser, { query, locale, routes: [noScript], waitForGame: false });
    await painted(held.page);
    const before = await firstScreen(held.page);
    await held.context.close();
    const { context, page, consoleErrors } = await openGame(browser, { query, locale });
    assert.deepEqual(before, await firstScreen(page), `${query} ${locale}`);
    assert.equal(before.lang, query.includes('en') || locale === 'en-US' ? 'en' : 'ru');
    assert.deepEqual(consoleErrors, []);
    await context.close();
  }
});

test('presses made before the game has loaded are played, in order, once it has', async () => {
  for (const lang of ['ru', 'en']) {
    const query = `?seed=3&lang=${lang}`;
    let letGameIn;
    const gameLetIn = new Promise((done) => { letGameIn = done; });
    const gameHeld = [(url) => url.pathname === '/dorvalin-web.wasm', async (route) => {
      await gameLetIn;
      await route.continue();
    }];
    const { context, page, consoleErrors } = await openGame(browser,
      { query, muted: true, routes: [gameHeld], waitForGame: false });
    await painted(page);
    // Clicks, a key that clicks the focused button, and a key the page answers itself.
    await page.click('[id="levo"]');
    await page.focus('[id="pravo"]');
    await page.keyboard.press('Enter');
    await page.click('[id="da"]');
    await page.keyboard.press('m');
    assert.equal(await page.evaluate(() => document.getElementById('Form1').ariaBusy), 'true');
    letGameIn();
    await waitForIdle(page);
    const played = await screen(page);
    assert.equal(await page.evaluate(() => document.getElementById('mute').ariaPressed), 'true');

    const reference = await openGame(browser, { query, muted: true });
    const opening = await screen(reference.page);
    await pressInTurn(reference.page, ['levo', 'pravo', 'da']);
    assert.deepEqual(played, await screen(reference.page), lang);
    assert.notDeepEqual(played, opening);
    assert.deepEqual(consoleErrors, []);
    await reference.context.close();
    await context.close();
  }
});
