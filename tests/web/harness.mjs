// What every browser test shares: the built site served on 127.0.0.1, the system's
// Chromium started headless, and a page that records console errors and, when asked,
// the sound cues it plays and a random queue the test fills.
//
// DORVALIN_SITE names the site (default build-web/site). A browser that cannot start
// fails the test; nothing is skipped.
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serveSite } from '../../web/serve.mjs';

export const repo = resolve(fileURLToPath(import.meta.url), '../../..');
export const site = process.env.DORVALIN_SITE ?? resolve(repo, 'build-web/site');

const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  // Cues start from test clicks as from a player's; headless has no one to allow it.
  '--autoplay-policy=no-user-gesture-required',
];

// The browser's profile and whatever else it writes go to a home of this run's own
// (tools/own-home.sh), run by hand or by CTest; each page then opens in a fresh context,
// so the game's storage starts empty and dies with it. A player's browser is never used.
const ownHome = Object.fromEntries(
  execFileSync(resolve(repo, 'tools/own-home.sh'), ['--for-caller'], { encoding: 'utf8' })
    .trim().split('\n').map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]));

export function launchChromium() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS,
                           env: { ...process.env, ...ownHome } });
}

// One server and one browser per test file, closed when the file's tests are done.
export function useBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serveSite(site);
    shared.url = `http://127.0.0.1:${shared.server.address().port}/`;
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// Records every cue the page starts: its file, its length, when it started and ended.
function recordCues() {
  const names = new WeakMap();
  const pageFetch = window.fetch;
  window.fetch = async (...args) => {
    const response = await pageFetch(...args);
    const readBytes = response.arrayBuffer.bind(response);
    response.arrayBuffer = async () => {
      const bytes = await readBytes();
      names.set(bytes, decodeURIComponent(new URL(response.url).pathname.slice(1)));
      return bytes;
    };
    return response;
  };
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = async function (bytes, ...rest) {
    const name = names.get(bytes);
    const buffer = await decode.call(this, bytes, ...rest);
    names.set(buffer, name);
    return buffer;
  };
  window.cueLog = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const entry = { file: names.get(this.buffer), seconds: this.buffer.duration,
                    started: performance.now(), ended: null };
    window.cueLog.push(entry);
    this.addEventListener('ended', () => { entry.ended = performance.now(); });
    return start.apply(this, args);
  };
}

// options: { randomQueue, muted, recordCues, viewport, zoom, query, serviceWorkers,
// missing, locale, odds, routes, asAPlayer, waitForGame, today }, asAPlayer: no test hooks at
// all; missing: site files that answer 404; locale: the browser's language, a Russian
// player's unless said; routes: [match, handler] pairs for page.route, set before the page
// loads. Without odds the odds worker's script is never answered: a page that is not asked
// for the odds spends no processor on solving them while the other pages of the test run.
// waitForGame: false returns as soon as the page has loaded, its game perhaps not yet.
// today: 'YYYY-MM-DD', the date the page's calendar shows (the night of the day).
// zoom is the browser's: a page zoomed to 2 on a 390 px screen lays out
// in 195 CSS pixels, each drawn as 2 × 2 device pixels.
export async function openGame(shared, options = {}) {
  const zoom = options.zoom ?? 1;
  const { width, height } = options.viewport ?? { width: 1280, height: 800 };
  const context = await shared.browser.newContext({
    viewport: { width: Math.round(width / zoom), height: Math.round(height / zoom) },
    deviceScaleFactor: zoom,
    serviceWorkers: options.serviceWorkers ?? 'block',
    locale: options.locale ?? 'ru-RU',
  });
  const page = await context.newPage();
  const consoleErrors = [];
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(e.message));
  if (!options.asAPlayer) {
    await page.addInitScript((hooks) => { globalThis.dorvalinTest = hooks; },
      { randomQueue: !!options.randomQueue, muted: !!options.muted, today: options.today });
  }
  if (options.recordCues) await page.addInitScript(recordCues);
  for (const file of options.missing ?? []) await answerNotFound(page, file);
  for (const [match, handler] of options.routes ?? []) await page.route(match, handler);
  if (!options.odds) await page.route((url) => url.pathname === '/odds-worker.js', () => {});
  if (options.waitForGame === false) {
    await page.goto(shared.url + (options.query ?? ''), { waitUntil: 'commit' });
    return { context, page, consoleErrors };
  }
  await page.goto(shared.url + (options.query ?? ''));
  await waitForIdle(page);
  return { context, page, consoleErrors };
}

export async function answerNotFound(page, file) {
  await page.route((url) => decodeURIComponent(url.pathname) === `/${file}`,
    (route) => route.fulfill({ status: 404, body: 'not found' }));
}

// Until the page has played back every press made so far.
export async function waitForIdle(page) {
  await page.waitForFunction(
    () => document.getElementById('Form1').getAttribute('aria-busy') === 'false',
    null, { timeout: 60_000 });
}

// Clicks each control in turn, each turn played back before the next click.
export async function pressInTurn(page, controls) {
  for (const control of controls) {
    await page.click(`[id="${control}"]`);
    await waitForIdle(page);
  }
}

// What the player sees: the story (its words, without the soft hyphens that break them),
// the two numbers and the mood picture's file.
export function screen(page) {
  return page.evaluate(() => ({
    text: document.getElementById('Text3').textContent.replaceAll('\u00ad', ''),
    life: document.getElementById('life').value,
    money: document.getElementById('money').value,
    picture: document.getElementById('pic').src &&
      decodeURIComponent(new URL(document.getElementById('pic').src).pathname.slice(1)),
  }));
}
