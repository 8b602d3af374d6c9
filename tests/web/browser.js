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
    texts: last.texts.map((t) => t.text), buttons: last.buttons.map((b) => b.name),
    levels: last.levels.map((b) => `${b.level}${b.locked ? ' locked' : ''}`) })}`);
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

// The interface's button `name` (the HUD's are pictures without texts).
async function tapButton(page, name) {
  const seen = await waitFor(page, `the button "${name}" on still panels`,
                             (p) => !p.panelsMoving && p.buttons.some((b) => b.name === name));
  const at = seen.buttons.find((b) => b.name === name).at;
  await touchDrag(page, at, at);
}

// The level list's map buttons on screen, once the list shows and holds still.
function levelMap(page) {
  return waitFor(page, 'the level list with its map',
                 (p) => p.page === 'LevelList' && !p.panelsMoving && p.levels.length > 0);
}

// The map's button of `level`, where the map shows it now. The map takes a
// press as a tap only when it is short, so the finger lifts on the first frame
// that has seen it down; on a page still busy loading even that can come too
// late, so the tap is tried again until the page changes (at most 3 times).
async function tapLevel(page, level) {
  for (let tries = 1; ; ++tries) {
    const seen = await waitFor(page, `the map's button of level ${level}`,
                               (p) => p.page === 'LevelList' && !p.panelsMoving &&
                                      p.levels.some((b) => b.level === level));
    const [x, y] = seen.levels.find((b) => b.level === level).at;
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => drawn())));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
    if (tries === 3) return;
    const left = await waitFor(page, 'the tap to be taken', (p) => p.page !== 'LevelList', 2)
      .catch(() => null);
    if (left) return;
  }
}

// Which of `levels` the map shows open and which locked, for one assertion.
function openAndLocked(map, levels) {
  const state = {};
  for (const level of levels) {
    const button = map.levels.find((b) => b.level === level);
    state[level] = button ? (button.locked ? 'locked' : 'open') : 'not shown';
  }
  return state;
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

module.exports = { newPhone, openGame, probe, waitFor, touchDrag, tapText, tapButton, levelMap,
                   tapLevel, openAndLocked, pixelAt, playing };
