// The browser build in headless Chromium on a phone's screen, played by touch.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { newPhone, openGame, probe, waitFor, touchDrag, pixelAt, playing, levelMap,
        openAndLocked } = require('./browser.js');

test('the game starts on a phone screen and draws the board where its cells are', async (t) => {
  const context = await newPhone();
  const page = await openGame(context);
  const board = await playing(page);
  const stats = await page.evaluate(() => Module.frameStats);
  t.diagnostic(`first frame ${stats.firstFrame.toFixed(0)} ms after the page was opened`);
  // The canvas takes the whole window at the device's pixel ratio.
  const size = await page.evaluate(() => [document.getElementById('canvas').width,
                                         document.getElementById('canvas').height]);
  assert.deepEqual(size, [Math.round(412 * 2.625), Math.round(915 * 2.625)]);

  assert.ok(board.cells.length >= 25, `a board of cells, got ${board.cells.length}`);
  const background = await pixelAt(page, [4, 4]);
  const colours = new Set();
  for (const cell of board.cells) {
    const pixel = await pixelAt(page, cell);
    assert.notDeepEqual(pixel, background, `the cell at ${cell} shows the background`);
    colours.add(pixel.slice(0, 3).join(','));
  }
  // Chips of several colours, not one flat fill.
  assert.ok(colours.size >= 4, `chips of at least 4 colours, saw ${colours.size}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a touch drag between two chips swaps them, scores and opens the sound', async () => {
  const context = await newPhone();
  const page = await openGame(context);
  const board = await playing(page);
  const move = board.moves[0];
  const before = [await pixelAt(page, move.from), await pixelAt(page, move.to)];
  await touchDrag(page, move.from, move.to);
  const after = await waitFor(page, 'the score to change', (p) => p.score !== board.score, 10);
  assert.ok(after.score > board.score);
  await waitFor(page, 'the board to settle', (p) => p.calm);
  const now = [await pixelAt(page, move.from), await pixelAt(page, move.to)];
  assert.notDeepEqual(now, before, 'the two cells look as they did before the swap');
  // The first touch opened the sound, and the level's music plays on.
  const sound = await page.evaluate(() => {
    const audio = Module.SugarWeb.audio;
    const looping = [...audio.voices.values()].filter((v) => v.loop && v.node);
    return { state: audio.context && audio.context.state, music: looping.length };
  });
  assert.equal(sound.state, 'running');
  assert.ok(sound.music >= 1, 'a looping voice plays');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a level won by touch is shown won after a reload', async (t) => {
  const context = await newPhone();
  const page = await openGame(context);
  await playing(page);
  await page.evaluate(() => { Module.frameStats.spent = []; });
  let moves = 0;
  for (;;) {
    const now = await waitFor(page, 'a calm board or the end of the level',
                              (p) => (p.playing && p.calm && p.moves.length > 0) || !p.playing, 30);
    if (!now.playing) break;
    // The move that promises most, as a player after the level would pick.
    const best = now.moves.reduce((a, b) => (b.potential > a.potential ? b : a));
    await touchDrag(page, best.from, best.to);
    ++moves;
    assert.ok(moves <= 60, 'the level should be won within its moves');
    await page.waitForTimeout(100);
  }
  const spent = await page.evaluate(() => Module.frameStats.spent.slice());
  spent.sort((a, b) => a - b);
  const mean = spent.reduce((a, b) => a + b, 0) / spent.length;
  t.diagnostic(`frame time while cascading: mean ${mean.toFixed(2)} ms, 95th percentile ` +
               `${spent[Math.floor(spent.length * 0.95)].toFixed(2)} ms over ${spent.length} frames`);
  await waitFor(page, 'the win page', (p) => p.page.startsWith('YouWin') || p.page === 'YouLose', 60);
  assert.match((await probe(page)).page, /^YouWin/, 'the level was won');

  await page.reload();
  const map = await levelMap(page);
  // The won level opened the next one; the one after stays locked.
  assert.deepEqual(openAndLocked(map, [1, 2, 3]), { 1: 'open', 2: 'open', 3: 'locked' });
  assert.deepEqual(page.errors, []);
  await context.close();
});
