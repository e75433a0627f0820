// The page against the window: every control's box, the tab order, the accessible
// names and live regions; and the phone's re-flowed column.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { openGame, site, useBrowser } from './harness.mjs';

const browser = useBrowser();
const screenshots = resolve(site, '../screenshots');

// The window's controls: left, top, width, height in twips.
const TWIPS = {
  life: [360, 1440, 735, 285],
  da: [3000, 1200, 855, 735],
  net: [4680, 1200, 855, 735],
  levo: [3000, 360, 855, 615],
  'Прямо': [3840, 120, 855, 855],
  pravo: [4680, 360, 855, 615],
  end: [3840, 1080, 855, 975],
  money: [1680, 1440, 735, 285],
  Text3: [120, 2160, 7095, 1245],
  Image2: [360, 480, 705, 705],
  Image1: [1560, 240, 975, 1095],
  // The mood picture's own size, 97 × 113, fills its box exactly.
  pic: [5880, 240, 1455, 1695],
};

function boxes(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { x: r.x, y: r.y, width: r.width, height: r.height }];
  })), ['Form1', ...Object.keys(TWIPS)]);
}

test('on a wide screen every control has its place and size, scaled to fit', async () => {
  const { page, consoleErrors } = await openGame(browser, { viewport: { width: 1280, height: 800 } });
  const box = await boxes(page);
  const scale = box.Form1.width / 491;
  assert.ok(Math.abs(box.Form1.height / scale - 235) < 0.5, 'the form keeps its proportions');
  assert.ok(scale > 2.5 && box.Form1.width <= 1280 && box.Form1.height <= 800, 'scaled up to fit');
  for (const [id, [left, top, width, height]] of Object.entries(TWIPS)) {
    const b = box[id];
    const got = [(b.x - box.Form1.x) / scale, (b.y - box.Form1.y) / scale, b.width / scale,
                 b.height / scale].map((v) => Math.round(v * 15));
    for (const [i, want] of [left, top, width, height].entries()) {
      assert.ok(Math.abs(got[i] - want) <= 15, `${id}: ${got} against ${[left, top, width, height]}`);
    }
  }
  mkdirSync(screenshots, { recursive: true });
  await page.screenshot({ path: resolve(screenshots, 'wide-1280x800.png') });
  assert.deepEqual(consoleErrors, []);
});

test('the tab order is the window\'s, starting in the health box', async () => {
  const { page } = await openGame(browser);
  const order = [await page.evaluate(() => document.activeElement.id)];
  for (let i = 0; i < 8; i += 1) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['life', 'da', 'net', 'levo', 'Прямо', 'pravo', 'end', 'money', 'Text3']);
  const tooltips = await page.evaluate(() => ['da', 'net', 'levo', 'Прямо', 'pravo', 'end']
    .map((id) => document.getElementById(id).title));
  assert.deepEqual(tooltips, ['Да', 'Нет', 'Влево', 'Вперёд', 'Вправо', 'Выход']);
  assert.equal(await page.title(), 'Дорвалин');
});

test('every control has a Russian name; the story and the numbers are live regions', async () => {
  const { context, page } = await openGame(browser);
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = (name) => nodes.find((n) => n.name?.value === name && !n.ignored);
  const live = (node) => node.properties?.find((p) => p.name === 'live')?.value.value;
  const want = {
    'Да': 'button', 'Нет': 'button', 'Влево': 'button', 'Вперёд': 'button',
    'Вправо': 'button', 'Выход': 'button', 'Здоровье': 'status', 'Деньги': 'status',
    'Рассказ': 'textbox', 'Аптечка': 'image', 'Монеты': 'image', 'Настроение': 'image',
  };
  for (const [name, role] of Object.entries(want)) {
    const node = named(name);
    assert.ok(node, `nothing is named ${name}`);
    assert.equal(node.role.value, role, name);
  }
  for (const name of ['Рассказ', 'Здоровье', 'Деньги']) {
    assert.equal(live(named(name)), 'polite', `${name} is announced`);
  }
});

test('on a phone the controls re-flow: no sideways scroll, readable text, buttons to touch', async () => {
  const { page, consoleErrors } = await openGame(browser, { viewport: { width: 390, height: 844 } });
  const fit = await page.evaluate(() => {
    const rect = (id) => document.getElementById(id).getBoundingClientRect();
    const controls = ['life', 'da', 'net', 'levo', 'Прямо', 'pravo', 'end', 'money', 'Text3',
                      'pic', 'Image1', 'Image2'];
    return {
      scrollWidth: document.scrollingElement.scrollWidth,
      storyFont: parseFloat(getComputedStyle(document.getElementById('Text3')).fontSize),
      storyFits: document.getElementById('Text3').scrollHeight <=
                 document.getElementById('Text3').clientHeight,
      outside: controls.filter((id) => rect(id).left < 0 || rect(id).right > innerWidth),
      small: ['da', 'net', 'levo', 'Прямо', 'pravo', 'end']
        .filter((id) => rect(id).width < 44 || rect(id).height < 44),
    };
  });
  assert.equal(fit.scrollWidth, 390);
  assert.ok(fit.storyFont >= 14, `story text ${fit.storyFont} px`);
  assert.ok(fit.storyFits, 'the story is not cut off');
  assert.deepEqual(fit.outside, []);
  assert.deepEqual(fit.small, []);
  await page.screenshot({ path: resolve(screenshots, 'phone-390x844.png'), fullPage: true });
  assert.deepEqual(consoleErrors, []);
});
