// Whole matches played on the phone page in Chromium, checked against the native script driver.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertSameAsNative, closePhonePage, kPhone, nativeDump, newPhonePage, playToResult, shownTexts, settle,
         snapshot, startMatch, serverAndBrowser, tap } from './support.mjs';

const env = serverAndBrowser();

const phonePage = (options) => newPhonePage(env.browser, options);
const done = closePhonePage;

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

// A saved match that cannot be played again, damaged or refused in its replay, however large,
// is kept aside under its own key and said, and the menu is back; one of another build is
// discarded with its own notice.
test('a damaged saved match is kept aside, a foreign one discarded, each with a notice, and the menu works', async () => {
  const foreign = JSON.stringify({ v: 1, game: 'another build', seed: '1', frame: 0, entries: [] });
  // The game marked GAME is this build's: these are whole journals the game refuses.
  const ofThisBuild = (entries, frame) => JSON.stringify({ v: 1, game: 'GAME', seed: '1', frame, entries });
  const presses = Array.from({ length: 150000 }, (_, i) => [i, 'p', 'no-such-button']);
  const cases = [
    { name: 'cut short', stored: '{"v":1,"seed":', notice: /damaged/, kept: true },
    { name: 'foreign', stored: foreign, notice: /another version/, kept: false },
    { name: 'refused in its replay', stored: ofThisBuild([[2, 'p', 'nosuch']], 5), notice: /damaged/, kept: true },
    { name: '4 MiB of presses refused', stored: ofThisBuild(presses, 150000), notice: /damaged/, kept: true },
    { name: '5 MB of text', stored: '['.repeat(5000000), notice: /damaged/, kept: true },
  ];
  for (const c of cases) {
    const page = await phonePage();
    await page.goto(`${env.server.url}?seed=8`);
    await page.locator('[data-widget="test"]').waitFor();
    const text = await page.evaluate((s) => s.replace('"GAME"', JSON.stringify(window.dicecricket.journal.game)), c.stored);
    await page.evaluate((s) => localStorage.setItem('dicecricket.journal', s), text);
    await page.goto(`${env.server.url}`);
    await page.locator('#notice').waitFor();
    assert.match(await page.locator('#notice').textContent(), c.notice, c.name);
    const [saved, damaged] = await page.evaluate(() => ['', '.damaged'].map((k) => localStorage.getItem(`dicecricket.journal${k}`)));
    assert.notEqual(saved, text, `${c.name}: not left to fail again`);
    assert.equal(damaged === text, c.kept, `${c.name}: kept aside`);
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
  // Ninety frames of the browser's own while the page is hidden: 1.5 s of a 60 Hz display.
  await page.evaluate(() => new Promise((resolve) => {
    let drawn = 0;
    const frame = () => (++drawn === 90 ? resolve() : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  }));
  assert.equal(await frameNow(), hiddenAt);
  await setHidden(false);
  await page.waitForFunction((f) => window.dicecricket.frame > f, hiddenAt);
  // Back from those frames away: the game goes on from where it stopped, not 90 frames later.
  assert.ok((await frameNow()) - hiddenAt < 90, 'the 90 frames of the time away were played');
  await done(page);
});

const shown = (page, id) => page.locator(`#scene [data-widget="${id}"]`).count().then((n) => n > 0);
const savedJournal = (page) => page.evaluate(() => localStorage.getItem('dicecricket.journal'));

// The centre of a control, where a thumb taps it. The board is drawn afresh whenever a widget
// comes or goes (the target line goes at the first frame of a first innings), and a control
// replaced while it is measured has no box: then the one shown now is measured.
async function centre(page, id) {
  const control = page.locator(`#scene [data-widget="${id}"]`);
  let box = null;
  for (let attempt = 0; attempt < 10 && box === null; ++attempt) {
    await control.waitFor({ state: 'visible' });
    box = await control.boundingBox();
  }
  assert.ok(box, `${id} stays on the board long enough to be measured`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Bowls ball by ball, closing any ad, until `done(page)` holds.
async function bowlUntil(page, done) {
  for (let ball = 0; ball < 400 && !(await done(page)); ++ball) {
    if (await shown(page, 'ad.close')) await tap(page, 'ad.close');
    else if (await shown(page, 'next')) await tap(page, 'next');
    else await tap(page, 'bowl').catch(() => {});
  }
}

test('the deciding ball then a tap where Bowl was keeps the result on screen, also after a reload', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=904`);
  await startMatch(page, ['t20', 'bbl'], 0, 0);
  const bowl = await centre(page, 'bowl');
  await bowlUntil(page, (p) => shown(p, 'result'));
  const entries = (await snapshot(page)).entries;
  assert.deepEqual(entries.at(-1).slice(1), ['p', 'bowl'], 'the deciding ball was bowled');
  await page.touchscreen.tap(bowl.x, bowl.y);
  // A deliberate tap after the stray one: the panel's Scorecard opens the card, and the
  // stray tap has changed nothing.
  await page.getByRole('button', { name: 'Scorecard' }).first().tap();
  await page.locator('#book').waitFor();
  const shot = await snapshot(page);
  assert.deepEqual(shot.entries, entries);
  assert.match(shot.texts.result, /Wins|Tie/);
  assert.notEqual(await savedJournal(page), null, 'the decided match is still saved');
  await page.reload();
  await page.locator('#scene [data-widget="result"]').waitFor();
  assert.deepEqual((await snapshot(page)).texts, shot.texts);
  await done(page);
});

test('a tap where Simulate or Bowl was, just after an innings ends, opens nothing', async () => {
  const page = await phonePage();
  await page.addInitScript(() => {
    window.dialogsOpened = 0;
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function open() {
      ++window.dialogsOpened;
      return showModal.call(this);
    };
  });
  await page.goto(`${env.server.url}?seed=904`);
  await startMatch(page, ['t20', 'bbl'], 0, 0);
  const simulate = await centre(page, 'simulate');
  const bowl = await centre(page, 'bowl');
  for (let ball = 0; ball < 130 && !(await shown(page, 'next')); ++ball) await tap(page, 'bowl').catch(() => {});
  await page.touchscreen.tap(simulate.x, simulate.y);
  await page.touchscreen.tap(bowl.x, bowl.y);
  const board = await snapshot(page);
  assert.equal(board.scene, 'Scoreboard');
  await tap(page, 'next');
  await page.locator('[data-widget="chase"]').waitFor();
  const after = await snapshot(page);
  assert.deepEqual(after.entries.slice(0, -1), board.entries, 'the stray taps pressed nothing');
  assert.deepEqual(after.entries.at(-1).slice(1), ['p', 'next']);
  assert.equal(await page.evaluate(() => window.dialogsOpened), 0, 'no dialog opened');
  await done(page);
});

test('the result is the headline, in view at the top on a phone upright, small and on its side', async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }, { width: 844, height: 390 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    const page = await phonePage({ viewport });
    await page.addInitScript(() => {
      navigator.share = async (data) => {
        window.shared = data;
      };
    });
    await page.goto(`${env.server.url}?seed=904`);
    await startMatch(page, ['t20', 'bbl'], 0, 0);
    // Scrolled down to the bowling card when the match ends, once the board is drawn whole.
    await settle(page);
    await page.locator('[data-widget="bowler6.name"]').scrollIntoViewIfNeeded();
    await playToResult(page, { auto: true });
    await settle(page);
    const boxes = await page.evaluate(() => {
      const box = (el) => el.getBoundingClientRect().toJSON();
      const margin = document.querySelector('[data-widget="result.margin"]');
      return { panel: box(document.querySelector('.g-result')), margin: box(margin),
               message: box(document.querySelector('[data-widget="result"]')),
               bar: box(document.querySelector('.g-buttons')),
               player: box(document.querySelector('#result-player')),
               playerText: document.querySelector('#result-player').textContent,
               firstButton: box(document.querySelector('#result-card')),
               marginSize: parseFloat(getComputedStyle(margin).fontSize),
               messageSize: parseFloat(getComputedStyle(document.querySelector('[data-widget="result"]')).fontSize) };
    });
    const { panel } = boxes;
    assert.ok(panel.top >= 0 && panel.left >= 0 && panel.right <= viewport.width && panel.bottom <= boxes.bar.top,
              `${size}: the panel ${JSON.stringify(panel)} lies in view above the buttons`);
    assert.ok(boxes.margin.top <= boxes.message.top && boxes.marginSize > boxes.messageSize,
              `${size}: the margin comes first, in larger type`);
    assert.match(await page.locator('[data-widget="result.margin"]').textContent(), /won by|tied/i);
    assert.match(boxes.playerText, /^Player of the match: .+ \((\d+ runs?|\d+ wickets?|\d+ runs?, \d+ wickets?)\)$/);
    assert.ok(boxes.player.top >= Math.max(boxes.margin.bottom, boxes.message.bottom) - 1 &&
              boxes.player.bottom <= boxes.firstButton.top + 1 && boxes.player.right <= viewport.width,
              `${size}: the player of the match ${JSON.stringify(boxes.player)} under the result, above its buttons`);
    for (const name of ['Scorecard', 'Charts', 'Share', 'New match']) {
      const box = await page.locator('.g-result').getByRole('button', { name }).boundingBox();
      assert.ok(box && box.y >= panel.top && box.y + box.height <= panel.bottom, `${size}: ${name} in the panel`);
    }
    await page.locator('.g-result').getByRole('button', { name: 'Share' }).tap();
    await page.waitForFunction(() => window.shared !== undefined);
    const shared = await page.evaluate(() => window.shared);
    assert.match(shared.url, /\?seed=904&m=[A-Za-z0-9_-]+$/);
    assert.match(shared.text, /won by|tied/i);
    await page.locator('.g-result').getByRole('button', { name: 'New match' }).tap();
    await page.locator('[data-widget="test"]').waitFor();
    assert.equal(await savedJournal(page), null, 'New match ends the journal');
    await done(page);
  }
});

test('a shared link opened in a new browser replays the match to the same ball', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2024`);
  await startMatch(page, ['t20', 'ipl'], 2, 3);
  // Bowl and Simulate mixed: the seed alone would replay another match.
  for (const id of ['bowl', 'bowl', 'simulate', 'bowl', 'simulate', 'bowl']) {
    await tap(page, id);
    await settle(page);
  }
  const shot = await snapshot(page);
  const link = await page.locator('#share').getAttribute('href');
  assert.ok(link.length < 400, `a compact link: ${link}`);
  const fresh = await env.browser.newContext(kPhone);
  const other = await fresh.newPage();
  await other.goto(link);
  await other.locator('[data-widget="scoreline"]', { hasText: shot.texts.scoreline }).waitFor();
  await settle(other);
  const replayed = await snapshot(other);
  assert.deepEqual(replayed.texts, shot.texts);
  assert.deepEqual(replayed.entries, shot.entries);
  // It is now that browser's saved match: a reload keeps it.
  await other.reload();
  await other.locator('[data-widget="scoreline"]', { hasText: shot.texts.scoreline }).waitFor();
  await fresh.close();
  await done(page);
});

test('a saved match that runs a billion frames past its last press is kept aside as damaged, and the menu appears', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=8`);
  await page.locator('[data-widget="test"]').waitFor();
  await page.evaluate(() => localStorage.setItem('dicecricket.journal', JSON.stringify({
    v: 1, game: window.dicecricket.journal.game, seed: '8', entries: [[0, 'p', 't20']], frame: 1e9 })));
  await page.goto(env.server.url);
  await page.locator('[data-widget="test"]').waitFor({ timeout: 10000 });
  assert.match(await page.locator('#notice').textContent(), /damaged/);
  assert.equal(await savedJournal(page), null);
  assert.match(await page.evaluate(() => localStorage.getItem('dicecricket.journal.damaged')), /"frame":1000000000/);
  await done(page);
});

test('a long replay says "Resuming…" and leaves the page answering until the match is back', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=8`);
  await page.locator('[data-widget="test"]').waitFor();
  // A hundred million frames between two presses: a phone left open on the T20 menu for days.
  await page.evaluate(() => localStorage.setItem('dicecricket.journal', JSON.stringify({
    v: 1, game: window.dicecricket.journal.game, seed: '8', entries: [[0, 'p', 't20'], [1e8, 'p', 'bbl']], frame: 1e8 + 10 })));
  await page.goto(env.server.url);
  await page.locator('#scene .loading', { hasText: 'Resuming…' }).waitFor();
  // The page runs this while the replay is still going.
  assert.equal(await page.evaluate(() => document.querySelector('#scene .loading')?.textContent), 'Resuming…');
  await page.locator('[data-widget="team1"]').waitFor({ timeout: 60000 });
  assert.ok((await snapshot(page)).frame >= 1e8 + 10, 'resumed at the saved frame');
  await done(page);
});

test('the community button shows the community label, its address a link that asks first, and keeps the game', async () => {
  const page = await phonePage();
  // The community page, served here: the test never leaves the machine.
  await page.context().route('https://discord.gg/**', (route) => route.fulfill({ contentType: 'text/html', body: '<title>Community</title>' }));
  await page.goto(`${env.server.url}?seed=12`);
  await tap(page, 'community');
  await page.locator('[data-widget="community.link"]').waitFor();
  const shot = await snapshot(page);
  assert.equal(shot.scene, 'GameMode');
  assert.equal(shot.seed, '12');
  assert.deepEqual(shot.entries.map((e) => e.slice(1)), [['p', 'community']]);
  assert.deepEqual(shownTexts(nativeDump(shot))['community.link'], shot.texts['community.link']);

  const link = page.locator('[data-widget="community.link"] a');
  assert.equal(await link.textContent(), 'discord.gg/dicecricket');
  assert.equal(await link.getAttribute('href'), 'https://discord.gg/dicecricket');
  // Measured in one go: the menu is drawn afresh when its banner comes.
  const height = await page.evaluate(() =>
    document.querySelector('[data-widget="community.link"] a').getBoundingClientRect().height);
  assert.ok(height >= 48, `a link a thumb can hit: ${height} px tall`);
  const dialog = page.locator('#follow');
  const opened = [];
  page.context().on('page', (other) => opened.push(other));
  await link.tap();
  assert.match(await dialog.textContent(), /discord\.gg\/dicecricket opens in a new tab/);
  await dialog.getByRole('button', { name: 'Keep playing' }).tap();
  await dialog.waitFor({ state: 'hidden' });
  assert.equal(opened.length, 0, 'Keep playing opens nothing');
  const popup = page.context().waitForEvent('page');
  await link.tap();
  await dialog.getByRole('button', { name: 'Open' }).tap();
  const community = await popup;
  await community.waitForLoadState();
  assert.equal(community.url(), 'https://discord.gg/dicecricket');
  // The game stays as it was: on its menu, nothing pressed since, the label still shown.
  const after = await snapshot(page);
  assert.deepEqual([after.scene, after.entries, after.texts['community.link']],
                   [shot.scene, shot.entries, shot.texts['community.link']]);
  await community.close();
  await done(page);
});

test('a link to another match asks before it replaces the saved one', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=31`);
  await startMatch(page, ['odi'], 0, 1);
  await tap(page, 'bowl');
  await settle(page);
  const saved = await snapshot(page);
  // The page's own replay link names the saved match: it resumes without asking.
  await page.goto(await page.locator('#share').getAttribute('href'));
  await page.locator('[data-widget="scoreline"]', { hasText: saved.texts.scoreline }).waitFor();
  assert.equal(await page.locator('#replace').evaluate((d) => d.open), false);
  await page.goto(`${env.server.url}?seed=32`);
  const dialog = page.locator('#replace');
  await dialog.getByRole('button', { name: 'Keep my match' }).tap();
  await page.locator('[data-widget="scoreline"]', { hasText: saved.texts.scoreline }).waitFor();
  assert.equal((await snapshot(page)).seed, '31');
  await page.goto(`${env.server.url}?seed=32`);
  await dialog.getByRole('button', { name: 'Play the link' }).tap();
  await page.locator('[data-widget="test"]').waitFor();
  assert.equal((await snapshot(page)).seed, '32');
  await done(page);
});

test('the phone\'s Back closes the scorecard, then asks before leaving the live match', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=5`);
  await startMatch(page, ['odi'], 0, 1);
  await tap(page, 'bowl');
  await page.locator('#tool-card').tap();
  await page.locator('#book').waitFor();
  await page.goBack();
  await page.locator('#book').waitFor({ state: 'hidden' });
  assert.equal((await snapshot(page)).scene, 'Scoreboard');
  await page.goBack();
  await page.locator('#confirm').getByRole('button', { name: 'Keep playing' }).tap();
  assert.equal((await snapshot(page)).scene, 'Scoreboard');
  assert.match(page.url(), /\?seed=5/, 'still on the page');
  await done(page);
});

test('a four, a six or a wicket has its moment and buzz, the buzz off by the setting', async () => {
  const page = await phonePage();
  await page.addInitScript(() => {
    window.buzzes = [];
    navigator.vibrate = (pattern) => (window.buzzes.push(pattern), true);
  });
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.goto(`${env.server.url}?seed=904`);
  await startMatch(page, ['t20', 'bbl'], 0, 0);
  const big = (p) => p.evaluate(() => ['4', '6', 'W'].includes(document.querySelector('[data-widget="timeline1"]').textContent));
  // The chip shows the ball at the press, its commentary and moment at the next frame.
  const momentPlayed = () => page.waitForFunction(() => document.documentElement.dataset.moment);
  await bowlUntil(page, big);
  await momentPlayed();
  const moment = await page.evaluate(() => document.documentElement.dataset.moment);
  assert.ok(['four', 'six', 'wicket'].includes(moment), moment);
  assert.equal(await page.evaluate(() => window.buzzes.length), 1);
  await page.getByRole('button', { name: 'Vibration on' }).tap();
  await page.getByRole('button', { name: 'Vibration off' }).waitFor();
  await page.evaluate(() => delete document.documentElement.dataset.moment);
  await tap(page, 'bowl');
  await bowlUntil(page, big);
  await momentPlayed();
  assert.equal(await page.evaluate(() => window.buzzes.length), 1, 'no buzz with the setting off');
  await done(page);
});
