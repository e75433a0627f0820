// The page's English edition: chosen by ?lang=, by the switch (remembered) or by the
// browser's language; a switch in the middle of a night shows the same screen in the
// other language; every control named in English for assistive technology.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, site, useBrowser, waitForIdle } from './harness.mjs';
import { readNight } from './transcript.mjs';

const browser = useBrowser();
const english = JSON.parse(readFileSync(resolve(site, 'en.json'), 'utf8'));
const inEnglish = (russian) => english[russian] ?? russian;
const CYRILLIC = /[\u0400-\u04ff]/;

const edition = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  switchOffers: document.getElementById('language').textContent,
  switchLang: document.getElementById('language').lang,
}));

test('?lang=en opens the English edition, every control named in English', async () => {
  const { context, page, consoleErrors } = await openGame(browser, { query: '?lang=en' });
  assert.deepEqual(await edition(page), { lang: 'en', switchOffers: 'Русский', switchLang: 'ru' });
  assert.equal(await page.title(), inEnglish('Дорвалин'));
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  // The names of things, not the runs of text that show the story.
  const textRuns = ['StaticText', 'InlineTextBox'];
  const names = nodes.filter((n) => !n.ignored && n.name?.value && !textRuns.includes(n.role?.value))
    .map((n) => n.name.value);
  for (const name of ['Да', 'Нет', 'Влево', 'Вперёд', 'Вправо', 'Выход', 'Здоровье', 'Деньги',
                      'Рассказ', 'Аптечка', 'Монеты', 'Состояние']) {
    assert.ok(names.includes(inEnglish(name)), `nothing is named ${inEnglish(name)} (${name})`);
  }
  // The switch names Russian in Russian; the story's own words are its text, not its name.
  const russianNames = names.filter((n) => CYRILLIC.test(n) && n !== 'Русский');
  assert.deepEqual(russianNames, []);
  const title = (id) => page.evaluate((i) => document.getElementById(i).title, id);
  assert.equal(await title('da'), inEnglish('Да'));
  assert.equal(await title('mute'), inEnglish('Без звука (Ь/M)'));
  const opening = readNight('routes/stranger_knocked_down').opening.shown.text;
  assert.equal((await screen(page)).text, inEnglish(opening));
  assert.deepEqual(consoleErrors, []);
});

test('the browser\'s language chooses when nothing else does', async () => {
  for (const [locale, lang] of [['en-US', 'en'], ['de-DE', 'en'], ['ru-RU', 'ru']]) {
    const { context, page } = await openGame(browser, { locale });
    assert.equal((await edition(page)).lang, lang, locale);
    await context.close();
  }
  // ?lang= outranks the browser's language.
  const { page } = await openGame(browser, { locale: 'en-US', query: '?lang=ru' });
  assert.equal((await edition(page)).lang, 'ru');
});

test('a switch mid-night shows the same screen in the other language, and is kept', async () => {
  const night = readNight('routes/winning_night_stun_gun');
  const { page, consoleErrors } = await openGame(browser, { randomQueue: true, muted: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  await pressInTurn(page, night.presses.slice(0, 3));
  const russian = await screen(page);
  assert.deepEqual(russian, night.turns[2].shown);
  const condition = () => page.evaluate(() => document.getElementById('picCondition').textContent);
  const russianCondition = await condition();

  await page.click('#language');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  assert.deepEqual(await screen(page), { ...russian, text: inEnglish(russian.text) });
  assert.equal(await condition(), inEnglish(russianCondition));
  assert.equal((await edition(page)).switchOffers, 'Русский');

  // The night goes on in English where it stood.
  await pressInTurn(page, night.presses.slice(3, 4));
  const next = night.turns[3].shown;
  assert.deepEqual(await screen(page), { ...next, text: inEnglish(next.text) });

  // Kept for the next visit, and back to Russian by the same switch.
  await page.reload();
  await waitForIdle(page);
  assert.equal((await edition(page)).lang, 'en');
  await page.click('#language');
  await page.waitForFunction(() => document.documentElement.lang === 'ru');
  assert.equal((await edition(page)).switchOffers, 'English');
  assert.equal(await page.evaluate(() => localStorage.getItem('dorvalin.language')), 'ru');
  assert.deepEqual(consoleErrors, []);
});

test('a night left by the door is closed in English, with the tally', async () => {
  const { page } = await openGame(browser, { muted: true, query: '?lang=en' });
  await page.click('#end');
  const cover = await page.evaluate(() => ({
    title: document.getElementById('nightOverTitle').textContent,
    tally: document.getElementById('nightOverTally').textContent,
    button: document.getElementById('newGame').textContent,
  }));
  assert.equal(cover.title, inEnglish('Ночь окончена.'));
  assert.equal(cover.button, inEnglish('Новая ночь'));
  assert.ok(!CYRILLIC.test(cover.tally), cover.tally);
});

// The English Yes is Y, as in the terminal and the window (session/edition_keys.h); D,
// which only spelt да, answers nothing in English.
test('in English Y answers Yes and D answers nothing', async () => {
  // Left into the lane, then a yes-or-no question.
  const night = readNight('routes/stranger_knocked_down');
  assert.deepEqual(night.presses.slice(0, 2), ['levo', 'da']);
  const { page, consoleErrors } =
    await openGame(browser, { query: '?lang=en', randomQueue: true, muted: true });
  await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
  await page.click('#levo');
  await waitForIdle(page);
  const question = await screen(page);
  await page.keyboard.press('d');
  await waitForIdle(page);
  assert.deepEqual(await screen(page), question);
  await page.keyboard.press('y');
  await waitForIdle(page);
  const next = night.turns[1].shown;
  assert.deepEqual(await screen(page), { ...next, text: inEnglish(next.text) });
  assert.deepEqual(consoleErrors, []);
});
