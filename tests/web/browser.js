// What the browser tests share: the build served on the loopback, headless
// Chromium with a phone's screen and touch, the game's probe, touch drags.
'use strict';
const { before, after } = require('node:test');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.js');

const ROOT = path.join(__dirname, '..', '..', 'build', 'web');
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true,
                isMobile: true };

let server;
const shared = { browser: null, address: '' };

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser'])
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch (e) { /* try the next name */ }
  throw new Error('no chromium on PATH (scripts/web.sh --test installs it)');
}

before(async () => {
  server = await serve(ROOT, '127.0.0.1', 0);
  shared.address = `http://127.0.0.1:${server.address().port}/index.html`;
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // A fresh profile folder each run: playwright makes one when none is given.
  shared.browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
});

after(async () => {
  if (shared.browser) await shared.browser.close();
  if (server) server.close();
});

// A phone of its own: a fresh browser context, so a fresh localStorage.
function newPhone() {
  return shared.browser.newContext(PHONE);
}

// The game in a new page of `context`, recording every console error.
async function openGame(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(shared.address);
  return page;
}

function probe(page) {
  return page.evaluate(() => Module.SugarWeb.probe());
}

// Waits until `check(probe)` holds; fails naming `what` after `seconds`.
async function waitFor(page, what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await probe(page).catch(() => null);
    if (last && check(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last seen: ${JSON.stringify(last && {
    page: last.page, playing: last.playing, calm: last.calm, score: last.score,
    texts: last.texts.map((t) => t.text) })}`);
}

// A finger put down at `from`, slid to `to` over a few frames and lifted (a
// tap when they are the same point).
async function touchDrag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p[0], y: p[1], id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  await page.waitForTimeout(40);
  for (let i = 1; i <= 4; ++i) {
    const t = i / 4;
    const at = [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await page.waitForTimeout(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function tapText(page, text) {
  const seen = await waitFor(page, `the text "${text}" on still panels`,
                             (p) => !p.panelsMoving && p.texts.some((t) => t.text === text));
  const at = seen.texts.find((t) => t.text === text).at;
  await touchDrag(page, at, at);
}

// The canvas's colour at a page point (CSS pixels).
function pixelAt(page, at) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('canvas');
    const ratio = canvas.width / canvas.clientWidth;
    return Array.from(canvas.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio),
                                                           1, 1).data);
  }, at);
}

async function playing(page) {
  return waitFor(page, 'level 1 in play with moves to make',
                 (p) => p.playing && p.calm && p.level === 1 && p.moves.length > 0);
}

module.exports = { newPhone, openGame, probe, waitFor, touchDrag, tapText, pixelAt, playing };
