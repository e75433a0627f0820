// The page against the window: every control's box, the tab order, the accessible
// names and live regions; and at every size and zoom a page where nothing overlaps,
// nothing runs off, text grows with zoom and the mood picture is its file's pixels.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { openGame, pressInTurn, screen, site, useBrowser, waitForIdle } from './harness.mjs';
import { pictureDifference } from './pictures.mjs';
import { readNight } from './transcript.mjs';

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
  // The mood picture's own size, 97 × 113, fills its box exactly, centred in its panel.
  pic: [5775, 240, 1455, 1695],
};
const CONTROLS = Object.keys(TWIPS);
// The page's own controls beside the window's: kept clear of them at every size too.
const PAGE_CONTROLS = ['mute', 'odds'];
const BUTTONS = ['da', 'net', 'levo', 'Прямо', 'pravo', 'end'];

function boxes(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { x: r.x, y: r.y, width: r.width, height: r.height }];
  })), ['Form1', ...CONTROLS]);
}

test('on a wide screen the form is the window at twice its size, every control in its place', async () => {
  const { page, consoleErrors } = await openGame(browser, { viewport: { width: 1280, height: 800 } });
  const box = await boxes(page);
  assert.deepEqual([box.Form1.width, box.Form1.height], [982, 470]);
  for (const [id, [left, top, width, height]] of Object.entries(TWIPS)) {
    const b = box[id];
    const got = [b.x - box.Form1.x, b.y - box.Form1.y, b.width, b.height]
      .map((v) => Math.round((v / 2) * 15));
    for (const [i, want] of [left, top, width, height].entries()) {
      assert.ok(Math.abs(got[i] - want) <= 15, `${id}: ${got} against ${[left, top, width, height]}`);
    }
  }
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

async function accessibleNodes(context, page) {
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored);
}

test('every control has a Russian name; the story and the numbers are live regions', async () => {
  const { context, page } = await openGame(browser);
  const nodes = await accessibleNodes(context, page);
  const named = (name) => nodes.find((n) => n.name?.value === name);
  const live = (node) => node.properties?.find((p) => p.name === 'live')?.value.value;
  const want = {
    'Да': 'button', 'Нет': 'button', 'Влево': 'button', 'Вперёд': 'button',
    'Вправо': 'button', 'Выход': 'button', 'Здоровье': 'status', 'Деньги': 'status',
    'Рассказ': 'textbox', 'Аптечка': 'image', 'Монеты': 'image', 'Состояние': 'image',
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

test('the picture is described by the condition it shows, as the window describes it', async () => {
  const WORDS = { 'bmp/1.bmp': 'бодрое', 'bmp/2.bmp': 'сносное', 'bmp/3.bmp': 'помятое',
                  'bmp/4.bmp': 'тяжёлое', 'bmp/5.bmp': 'посмертное' };
  const seen = new Set();
  // Two nights whose health falls from the first picture to the second and the third.
  for (const name of ['routes/winning_night_stun_gun', 'routes/winning_night_rockers_pass']) {
    const night = readNight(name);
    const { context, page } = await openGame(browser, { randomQueue: true, muted: true });
    await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
    let described = null;
    for (const [i, control] of ['', ...night.presses].entries()) {
      if (control) await page.click(`[id="${control}"]`);
      await waitForIdle(page);
      const { picture } = await screen(page);
      if (picture === described) continue;
      const node = (await accessibleNodes(context, page)).find((n) => n.name?.value === 'Состояние');
      assert.equal(node?.description?.value, WORDS[picture], `${name}: ${picture}, after press ${i}`);
      described = picture;
      seen.add(picture);
    }
    await context.close();
  }
  assert.equal(seen.size, 3, `the nights showed ${[...seen]}`);
});

// A screen's size in device pixels and the browser's zoom, as a player has them.
const SIZES = [
  { viewport: { width: 1280, height: 800 }, zoom: 1 },
  { viewport: { width: 390, height: 844 }, zoom: 1 },
  { viewport: { width: 320, height: 640 }, zoom: 1 },
  { viewport: { width: 1280, height: 800 }, zoom: 2 },
  { viewport: { width: 390, height: 844 }, zoom: 2 },
  { viewport: { width: 320, height: 640 }, zoom: 2 },
];
const sizeName = ({ viewport, zoom }) => `${viewport.width}x${viewport.height}-zoom${zoom * 100}`;

// The window's own table lets a few boxes share an edge pixel (Yes and Exit, Left and
// Straight...): in the page laid out as the window, those pairs may overlap by as much.
function windowOverlaps() {
  const overlaps = {};
  for (const [i, a] of CONTROLS.entries()) {
    for (const b of CONTROLS.slice(i + 1)) {
      const [al, at, aw, ah] = TWIPS[a];
      const [bl, bt, bw, bh] = TWIPS[b];
      const w = Math.min(al + aw, bl + bw) - Math.max(al, bl);
      const h = Math.min(at + ah, bt + bh) - Math.max(at, bt);
      if (w > 0 && h > 0) overlaps[`${a} ${b}`] = Math.min(w, h) / 15;
    }
  }
  return overlaps;
}

// Everything that can go wrong with the page's boxes at this size, as messages.
function layoutFaults(page) {
  return page.evaluate(({ controls, buttons, windowOverlaps }) => {
    const faults = [];
    const rect = (element) => element.getBoundingClientRect();
    const page = document.scrollingElement;
    if (page.scrollWidth > innerWidth) faults.push(`the page scrolls sideways: ${page.scrollWidth}`);
    const boxes = controls.map((id) => [id, rect(document.getElementById(id))]);
    for (const [id, r] of boxes) {
      if (r.left < 0 || r.right > innerWidth || r.top + scrollY < 0) {
        faults.push(`${id} runs off the page: ${r.left}..${r.right} of ${innerWidth}`);
      }
    }
    for (const [i, [a, ra]] of boxes.entries()) {
      for (const [b, rb] of boxes.slice(i + 1)) {
        const w = Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left);
        const h = Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top);
        // Laid out as the window, the form is the window at twice its size.
        const shared = document.getElementById('Form1').offsetWidth === 982
          ? 2 * (windowOverlaps[`${a} ${b}`] ?? 0) : 0;
        if (w > 0.5 && h > 0.5 && Math.min(w, h) > shared + 0.5) {
          faults.push(`${a} and ${b} overlap by ${w} × ${h}`);
        }
      }
    }
    for (const id of ['life', 'money', 'Text3']) {
      const e = document.getElementById(id);
      if (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight) {
        faults.push(`${id} cuts its text: ${e.scrollWidth} × ${e.scrollHeight} in ${e.clientWidth} × ${e.clientHeight}`);
      }
    }
    for (const id of buttons) {
      const b = rect(document.getElementById(id));
      const p = rect(document.querySelector(`[id="${id}"] img`));
      if (p.left < b.left || p.right > b.right || p.top < b.top || p.bottom > b.bottom) {
        faults.push(`${id}'s picture spills out of the button`);
      }
    }
    return faults;
  }, { controls: [...CONTROLS, ...PAGE_CONTROLS], buttons: BUTTONS,
       windowOverlaps: windowOverlaps() });
}

// How tall a line of the story and of the health box is drawn, in device pixels: the
// size a player sees, whatever scaled it.
function textSizes(page) {
  return page.evaluate(() => Object.fromEntries(['Text3', 'life'].map((id) => {
    const text = document.createRange();
    text.selectNodeContents(document.getElementById(id));
    return [id, text.getClientRects()[0].height * devicePixelRatio];
  })));
}

for (const size of SIZES) {
  test(`at ${sizeName(size)} nothing overlaps or runs off, and the face is its file`, async () => {
    // Until the first turn that changes the mood picture.
    const night = readNight('routes/winning_night_stun_gun');
    const k = night.turns.findIndex((t) => t.shown.picture !== night.opening.shown.picture);
    const { page, consoleErrors } = await openGame(browser, { ...size, randomQueue: true, muted: true });
    await page.evaluate((f) => dorvalinTest.queueFractions(...f), night.fractions);
    mkdirSync(screenshots, { recursive: true });
    for (const [when, presses] of [['start', []], ['changed', night.presses.slice(0, k + 1)]]) {
      await pressInTurn(page, presses);
      assert.deepEqual(await layoutFaults(page), [], `${when}`);
      assert.equal(await pictureDifference(page), null, `${when}`);
      await page.screenshot({ path: resolve(screenshots, `${sizeName(size)}-${when}.png`),
                              fullPage: true });
    }
    assert.deepEqual(consoleErrors, []);
  });
}

test('zoom makes the story and the numbers larger on screen, never the same', async () => {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
    const sizes = [];
    for (const zoom of [1, 1.5, 2]) {
      const { context, page } = await openGame(browser, { viewport, zoom });
      sizes.push(await textSizes(page));
      await context.close();
    }
    for (let i = 1; i < sizes.length; i += 1) {
      for (const id of ['Text3', 'life']) {
        assert.ok(sizes[i][id] > sizes[i - 1][id],
          `${viewport.width} px: ${id} ${sizes.map((s) => s[id]).join(' → ')} device px`);
      }
    }
  }
});

test('on a phone the buttons are large enough to touch and the story is readable', async () => {
  const { page } = await openGame(browser, { viewport: { width: 390, height: 844 } });
  const fit = await page.evaluate((buttons) => ({
    storyFont: parseFloat(getComputedStyle(document.getElementById('Text3')).fontSize),
    small: buttons.filter((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.width < 44 || r.height < 44;
    }),
  }), BUTTONS);
  assert.ok(fit.storyFont >= 14, `story text ${fit.storyFont} px`);
  assert.deepEqual(fit.small, []);
});

// On a short screen the cover at the end of a night keeps its own button in sight, and
// whatever it covers of the passage, the numbers, the sound and the odds can be scrolled
// up above it.
const SHORT_SIZES = [
  { viewport: { width: 1280, height: 600 }, zoom: 1 },
  { viewport: { width: 844, height: 390 }, zoom: 1 },
  { viewport: { width: 390, height: 520 }, zoom: 1 },
  { viewport: { width: 1280, height: 800 }, zoom: 2 },
  { viewport: { width: 390, height: 844 }, zoom: 2 },
];
for (const size of SHORT_SIZES) {
  test(`at ${sizeName(size)} the end of a night hides nothing the player needs`, async () => {
    const { page, consoleErrors } = await openGame(browser, { ...size, query: '?seed=1',
                                                              muted: true });
    // The rockers' den: dead at the fourth press.
    await pressInTurn(page, ['levo', 'net', 'da', 'levo']);
    assert.equal(await page.isVisible('#nightOver'), true);
    const faults = await page.evaluate((needed) => {
      const found = [];
      const coverTop = () => document.getElementById('nightOver').getBoundingClientRect().top;
      const button = document.getElementById('newGame').getBoundingClientRect();
      if (button.top < 0 || button.bottom > innerHeight) found.push('Новая ночь is off the screen');
      for (const id of needed) {
        const element = document.getElementById(id);
        element.scrollIntoView({ block: 'nearest' });
        const r = element.getBoundingClientRect();
        const seen = Math.min(r.bottom, coverTop()) - Math.max(r.top, 0);
        if (seen < Math.min(r.height, 60) - 0.5) {
          found.push(`${id}: ${seen.toFixed(0)} of ${r.height.toFixed(0)} px above the cover`);
        }
      }
      return found;
    }, ['Text3', 'life', 'money', ...PAGE_CONTROLS]);
    assert.deepEqual(faults, []);
    await page.evaluate(() => document.getElementById('Text3').scrollIntoView({ block: 'nearest' }));
    await page.screenshot({ path: resolve(screenshots, `${sizeName(size)}-night-over.png`) });
    assert.deepEqual(consoleErrors, []);
  });
}

// On a small screen, each press brings the story into sight, the cover of the night's end
// is opaque and leaves the closing passage readable above it, and asking there how the
// night went grows the cover without hiding the sound, odds and language buttons.
const SMALL_SIZES = [
  { viewport: { width: 390, height: 844 }, zoom: 1 },
  { viewport: { width: 320, height: 640 }, zoom: 2 },
];
for (const size of SMALL_SIZES) {
  test(`at ${sizeName(size)} the story is in sight after a press, and the end of the night covers little`, async () => {
    const { page, consoleErrors } = await openGame(browser, { ...size, query: '?seed=1',
                                                              muted: true });
    // How much of the story shows, between the top of the screen and the cover if any.
    const storySeen = () => page.evaluate(() => {
      const r = document.getElementById('Text3').getBoundingClientRect();
      const cover = document.getElementById('nightOver');
      const bottom = cover.hidden ? innerHeight : cover.getBoundingClientRect().top;
      return { top: r.top, seen: Math.min(r.bottom, bottom) - Math.max(r.top, 0),
               height: r.height };
    });
    // The rockers' den: dead at the fourth press. Before each, the page is scrolled up to
    // the numbers, as a player reading them leaves it.
    for (const control of ['levo', 'net', 'da', 'levo']) {
      await page.evaluate(() => scrollTo(0, 0));
      await pressInTurn(page, [control]);
      const story = await storySeen();
      assert.ok(story.top >= -0.5 && story.seen >= Math.min(story.height, 80) - 0.5,
                `after ${control}: ${JSON.stringify(story)}`);
    }
    assert.equal(await page.isVisible('#nightOver'), true);
    const cover = await page.evaluate(() => {
      const element = document.getElementById('nightOver');
      return { background: getComputedStyle(element).backgroundColor,
               share: element.offsetHeight / innerHeight };
    });
    assert.match(cover.background, /^rgb\(/, 'the story shows through the cover');
    assert.ok(cover.share <= 0.5, `the cover takes ${(cover.share * 100).toFixed(0)} % of the screen`);

    // The verdict, or word that it is being worked out, grows the cover; the cover's watch
    // answers a frame later.
    await page.click('#odds');
    await page.waitForFunction(() => !document.getElementById('nightOverVerdict').hidden);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() =>
      requestAnimationFrame(done))));
    const hidden = await page.evaluate((ids) => {
      const coverTop = document.getElementById('nightOver').getBoundingClientRect().top;
      const button = document.getElementById('newGame').getBoundingClientRect();
      return [...ids.filter((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return r.top < -0.5 || r.bottom > coverTop + 0.5;
      }), ...(button.top < 0 || button.bottom > innerHeight ? ['newGame'] : [])];
    }, ['mute', 'odds', 'language']);
    assert.deepEqual(hidden, []);
    await page.screenshot({ path: resolve(screenshots, `${sizeName(size)}-verdict.png`) });
    assert.deepEqual(consoleErrors, []);
  });
}

// Long words break by the language's rules, with a hyphen, never at any letter; a copy of
// the story is its words as written.
test('at 320x640-zoom200 the story breaks long words with a hyphen, and copies without one', async () => {
  const { page } = await openGame(browser, { viewport: { width: 320, height: 640 }, zoom: 2,
                                             muted: true });
  await page.waitForFunction(() => document.getElementById('Text3').textContent.includes('\u00ad'));
  const breaks = await page.evaluate(() => {
    const node = document.getElementById('Text3').firstChild;
    const text = node.textContent;
    const range = document.createRange();
    const topOf = (i) => {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const rects = range.getClientRects();
      return rects[rects.length - 1]?.top;
    };
    const found = { hyphenated: 0, bare: [] };
    let last = null;
    for (let i = 0; i < text.length; i += 1) {
      const top = topOf(i);
      if (top === undefined) continue;
      if (last !== null && top > last.top + 1 && /\p{L}/u.test(text[i])) {
        if (text[last.i] === '\u00ad') found.hyphenated += 1;
        else if (/\p{L}/u.test(text[last.i])) found.bare.push(text.slice(last.i - 5, i + 5));
      }
      last = { i, top };
    }
    return found;
  });
  assert.deepEqual(breaks.bare, [], 'words broken with no hyphen');
  assert.ok(breaks.hyphenated > 0, 'no word is broken at all: the test shows nothing');
  const copied = await page.evaluate(() => {
    const story = document.getElementById('Text3');
    getSelection().selectAllChildren(story);
    const data = new DataTransfer();
    story.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true,
                                                     cancelable: true }));
    return { copied: data.getData('text/plain'), shown: story.textContent };
  });
  assert.equal(copied.copied, copied.shown.replaceAll('\u00ad', ''));
  assert.doesNotMatch(copied.copied, /\u00ad/);
});
