// The record book on a phone: a career of two seasons played to their ends by taps, each
// entering the book once; the Records screen from the finished hub and from the mode menu, its
// pages by touch, axe clean with thumb-sized controls; a book that cannot be read kept aside
// and said; and a menu that holds still with Records and the match of the day on it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kPhone, openSeason, serverAndBrowser, violations } from './support.mjs';

const env = serverAndBrowser();

const kRecordsKey = 'dicecricket.records';
const kDamagedKey = 'dicecricket.records.damaged';

const seasonButton = (page, action) => page.locator(`#scene [data-season="${action}"]`);
const tapSeason = (page, action, index = 0) => seasonButton(page, action).nth(index).tap();

// Controls smaller than a thumb, as the other screens are held to.
function smallTargets(page) {
  return page.evaluate(() => [...document.querySelectorAll('#scene button, #scene a[href]')]
      .filter((el) => el.getClientRects().length > 0)
      .map((el) => ({ el, box: el.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 48 || box.height < 48)
      .map(({ el, box }) => `${el.dataset.season ?? el.textContent}: ${box.width}x${box.height}`));
}

async function freshPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.evaluate(() => localStorage.clear());
  await page.goto(url);
  await page.locator('[data-widget="test"]').waitFor();
  return { page, errors };
}

// An ODI season of side `team` (the fewest matches of any competition) simulated to its end
// from the hub by taps; the finished hub shows. `scorecard`: a played match's scorecard is
// looked at on the way, as a player follows his season.
async function simulateSeason(page, team, { scorecard = false } = {}) {
  await tapSeason(page, 'competition', 3);
  await tapSeason(page, 'team', team);
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  for (let taps = 0; taps < 10; ++taps) {
    if (await seasonButton(page, 'newSeason').count()) return;
    await tapSeason(page, 'simulate');
    // What the match changed, or at the end how the season ended, said once.
    await page.locator('#scene [data-season="change"], #scene [data-season="newSeason"]').first().waitFor();
    if (scorecard && taps === 0) {
      await tapSeason(page, 'match');
      await page.locator('#scene .book table.figures').first().waitFor();
      await tapSeason(page, 'back');
      await page.locator('#scene[data-scene="season-hub"]').waitFor();
    }
  }
  await seasonButton(page, 'newSeason').waitFor();
}

// The mode menu's Records, tapped until the menu gives way (a tap can meet it being drawn).
async function openRecords(page) {
  const entry = page.locator('#scene [data-season="records"]');
  await entry.waitFor();
  for (let attempt = 0; attempt < 10 && (await entry.count()) > 0; ++attempt) {
    await entry.tap({ timeout: 5000 }).catch(() => {});
    await page.locator('#scene[data-scene="season-records"]').waitFor({ timeout: 2000 }).catch(() => {});
    if (await page.locator('#scene[data-scene="season-records"]').count()) return;
  }
  await page.locator('#scene[data-scene="season-records"]').waitFor();
}

const storedBook = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), kRecordsKey);

test('a career of two seasons by touch: each season enters the book once, the Records screen shows it', async () => {
  const context = await env.browser.newContext(kPhone);
  const { page, errors } = await freshPage(context, `${env.server.url}?season=11`);
  await openSeason(page);
  await simulateSeason(page, 2);
  assert.equal((await storedBook(page)).played, 1);
  // A reload of the finished season does not enter it again.
  await page.reload();
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.equal((await storedBook(page)).played, 1);

  // The finished hub's Records stands where Simulate stood: nothing moved under the thumb.
  const box = await seasonButton(page, 'records').boundingBox();
  await tapSeason(page, 'records');
  await page.locator('#scene[data-scene="season-records"]').waitFor();
  const text = await page.locator('#scene').innerText();
  assert.match(text, /1 season played/);
  assert.match(text, /Season 1: ODI, seed 11/);
  const found = [...await violations(page, 'records: seasons'),
                 ...(await smallTargets(page)).map((t) => `seasons: small target ${t}`)];
  await tapSeason(page, 'recordsPage', 1);
  const lists = page.locator('#scene table.records-list');
  assert.equal(await lists.count(), 11);
  assert.match(await page.locator('#scene').innerText(), /Batting average \(at least 10 innings\)/);
  // Each record links to its match by the seed that plays it.
  const link = await page.locator('#scene [data-records="highestScore"] a.records-replay').first()
      .getAttribute('href');
  assert.match(link, /^\.\/\?seed=\d+$/);
  found.push(...await violations(page, 'records: ODI'),
             ...(await smallTargets(page)).map((t) => `ODI: small target ${t}`));
  assert.deepEqual(found, []);
  await tapSeason(page, 'recordsBack');
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.deepEqual(await seasonButton(page, 'records').boundingBox(), box);

  // A second season, a scorecard looked at on the way, then the book from the mode menu.
  await tapSeason(page, 'newSeason');
  await simulateSeason(page, 5, { scorecard: true });
  const book = await storedBook(page);
  assert.equal(book.played, 2);
  assert.equal(book.competitions.odi.seasons, 2);
  await tapSeason(page, 'menu');
  await openRecords(page);
  assert.match(await page.locator('#scene').innerText(), /2 seasons played/);
  // Newest first.
  assert.equal(await page.locator('#scene section h2').first().textContent(),
               `Season 2: ODI, seed ${book.seasons[1].seed}`);
  await tapSeason(page, 'recordsBack');
  await page.locator('[data-widget="test"]').waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test('a record book that cannot be read is kept aside, said, and a new one begun', async () => {
  const context = await env.browser.newContext(kPhone);
  const { page, errors } = await freshPage(context, env.server.url);
  await page.evaluate((key) => localStorage.setItem(key, '{"kind": "dicecricket records", "format": 1, "pla'),
                      kRecordsKey);
  await openRecords(page);
  assert.match(await page.locator('#notice').textContent(),
               /^The record book cannot be read: it is not JSON; it is kept aside, and a new book is begun\.$/);
  assert.match(await page.locator('#scene').innerText(), /0 seasons played/);
  assert.deepEqual(await page.evaluate((keys) => keys.map((key) => localStorage.getItem(key)), [kRecordsKey, kDamagedKey]),
                   [null, '{"kind": "dicecricket records", "format": 1, "pla']);
  // The next season played to its end begins the new book.
  await tapSeason(page, 'recordsBack');
  await openSeason(page);
  await simulateSeason(page, 0);
  assert.equal((await storedBook(page)).played, 1);
  assert.deepEqual(errors, []);
  await context.close();
});

// Runs in the page: the box of every control of the menu, the page scrolled to its top (the
// page's foot under it is not the menu's).
function menuBoxes() {
  scrollTo(0, 0);
  return Object.fromEntries([...document.querySelectorAll('#scene button, #scene a[href]')]
      .filter((el) => el.getClientRects().length > 0)
      .map((el) => [el.dataset.widget ?? el.dataset.season ?? el.dataset.daily,
                    ['x', 'y', 'width', 'height'].map((k) => Math.round(el.getBoundingClientRect()[k])).join(',')]));
}

test('the mode menu holds still with Records and Match of the day on it: as it first shows, once its banner comes and back from the book', async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    const context = await env.browser.newContext({ ...kPhone, viewport });
    const { page, errors } = await freshPage(context, env.server.url);
    const first = await page.evaluate(menuBoxes);
    assert.ok(['season', 'records', 'daily'].every((entry) => entry in first), JSON.stringify(first));
    await page.locator('#scene', { hasText: 'Test ad: ' }).waitFor();
    assert.deepEqual(await page.evaluate(menuBoxes), first, `${viewport.width}x${viewport.height}: its banner came`);
    await openRecords(page);
    await tapSeason(page, 'recordsBack');
    await page.locator('#scene [data-season="records"]').waitFor();
    assert.deepEqual(await page.evaluate(menuBoxes), first, `${viewport.width}x${viewport.height}: back from the book`);
    assert.deepEqual(errors, []);
    await context.close();
  }
});
