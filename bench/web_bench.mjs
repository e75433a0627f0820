// The browser front end in headless Chromium: the game page's first complete screen
// against a static page with the same layout and pictures and no WebAssembly, the bytes
// sent before that screen, the time one press takes with sound muted, and the odds: the
// worker's time to be ready, the night table's size, and the time from the key to the odds
// on screen.
//   node bench/web_bench.mjs [--before OLD_SITE] [SITE]      (default build-web/site)
// --before measures another build's first screen in the same rounds, each against its
// own static page, so that a change is weighed under one and the same load.
import { rmSync, statSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { launchChromium, repo } from '../tests/web/harness.mjs';
import { serveSite } from '../web/serve.mjs';

const { values: options, positionals } = parseArgs({
  options: { before: { type: 'string' } }, allowPositionals: true,
});
const site = resolve(positionals[0] ?? resolve(repo, 'build-web/site'));
const ROUNDS = 41;
const PRESSES = 300;
const ODDS_ROUNDS = 3;
const ODDS_ASKED = 40;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) =>
  [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// The moment the page marks its first screen painted, and what had arrived by then.
async function firstScreen(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 },
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('dorvalin-first-screen').length);
  const figures = await page.evaluate(() => {
    const at = performance.getEntriesByName('dorvalin-first-screen')[0].startTime;
    const [navigation] = performance.getEntriesByType('navigation');
    const bytes = performance.getEntriesByType('resource')
      .filter((r) => r.responseEnd <= at)
      .reduce((sum, r) => sum + r.transferSize, navigation.transferSize);
    return { at, bytes };
  });
  await context.close();
  return figures;
}

// The game's first screen as plain HTML: what the static page shows without the game.
async function staticPage(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('dorvalin-first-screen').length);
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script, link[rel=modulepreload], link[rel=preload], link[rel=manifest]')
      .forEach((e) => e.remove());
    for (const id of ['life', 'money']) {
      copy.querySelector(`#${id}`).textContent = document.getElementById(id).value;
    }
    copy.querySelector('#Form1').setAttribute('aria-busy', 'false');
    const mark = document.createElement('script');
    mark.textContent = "addEventListener('load', () => " +
      "requestAnimationFrame(() => setTimeout(() => performance.mark('dorvalin-first-screen'))));";
    copy.querySelector('body').append(mark);
    return `<!doctype html>\n${copy.outerHTML}`;
  });
  await context.close();
  return html;
}

// The first night of seed 1, sound muted, once the game has started it.
async function mutedNight(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => { globalThis.dorvalinTest = { muted: true }; });
  await page.goto(`${url}?seed=1`);
  // The first screen comes before the game: wait for the game itself.
  await page.waitForFunction(() => document.getElementById('Form1').ariaBusy === 'false');
  return { context, page };
}

async function pressTimes(browser, url) {
  const { context, page } = await mutedNight(browser, url);
  const times = await page.evaluate(async (count) => {
    const form = document.getElementById('Form1');
    const idle = () => new Promise((done) => {
      if (form.getAttribute('aria-busy') === 'false') return done();
      const watch = new MutationObserver(() => {
        if (form.getAttribute('aria-busy') === 'false') { watch.disconnect(); done(); }
      });
      watch.observe(form, { attributes: true });
    });
    const buttons = ['levo', 'da', 'Прямо', 'pravo', 'net'].map((id) => document.getElementById(id));
    const out = [];
    for (let i = 0; i < count; i += 1) {
      const start = performance.now();
      buttons[i % buttons.length].click();
      await idle();
      out.push(performance.now() - start);
    }
    return out;
  }, PRESSES);
  await context.close();
  return times;
}

// One page from its first screen: the key pressed at once, the worker's time to be ready
// (the odds module and the night's table), then the key again from one state after another.
async function oddsTimes(browser, url) {
  const { context, page } = await mutedNight(browser, url);
  const figures = await page.evaluate(async (count) => {
    const hint = document.getElementById('oddsHint');
    const form = document.getElementById('Form1');
    const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    const until = (ready, target, options) => new Promise((done) => {
      if (ready()) return done();
      const watch = new MutationObserver(() => { if (ready()) { watch.disconnect(); done(); } });
      watch.observe(target, options);
    });
    const answered = () => hint.textContent.startsWith(' ');
    const askAndWait = async () => {
      hint.textContent = '';
      const start = performance.now();
      document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'i', bubbles: true }));
      await until(answered, hint, { childList: true, characterData: true, subtree: true });
      await painted();
      return performance.now() - start;
    };
    const first = await askAndWait();
    const solve = performance.getEntriesByName('dorvalin-odds-solved')[0].detail;
    const buttons = ['levo', 'da', 'Прямо', 'pravo', 'net'].map((id) => document.getElementById(id));
    const asked = [];
    const idle = () => until(() => form.getAttribute('aria-busy') === 'false', form,
                             { attributes: true });
    for (let i = 0; i < count; i += 1) {
      buttons[i % buttons.length].click();
      await idle();
      // A night that ended is asked how it went, not for the odds: the next one starts.
      if (!document.getElementById('nightOver').hidden) {
        document.getElementById('newGame').click();
        await idle();
      }
      asked.push(await askAndWait());
    }
    return { first, solve, asked };
  }, ODDS_ASKED);
  await context.close();
  return figures;
}

// The first screens of a site's game and of its static page, ROUNDS of each.
async function firstScreens(browser, site) {
  const server = await serveSite(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  // The static page is served beside the game, from the same folder.
  const staticFile = resolve(site, 'bench-static.html');
  writeFileSync(staticFile, await staticPage(browser, url));
  return {
    url,
    game: [],
    plain: [],
    // One round of each page.
    async round() {
      this.game.push(await firstScreen(browser, url));
      this.plain.push(await firstScreen(browser, `${url}bench-static.html`));
    },
    removeStaticPage() {
      rmSync(staticFile);
    },
    server,
    report(name) {
      const gameMs = median(this.game.map((f) => f.at));
      const plainMs = median(this.plain.map((f) => f.at));
      console.log(`Browser${name}, first complete screen: game ${gameMs.toFixed(1)} ms, ` +
                  `static page ${plainMs.toFixed(1)} ms, ratio ${(gameMs / plainMs).toFixed(2)} ` +
                  `(median of ${ROUNDS})`);
      console.log(`Browser${name}, bytes before first screen: ` +
                  `${(median(this.game.map((f) => f.bytes)) / 1024).toFixed(0)} KiB ` +
                  `(static page ${(median(this.plain.map((f) => f.bytes)) / 1024).toFixed(0)} KiB)`);
    },
  };
}

const browser = await launchChromium();
const measured = [await firstScreens(browser, site)];
if (options.before) measured.push(await firstScreens(browser, resolve(options.before)));
const [{ url }] = measured;
try {
  try {
    // Interleaved, so that a busy moment of the machine falls on every page alike.
    for (let i = 0; i < ROUNDS; i += 1) {
      for (const pages of measured) await pages.round();
    }
  } finally {
    measured.forEach((pages) => pages.removeStaticPage());
  }
  measured[0].report('');
  measured[1]?.report(' (--before)');
  const presses = await pressTimes(browser, url);
  console.log(`Browser, press with sound muted:     median ${(median(presses) * 1000).toFixed(0)} us, ` +
              `95th percentile ${(percentile(presses, 0.95) * 1000).toFixed(0)} us (${PRESSES} presses)`);
  const odds = [];
  for (let i = 0; i < ODDS_ROUNDS; i += 1) odds.push(await oddsTimes(browser, url));
  const asked = odds.flatMap((o) => o.asked);
  console.log(`Browser, the odds ready in the worker: median ${median(odds.map((o) => o.solve)).toFixed(0)} ms ` +
              `(module and night table fetched after the first screen); the key at the first screen ` +
              `to the odds shown ${median(odds.map((o) => o.first)).toFixed(0)} ms (median of ${ODDS_ROUNDS})`);
  console.log(`Browser, the night's table:          ${(statSync(resolve(site, 'night-odds.bin')).size / 1024).toFixed(1)} KiB ` +
              `over the wire (target 100 KiB)`);
  console.log(`Browser, key to odds shown, solved:  median ${median(asked).toFixed(1)} ms, ` +
              `95th percentile ${percentile(asked, 0.95).toFixed(1)} ms (${asked.length} keys; target 300 ms)`);
} finally {
  await browser.close();
  measured.forEach((pages) => pages.server.close());
}
