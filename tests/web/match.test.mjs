// Whole matches played on the phone page in Chromium, checked against the native script driver.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kPhone, nativeDump, playToResult, shownTexts, settle, snapshot, startMatch, serverAndBrowser, tap } from './support.mjs';

const env = serverAndBrowser();

async function phonePage() {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  return page;
}

async function done(page) {
  assert.deepEqual(page.errors, [], 'errors on the page');
  await page.context().close();
}

// The page shows exactly the labels the native game shows at the same frame, text for text.
function assertSameAsNative(shot) {
  const native = shownTexts(nativeDump(shot));
  const page = Object.fromEntries(Object.entries(shot.texts).filter(([id]) => id in native));
  assert.deepEqual(page, native);
  assert.deepEqual(Object.keys(native).filter((id) => !(id in shot.texts)), [], 'labels the page leaves out');
}

test('a BBL match by taps from the menu to the result shows what the native game shows', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2024`);
  await startMatch(page, ['t20', 'bbl'], 4, 6);
  await playToResult(page, { bowlFirst: 8 });
  const shot = await snapshot(page);
  assert.equal(shot.seed, '2024');
  assert.match(shot.texts.result, /Wins|Tie/);
  assert.match(shot.texts.scoreline, /^\d+\/\d+ \(\d+\.\d\)$/);
  assertSameAsNative(shot);
  await done(page);
});

test('a Test match by keys, simulating to the end of each innings, reaches its result', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=99`);
  await page.locator('[data-widget="test"]').waitFor();
  await page.keyboard.press('t');
  await page.locator('[data-widget="team1"]').selectOption({ index: 2 });
  await page.keyboard.press('c');
  await page.locator('[data-widget="scoreline"]').waitFor();
  await playToResult(page, { auto: true, keys: true });
  const shot = await snapshot(page);
  assert.ok(shot.entries.some((entry) => entry[1] === 'e'), 'simulate to the end was journaled');
  assert.ok(['InningsThree', 'InningsFour'].includes(shot.scene), shot.scene);
  assert.notEqual(shot.texts.result, '');
  await done(page);
});

test('a reload mid-match resumes it exactly, and play goes on as the native game', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=31`);
  await startMatch(page, ['t20', 'ipl'], 1, 5);
  for (let i = 0; i < 9; ++i) await tap(page, 'bowl');
  await tap(page, 'simulate');
  await settle(page);
  const before = await snapshot(page);
  const beforeDump = await page.evaluate(() => window.dicecricket.game.dump());
  await page.reload();
  await page.locator('[data-widget="scoreline"]').waitFor();
  const resumed = await snapshot(page);
  const resumedDump = await page.evaluate(() => window.dicecricket.game.dump());
  assert.equal(resumed.seed, before.seed);
  assert.deepEqual(resumed.entries, before.entries);
  assert.deepEqual(resumed.texts, before.texts);
  assert.deepEqual(resumedDump.objects, beforeDump.objects);
  assert.ok(resumed.frame >= before.frame);

  await tap(page, 'bowl');
  await tap(page, 'bowl');
  await settle(page);
  assertSameAsNative(await snapshot(page));
});

test('leaving a live match asks first, and the menu ends its journal', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=5`);
  await startMatch(page, ['odi'], 0, 1);
  await tap(page, 'bowl');
  await tap(page, 'back');
  const dialog = page.locator('#confirm');
  await dialog.getByRole('button', { name: 'Keep playing' }).tap();
  assert.equal((await snapshot(page)).scene, 'Scoreboard');
  await tap(page, 'back');
  await dialog.getByRole('button', { name: 'Leave' }).tap();
  await page.locator('[data-widget="test"]').waitFor();
  const shot = await snapshot(page);
  assert.equal(shot.scene, 'GameMode');
  assert.notEqual(shot.seed, '5', 'the next match rolls a fresh seed');
  assert.equal(await page.evaluate(() => localStorage.getItem('dicecricket.journal')), null);
  assert.match(page.url(), new RegExp(`seed=${shot.seed}$`));
});

test('an address with a seed the game cannot play gives a fresh match and says so', async () => {
  for (const seed of ['abc', '99999999999999999999']) {
    const page = await phonePage();
    await page.goto(`${env.server.url}?seed=${seed}`);
    await page.locator('#notice').waitFor();
    assert.match(await page.locator('#notice').textContent(), /is not a seed/);
    const shot = await snapshot(page);
    assert.equal(shot.scene, 'GameMode');
    assert.match(shot.seed, /^\d+$/);
    assert.notEqual(shot.seed, seed);
    await done(page);
  }
});

test('a damaged or foreign saved match is discarded with a notice, and the menu works', async () => {
  const foreign = JSON.stringify({ v: 1, game: 'another build', seed: '1', frame: 0, entries: [] });
  const cases = [['{"v":1,"seed":', /damaged/], [foreign, /another version/],
                 [JSON.stringify({ v: 1, game: null, seed: '1', frame: 5, entries: [[2, 'p', 'nosuch']] }), /./]];
  for (const [stored, notice] of cases) {
    const page = await phonePage();
    await page.goto(`${env.server.url}?seed=8`);
    await page.locator('[data-widget="test"]').waitFor();
    // The foreign case is foreign by its build; the last one is of this build but cannot replay.
    const text = stored.includes('"game":null')
        ? await page.evaluate((s) => s.replace('null', JSON.stringify(window.dicecricket.journal.game)), stored)
        : stored;
    await page.evaluate((s) => localStorage.setItem('dicecricket.journal', s), text);
    await page.goto(`${env.server.url}`);
    await page.locator('#notice').waitFor();
    assert.match(await page.locator('#notice').textContent(), notice);
    await tap(page, 'test');
    await page.locator('[data-widget="team1"]').waitFor();
    await done(page);
  }
});

test('nothing runs while the page is hidden, and the time away is not played afterwards', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=4`);
  await page.locator('[data-widget="test"]').waitFor();
  const frameNow = () => page.evaluate(() => window.dicecricket.frame);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenAt = await frameNow();
  await page.waitForTimeout(1500);
  assert.equal(await frameNow(), hiddenAt);
  await setHidden(false);
  await page.waitForFunction((f) => window.dicecricket.frame > f, hiddenAt);
  // Back from 1.5 s away: the game goes on from where it stopped, not 90 frames later.
  assert.ok((await frameNow()) - hiddenAt < 90, 'the 90 frames of the time away were played');
  await done(page);
});
