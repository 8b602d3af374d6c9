// The browser's save in localStorage: damaged entries and refused writes.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { newPhone, openGame, waitFor, tapText, tapButton, levelMap, tapLevel, openAndLocked,
        playing } = require('./browser.js');

const PREFIX = 'sugar-seeds/';

function saved(page) {
  return page.evaluate((prefix) => {
    const entries = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(prefix)) entries[key.slice(prefix.length)] = localStorage.getItem(key);
    }
    return entries;
  }, PREFIX);
}

test('a damaged entry costs only itself: the rest is read and the raw value kept aside',
     async () => {
  const context = await newPhone();
  const page = await openGame(context);
  await waitFor(page, 'the game', (p) => p.page !== '');
  await context.addInitScript(([prefix]) => {
    // Once, before the game starts: a save with level 3 reached and a damaged inventory.
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.clear();
    localStorage.setItem(prefix + 'FirstPass', 'i:1');
    localStorage.setItem(prefix + 'Profile_current_level', 'i:3');
    localStorage.setItem(prefix + 'Profile_inventory', 'cut sh');
  }, [PREFIX]);
  page.errors = [];
  await page.reload();
  const map = await levelMap(page);
  // Level 3 reached: the levels up to it are open, the next is locked.
  assert.deepEqual(openAndLocked(map, [1, 2, 3, 4]),
                   { 1: 'open', 2: 'open', 3: 'open', 4: 'locked' });
  // The next profile write keeps the raw value aside, in the same flush that replaces it.
  // Any page change writes the profile; the store's button is a plain interface button.
  await tapButton(page, 'StoreButton');
  await waitFor(page, 'the store', (p) => p.page === 'Store');
  const entries = await saved(page);
  assert.equal(entries.Profile_inventory_damaged, 's:cut sh');
  assert.equal(entries.Profile_current_level, 'i:3');
  assert.notEqual(entries.Profile_inventory, 'cut sh');
  // The only error said which entry was damaged and where it went.
  assert.ok(page.errors.length >= 1, 'the damage is reported');
  for (const error of page.errors)
    assert.match(error, /Save entry "Profile_inventory" .*"Profile_inventory_damaged"/);
  await context.close();
});

test('a save the browser refuses part-way leaves every entry as it was', async () => {
  const context = await newPhone();
  const page = await openGame(context);
  await waitFor(page, 'level 1 in play', (p) => p.playing);
  const before = await saved(page);
  assert.ok(Object.keys(before).length > 0, 'the first start saved the profile');
  // The browser refuses one write in the middle of the profile's, after its
  // time of saving has changed (entries are written in the order of their keys).
  await page.evaluate((key) => {
    const setItem = Storage.prototype.setItem;
    window.refused = 0;
    window.restoreStorage = () => { Storage.prototype.setItem = setItem; };
    Storage.prototype.setItem = function (name, value) {
      if (name === key && window.refused++ === 0) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, name, value);
    };
  }, PREFIX + 'Profile_name');
  // Pausing writes the whole profile.
  await tapButton(page, 'PauseButton');
  await waitFor(page, 'the pause page', (p) => p.page === 'Pause');
  await page.waitForTimeout(200);
  const after = await saved(page);
  const refused = await page.evaluate(() => { window.restoreStorage(); return window.refused; });
  assert.ok(refused >= 1, 'the profile was written and refused');
  assert.deepEqual(after, before);
  // The refused changes stay buffered: the next write that the browser takes saves them.
  await tapText(page, 'Resume');
  await waitFor(page, 'the board again', (p) => p.page === 'Field');
  assert.notEqual((await saved(page)).Profile_last_save, before.Profile_last_save);
  assert.ok(page.errors.some((e) => /refused to save/.test(e)), `errors: ${page.errors}`);
  await context.close();
});

test('hiding the page pauses the level and saves; showing it again draws the game', async () => {
  const context = await newPhone();
  const page = await openGame(context);
  await playing(page);
  const before = await saved(page);
  // As when the player switches to another app: the page's visibility changes.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hidden = await saved(page);
  assert.notEqual(hidden.Profile_last_save, before.Profile_last_save, 'saved on hiding');
  const frames = await page.evaluate(() => Module.frameStats.frames);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => Module.frameStats.frames), frames, 'no frames while hidden');
  await setHidden(false);
  await waitFor(page, 'the pause page', (p) => p.page === 'Pause');
  await tapText(page, 'Resume');
  await playing(page);
  assert.deepEqual(page.errors, []);
  await context.close();
});
