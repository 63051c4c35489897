// The match of the day on a phone by touch: the menu's way in, the date's match the native
// game's, its last overs played in Captain mode with nothing moving under the thumb, the share
// line and its link played again in another browser, the streak kept once, and what is no date
// or no streak refused in one line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { closePhonePage, kNative, newPhonePage, playToResult, serverAndBrowser, settle, watchControls } from './support.mjs';

const env = serverAndBrowser();

const kDailyKey = 'dicecricket.daily';
const kDamagedKey = 'dicecricket.daily.damaged';
const kDate = '2025-06-02';
const kNextDate = '2025-06-03';

// The native driver's lines for `lines`.
function native(lines) {
  return execFileSync(kNative, ['script'], { input: `${lines.join('\n')}\n` }).toString().trimEnd().split('\n');
}

// What makes a date's match, the same on every build: not its link, whose address is the page's.
function made({ date, competition, teams, you, seed, handover }) {
  return { date, competition, teams, you, seed, handover };
}

const dailyState = (page) => page.evaluate(() => window.dicecricket.game.daily.state(`${location.origin}/`));
const dailyButton = (page, action) => page.locator(`#scene [data-daily="${action}"]`);

// Taps a button of the day's screens until the screen it leads to is drawn (a tap just after
// the buttons changed is let go by, as a finger's would be).
async function tapUntil(page, action, scene) {
  const drawn = page.locator(scene);
  for (let attempt = 0; attempt < 10 && (await drawn.count()) === 0; ++attempt) {
    await dailyButton(page, action).tap({ timeout: 5000 }).catch(() => {});
    await drawn.waitFor({ timeout: 2000 }).catch(() => {});
  }
  await drawn.waitFor({ timeout: 1000 });
}

test('the match of the day by touch at 390x844: the native game\'s for the date, nothing moves, its share link replays it', async () => {
  const page = await newPhonePage(env.browser);
  // The page's clock says the date; the tests never read the real one.
  await page.clock.setFixedTime(new Date(`${kDate}T09:30:00Z`));
  await page.goto(env.server.url);
  await tapUntil(page, 'daily', '#scene[data-scene="daily-intro"]');
  const opened = await dailyState(page);
  const [nativeDump] = native([`daily new ${kDate}`, 'daily dump']);
  assert.deepEqual(made(opened.match), made(JSON.parse(nativeDump)), 'the page\'s match of the day is the native game\'s');
  assert.equal(await dailyButton(page, 'handover').textContent(), 'Stars need 35 runs from 24 balls with 3 wickets in hand.');
  assert.equal(await dailyButton(page, 'streak').textContent(), 'Your first match of the day');
  assert.equal(new URL(page.url()).search, `?daily=${kDate}`);

  // The last four overs on the game's board, the player's intents tapped ball by ball.
  await tapUntil(page, 'play', '#scene [data-widget="scoreline"]');
  await watchControls(page);
  await playToResult(page, { bowlFirst: 12, choose: true });
  await settle(page);
  const watched = await page.evaluate(() => window.watched);
  assert.deepEqual(watched.moves, [], 'controls moved');
  assert.ok(watched.states > 20 && watched.chase, `the whole chase was watched (${watched.states} states)`);
  const decided = await dailyState(page);
  assert.ok(decided.entered && decided.counts && decided.streak.played === 1, JSON.stringify(decided.streak));
  // The board's result says what the share line says.
  const margin = page.locator('#scene [data-widget="result.margin"]');
  if (decided.match.state !== 'tied') assert.equal(await margin.textContent(), decided.match.result);

  // The result's way back shows the share line: the date, the sides, the outcome, a letter a
  // ball since the handover and the link.
  await page.locator('#result-daily').tap();
  await page.locator('#scene[data-scene="daily-result"]').waitFor();
  const line = await dailyButton(page, 'line').textContent();
  const link = line.split(' ').at(-1);
  // The link's last number is the frames run since the last action, which go on after the result.
  const withoutLink = (text) => text.slice(0, text.lastIndexOf(' '));
  assert.equal(withoutLink(line), withoutLink(decided.match.share));
  assert.ok(line.startsWith(`Dice Cricket, match of the day ${kDate} (BBL): Scorchers v Stars, 35 to win from 24 balls. `), line);
  assert.match(line, /\[[.1-6W ]+\] http:\/\/127\.0\.0\.1:\d+\/\?daily=2025-06-02&m=[A-Za-z0-9_-]+$/);
  assert.ok(link.startsWith(env.server.url), link);
  const book = await page.evaluate((key) => localStorage.getItem(key), kDailyKey);
  assert.match(book, new RegExp(`"days":\\[\\["${kDate}","(won|lost|tied)"\\]\\]`));

  // The native driver plays the link to the same line, its own address before the link's part.
  const [nativeLine] = native([`daily replay ${link}`, 'daily share']);
  assert.equal(nativeLine.replace('http://127.0.0.1:8000/', env.server.url), line);

  // In another browser the link plays the match again as it was shared: it counts for nothing.
  const other = await newPhonePage(env.browser);
  await other.goto(link);
  await other.locator('#scene[data-scene="daily-result"]').waitFor();
  assert.equal(await dailyButton(other, 'line').textContent(), line);
  const shared = await dailyState(other);
  assert.ok(shared.shared && !shared.counts && shared.streak.played === 0);
  assert.match(await dailyButton(other, 'streak').textContent(), /^A replay: it counts for nothing\. Played 0/);
  assert.equal(await other.evaluate((key) => localStorage.getItem(key), kDailyKey), null);
  await closePhonePage(other);

  // A reload comes back to the date, played already: a replay, the streak counted once.
  await page.reload();
  await page.locator('#scene[data-scene="daily-intro"]').waitFor();
  const again = await dailyState(page);
  assert.ok(!again.counts && again.streak.played === 1);
  assert.match(again.notice, /is played already/);
  await tapUntil(page, 'menu', '#scene [data-widget="test"]');
  assert.equal(new URL(page.url()).searchParams.has('daily'), false);

  // The next date is another match, and the native game's too.
  await page.goto(`${env.server.url}?daily=${kNextDate}`);
  await page.locator('#scene[data-scene="daily-intro"]').waitFor();
  const next = await dailyState(page);
  assert.notEqual(next.match.seed, opened.match.seed);
  assert.deepEqual(made(next.match), made(JSON.parse(native([`daily new ${kNextDate}`, 'daily dump'])[0])));
  await closePhonePage(page);
});

test('a date that is none and a streak that cannot be read are said in one line; the damaged streak is kept aside', async () => {
  const page = await newPhonePage(env.browser);
  await page.goto(`${env.server.url}?daily=2025-02-30`);
  await page.locator('#scene [data-widget="test"]').waitFor();
  assert.match(await page.locator('#notice').textContent(), /^'2025-02-30' is not a date/);

  await page.evaluate((key) => localStorage.setItem(key, '{"kind": "dicecricket daily", "format": 1, "days": 7}'), kDailyKey);
  await page.goto(`${env.server.url}?daily=${kDate}`);
  await page.locator('#scene[data-scene="daily-intro"]').waitFor();
  assert.match(await page.locator('#notice').textContent(),
               /^The streak of the match of the day could not be read \(.+\): it is kept aside, and a new one starts\.$/);
  const kept = await page.evaluate(([key, damaged]) => [localStorage.getItem(key), localStorage.getItem(damaged)],
                                   [kDailyKey, kDamagedKey]);
  assert.deepEqual(kept, [null, '{"kind": "dicecricket daily", "format": 1, "days": 7}']);
  assert.equal(await dailyButton(page, 'streak').textContent(), 'Your first match of the day');
  await closePhonePage(page);
});
