// The player's season on a phone: started from the mode menu by taps, a match simulated from the
// hub and one played ball by ball, resumed after a reload in the match and in the hub, one in
// Captain mode, played on offline, and kept safe when the storage refuses it or holds a save that
// does not load.
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bowling, captainTaps, controlsStill, launchPersistent, offeredBowlers, openSeason, playToResult, serverAndBrowser,
         settle, tap } from './support.mjs';

const env = serverAndBrowser(launchPersistent);
const pageSource = (name) => readFileSync(new URL(`../../src/web/page/${name}`, import.meta.url), 'utf8');

const kSeasonKey = 'dicecricket.season';
const kDamagedKey = 'dicecricket.season.damaged';
const kJournalKey = 'dicecricket.journal';

const seasonButton = (page, action) => page.locator(`#scene [data-season="${action}"]`);
const tapSeason = (page, action, index = 0) => seasonButton(page, action).nth(index).tap();

// A page of its own with storage cleared, on the mode menu.
async function freshPage(url) {
  const page = await env.browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.evaluate(() => localStorage.clear());
  await page.goto(url);
  await page.locator('[data-widget="test"]').waitFor();
  return { page, errors };
}

// From the mode menu to the hub of a season: a competition and a side by taps.
async function startSeason(page, competition, team) {
  await openSeason(page);
  await tapSeason(page, 'competition', competition);
  await tapSeason(page, 'team', team);
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
}

// Whether the hub shows its title race whole: every race it asked the forecast's worker for is
// back and drawn.
function raceShown() {
  const hub = window.dicecricket.game.season.hub();
  const line = document.querySelector('#scene [data-season="race"]');
  return hub !== null && hub.odds !== null && hub.race !== '' &&
         hub.story.chances.every((chance) => chance.title !== null) && line?.dataset.state === 'shown';
}

// What the hub shows, read in one go; on the hub, once its title race is back (`race`), so
// that two reads of one season compare alike.
async function hubState(page, { race = true } = {}) {
  const onHub = await page.evaluate(() => document.getElementById('scene').dataset.scene === 'season-hub');
  if (race && onHub) await page.waitForFunction(raceShown);
  return page.evaluate(() => ({ hub: window.dicecricket.game.season.hub(),
                                text: document.getElementById('scene').innerText }));
}

// Play from the hub: the toss called when the player's side won it, else what the other side
// chose said before the match opens; then the scoreboard.
async function openMatch(page) {
  await tapSeason(page, 'play');
  const shown = await Promise.race([
    seasonButton(page, 'bat').waitFor().then(() => 'bat'),
    seasonButton(page, 'start').waitFor().then(() => 'start')]);
  if (shown === 'start') {
    assert.match(await page.locator('#scene [data-season="toss"]').textContent(),
                 /^[A-Za-z ]+ won the toss and chose to (bat|field)$/);
  }
  await tapSeason(page, shown);
  await page.locator('#scene [data-widget="scoreline"]').waitFor();
}

const scoreline = (page) => page.locator('#scene [data-widget="scoreline"]').textContent();

// The screen the season comes back to once it is drawn: one of its own, or its match's board.
async function drawnScene(page) {
  const drawn = ['season-', 'Scoreboard', 'Innings'].map((s) => `#scene[data-scene^="${s}"]:not([aria-busy="true"])`);
  await page.locator(drawn.join(', ')).waitFor();
  return page.locator('#scene').getAttribute('data-scene');
}

test('a season: simulate from the hub, play a match by taps, reload in the match and in the hub', async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=44`);
  // A single match under way keeps its own save, whatever the season does.
  await page.evaluate((key) => localStorage.setItem(key, 'the single match'), kJournalKey);
  await startSeason(page, 1, 2);
  let { hub } = await hubState(page);
  assert.equal(hub.seed, '44');
  assert.equal(hub.you, 'Punjab');
  assert.match(await page.locator('#scene tr.yours th').textContent(), /^Punjab/);

  // Simulate: the player's next match played at once, the table moved and said in one line.
  const before = hub.next.number;
  await tapSeason(page, 'simulate');
  await page.locator('#scene [data-season="change"]').waitFor();
  ({ hub } = await hubState(page));
  assert.ok(hub.fixtures.find((m) => m.number === before).played);
  assert.equal(await page.locator('#scene [data-season="change"]').textContent(), hub.change);
  // Its scorecard is the single match's view, from the game's record of it.
  await page.locator('#scene li', { hasText: `Match ${before} ·` }).locator('[data-season="match"]').tap();
  await page.locator('#scene .book table.figures').first().waitFor();
  await tapSeason(page, 'charts');
  await page.locator('#scene .book .charts').waitFor();
  // Its win chance after every over, worked out on the forecast's worker as the match's own is.
  await page.waitForFunction(() => {
    const chart = [...document.querySelectorAll('#scene .book svg.chart')]
        .find((svg) => svg.querySelector('title').textContent.startsWith('Win chance'));
    const line = chart?.querySelector('polyline.chance');
    return line && /latest \d+%$/.test(chart.querySelector('desc').textContent) &&
           line.getAttribute('points').split(' ').length > 20;
  });
  await tapSeason(page, 'back');

  // Play: Punjab win the toss of this one and field; the match is in the game's own scenes.
  await tapSeason(page, 'play');
  assert.equal(await page.locator('#scene [data-season="toss"]').textContent(), 'Punjab won the toss');
  await tapSeason(page, 'field');
  await page.locator('#scene [data-widget="team.bowling"]', { hasText: 'Punjab' }).waitFor();
  for (let ball = 1; ball <= 3; ++ball) {
    await tap(page, 'bowl');
    await page.locator('#scene [data-widget="scoreline"]', { hasText: `(0.${ball})` }).waitFor();
  }
  const midMatch = await scoreline(page);
  const timeline = await page.locator('#scene [data-widget="timeline1"]').textContent();
  await page.reload();
  await page.locator('#scene [data-widget="scoreline"]', { hasText: midMatch }).waitFor();
  assert.equal(await page.locator('#scene [data-widget="timeline1"]').textContent(), timeline);

  // The match's own back button leads to the hub, the match kept, and a reload comes back
  // there; Play continues the match.
  await tap(page, 'back');
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.equal(await seasonButton(page, 'play').textContent(), 'Continue match');
  await page.reload();
  assert.equal(await drawnScene(page), 'season-hub');
  assert.equal(await seasonButton(page, 'play').textContent(), 'Continue match');
  await tapSeason(page, 'play');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: midMatch }).waitFor();

  await playToResult(page);
  await page.locator('#result-season').tap();
  await page.locator('#scene[data-scene="season-hub"] [data-season="change"]').waitFor();
  const hubBefore = await hubState(page);
  await page.reload();
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.deepEqual(await hubState(page), hubBefore);

  // The single match's save was never touched; leaving the season keeps the season's.
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), kJournalKey), 'the single match');
  const saved = await page.evaluate((key) => localStorage.getItem(key), kSeasonKey);
  await tapSeason(page, 'menu');
  await page.locator('#scene [data-widget="test"]').waitFor();
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), kSeasonKey), saved);
  await openSeason(page);
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.deepEqual((await hubState(page)).hub, hubBefore.hub);
  assert.deepEqual(errors, []);
  await page.close();
});

test("the hub's title race: worked out on the worker and filled in where it stands, nothing moving", async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=44`);
  await startSeason(page, 1, 2);
  for (let match = 0; match < 3; ++match) {
    const played = (await hubState(page, { race: false })).hub.fixtures.filter((m) => m.played).length;
    await tapSeason(page, 'simulate');
    await page.waitForFunction((n) => window.dicecricket.game.season.hub().fixtures
        .filter((m) => m.played).length > n, played);
  }
  const { hub } = await hubState(page);
  assert.match(hub.race, /^Title (<1|>99|\d+)% \(was (<1|>99|\d+)%\)/);
  assert.equal(await page.locator('#scene [data-season="race"]').textContent(), hub.race);
  // Every side's chances in the table's order: one title and four play-off places among them.
  const rows = await page.locator('#scene .season-odds tbody tr').allInnerTexts();
  assert.equal(rows.length, 8);
  hub.odds.forEach((odds, i) => {
    assert.deepEqual(rows[i].split(/\s*\t\s*|\n/).filter(Boolean), [odds.team, odds.titleText, odds.playoffsText]);
  });
  const sum = (key) => hub.odds.reduce((total, odds) => total + odds[key], 0);
  assert.ok(Math.abs(sum('title') - 1) < 1e-9 && Math.abs(sum('playoffs') - 4) < 1e-9);
  // The story: the places after each round, and the player's title chance at each of his matches.
  const story = await page.locator('#scene [data-season="story"] svg.chart').count();
  assert.equal(story, 2);
  const points = await page.locator('#scene [data-season="story"] polyline.chance').getAttribute('points');
  assert.equal(points.split(' ').length, hub.story.chances.length);
  // While the race is worked out its parts keep their room: no button of the hub moves when it
  // comes.
  // The page ships one bundle, so the hub's drawing is taken from its own source.
  const places = await page.evaluate(async (sources) => {
    const asModule = (text) => URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
    const charts = asModule(sources.charts);
    const { drawHub } = await import(asModule(sources.hub.replace("'./charts.js'", JSON.stringify(charts))));
    const root = document.getElementById('scene');
    const shown = window.dicecricket.game.season.hub();
    const waiting = { ...shown, odds: null, race: '',
                      story: { ...shown.story, chances: shown.story.chances.map((c) => ({ ...c, title: null })) } };
    const boxes = () => [...root.querySelectorAll('button')].map((b) => JSON.stringify(b.getBoundingClientRect()));
    drawHub(root, waiting, 'IPL', {});
    const before = boxes();
    drawHub(root, shown, 'IPL', {});
    const after = boxes();
    window.dicecricket.season.show('hub');
    return { before, after };
  }, { hub: pageSource('seasonHub.js'), charts: pageSource('charts.js') });
  assert.ok(places.before.length > 5);
  assert.deepEqual(places.after, places.before);
  assert.deepEqual(errors, []);
  await page.close();
});

// The choices of the player's match on as the season's save keeps them: each [kind, word] of
// its journal's intents ('i'), plans ('l'), bowlers ('b') and bowlers held ('h').
async function savedChoices(page) {
  const save = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), kSeasonKey));
  return save.matches.at(-1).journal.filter(([kind]) => 'ilbh'.includes(kind));
}

test('a season in Captain mode: its setting at the start, the player\'s choices in his match kept through a reload', async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=44`);
  await openSeason(page);
  await tapSeason(page, 'competition', 1);
  await page.locator('#captain-season-opponent').selectOption('steady');
  await page.locator('#captain-season-player').selectOption('on');
  await tapSeason(page, 'team', 2);
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  const { hub } = await hubState(page);
  assert.deepEqual(hub.captains, { captain: true, opponent: 'steady' });
  assert.equal(await page.locator('#scene [data-season="captains"]').textContent(),
               "Captain mode: you captain Punjab, the computer's sides Steady");

  // His own match: the board offers him his side's choices, the other side's captain is Steady.
  await openMatch(page);
  const view = await page.evaluate(() => window.dicecricket.game.captain.view());
  assert.equal(view.opponent, 'steady');
  assert.equal(view.player, (await page.locator('#scene [data-widget="team.batting"]').textContent()) === 'Punjab' ? '1' : '2');
  assert.ok(await captainTaps(page, 0) > 0, 'a choice by taps');
  for (let ball = 0; ball < 3; ++ball) await tap(page, 'bowl');
  await captainTaps(page, 2);
  await tap(page, 'bowl');
  await settle(page);
  const choices = await savedChoices(page);
  assert.ok(choices.length >= 2, `the save keeps the choices: ${JSON.stringify(choices)}`);
  const before = { score: await scoreline(page), view: await page.evaluate(() => window.dicecricket.game.captain.view()),
                   pressed: await page.locator('#captain button[aria-pressed="true"]').allTextContents() };
  await page.reload();
  await page.locator('#scene [data-widget="scoreline"]', { hasText: before.score }).waitFor();
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.dicecricket.game.captain.view()), before.view);
  assert.deepEqual(await page.locator('#captain button[aria-pressed="true"]').allTextContents(), before.pressed);
  assert.deepEqual(await savedChoices(page), choices);

  // On to the result by taps, choosing as he goes, and back to the season with it.
  await playToResult(page, { bowlEach: 8, choose: true });
  await page.locator('#result-season').tap();
  // A tie has its super over played out first (the tests below bowl one ball by ball).
  if (await drawnScene(page) === 'season-superOver') {
    await tapSeason(page, 'playOut');
    await tapSeason(page, 'done');
  }
  await page.locator('#scene[data-scene="season-hub"] [data-season="change"]').waitFor();
  assert.ok((await hubState(page)).hub.fixtures.find((m) => m.number === hub.next.number).played);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a season\'s match in Captain mode: the bowler held for the next over is kept by the save and bowls it after Simulate', async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=44`);
  await openSeason(page);
  await tapSeason(page, 'competition', 1);
  await page.locator('#captain-season-player').selectOption('on');
  await tapSeason(page, 'team', 2);
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  // Punjab win the toss, and field.
  await tapSeason(page, 'play');
  await tapSeason(page, 'field');
  await page.locator('#scene [data-widget="scoreline"]').waitFor();
  await settle(page);
  const card = (await offeredBowlers(page)).at(-1);
  await page.locator('#captain-bowler').selectOption(String(card));
  await settle(page);
  assert.deepEqual((await savedChoices(page)).at(-1), ['h', card]);
  // A reload while he waits for the next over keeps him waiting.
  await page.reload();
  await page.locator('#scene [data-widget="scoreline"]').waitFor();
  await settle(page);
  assert.equal(await page.evaluate(() => window.dicecricket.game.captain.view().nextBowler), card);
  assert.equal(await page.locator('#captain-bowler').inputValue(), String(card));
  await controlsStill(page);
  await tap(page, 'simulate');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: /\(1\.0\)$/ }).waitFor();
  await settle(page);
  assert.equal(await bowling(page), card, 'the next over is his');
  assert.equal(await page.locator('#captain-bowler').inputValue(), '0');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a season simulated to its end: the champion, how the side finished, the leaders, New season', async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=3`);
  await startSeason(page, 0, 1);
  for (let match = 0; match < 40 && (await seasonButton(page, 'newSeason').count()) === 0; ++match) {
    const played = (await hubState(page, { race: false })).hub.fixtures.filter((m) => m.played).length;
    await tapSeason(page, 'simulate');
    await page.waitForFunction((n) => {
      const hub = window.dicecricket.game.season.hub();
      return hub.fixtures.filter((m) => m.played).length > n &&
             document.getElementById('scene').dataset.scene === 'season-hub';
    }, played);
  }
  const { hub } = await hubState(page);
  assert.equal(hub.step, 'finished');
  assert.ok(hub.champions.length > 0);
  assert.match(await page.locator('#scene [data-season="champion"]').textContent(), new RegExp(hub.champions[0]));
  assert.equal(await page.locator('#scene [data-season="finish"]').textContent(), hub.finish);
  assert.ok(await page.locator('#scene .season-leaders li').count() > 5);
  // Finished and reloaded, the season is still there to read; New season starts afresh.
  await page.reload();
  await seasonButton(page, 'newSeason').waitFor();
  await tapSeason(page, 'newSeason');
  await seasonButton(page, 'competition').first().waitFor();
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), kSeasonKey), null);
  assert.deepEqual(errors, []);
  await page.close();
});

// Plays the player's next match to its result by the game's own calls, in one go so that no
// frame of the page runs in between: simulated to the end of each innings, the next innings and
// any ad taken as they come. Then, recorded unless `record` is false, the page draws where the
// season stands.
function playThroughMatch(page, { record = true } = {}) {
  return page.evaluate((record) => {
    const { game, season } = window.dicecricket;
    if (game.season.next() !== 0) throw new Error(game.season.error());
    if (game.season.step() === 'toss') game.season.toss(true);
    for (let i = 0; i < 200 && !game.season.matchOver(); ++i) {
      if (game.press('ad.close') === 0 || game.press('next') === 0) {
        game.frame(5);
        continue;
      }
      game.simulateToEnd();
      game.frame(3000);
    }
    if (record && game.season.done() !== 0) throw new Error(game.season.error());
    season.persist();
    season.showStep();
  }, record);
}

test('a tied match goes on to its super over, ball by ball on a board marked "Super over"', async () => {
  // Seed 16, the Super Kings' first IPL match played so, is tied.
  const { page, errors } = await freshPage(`${env.server.url}?season=16`);
  await startSeason(page, 1, 0);
  await playThroughMatch(page, { record: false });
  // The tied board forecasts the super over ahead, never "tie 100%": the same line as the super
  // over's own board before its first ball.
  await page.locator('#scene [data-widget="result"]').waitFor();
  await page.waitForFunction(() => document.getElementById('forecast').dataset.state === 'shown');
  const tied = await page.locator('#forecast .forecast-text').textContent();
  assert.match(tied, /^Win chance: Hyderabad /);
  await page.locator('#result-season').tap();
  await page.locator('#scene[data-scene="season-superOver"]').waitFor();
  assert.equal(await page.locator('#scene [data-season="forecast"]').textContent(), tied);
  assert.equal(await page.locator('#scene [data-season="label"]').textContent(), 'Super over');
  assert.equal(await page.locator('#scene [data-season="scoreline"]').textContent(), '0/0 (0.0)');
  const bowlBox = await seasonButton(page, 'bowl').boundingBox();
  await tapSeason(page, 'bowl');
  await page.locator('#scene [data-season="scoreline"]', { hasText: '(0.1)' }).waitFor();
  // As on the match board: wickets/runs, a dot as '-', the batters' runs (balls) and the bowler's
  // wickets/runs (overs).
  const board = await page.evaluate(() => ({
    score: document.querySelector('#scene [data-season="scoreline"]').textContent,
    ball: document.querySelector('#scene .g-timeline .chip').textContent,
    batters: [...document.querySelectorAll('#scene [data-season="cards"] table:first-child tbody tr')]
        .map((row) => row.lastChild.textContent),
    bowler: document.querySelector('#scene [data-season="cards"] table:last-child tbody td').textContent,
  }));
  assert.match(board.score, /^[01]\/\d \(0\.1\)$/);
  assert.match(board.ball, /^([-W]|[1-6])$/);
  assert.equal(board.batters.length, 3);
  assert.ok(board.batters.every((figures) => /^\d \(\d\)$/.test(figures)), board.batters.join(', '));
  assert.equal(board.bowler, board.score);
  // Who wins the pair from here comes with the ball.
  assert.match(await page.locator('#scene [data-season="forecast"]').textContent(), /^Win chance: /);
  const afterBall = await page.locator('#scene').innerText();
  await page.reload();
  await page.locator('#scene[data-scene="season-superOver"]').waitFor();
  assert.equal(await page.locator('#scene').innerText(), afterBall);
  // Bowled out at once, the result comes under the actions and the way back takes Bowl's place.
  await tapSeason(page, 'playOut');
  await page.locator('#scene [data-season="result"]').waitFor();
  assert.deepEqual(await seasonButton(page, 'done').boundingBox(), bowlBox);
  assert.match(await page.locator('#scene [data-season="forecast"]').textContent(), / 100%/);
  const result = await page.locator('#scene [data-season="result"]').boundingBox();
  assert.ok(result.y + result.height <= 844, 'the result is in view');
  await tapSeason(page, 'done');
  await page.locator('#scene[data-scene="season-hub"] [data-season="change"]').waitFor();
  assert.equal((await hubState(page)).hub.step, 'hub');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the other side\'s toss is said before the match opens, and Simulate plays it out from there', async () => {
  // Seed 16: Hyderabad win the toss of the Super Kings' first match and field.
  const { page, errors } = await freshPage(`${env.server.url}?season=16`);
  await startSeason(page, 1, 0);
  await tapSeason(page, 'play');
  await seasonButton(page, 'start').waitFor();
  const toss = 'Hyderabad won the toss and chose to field';
  assert.equal(await page.locator('#scene [data-season="toss"]').textContent(), toss);
  await tapSeason(page, 'start');
  await page.locator('#scene [data-widget="scoreline"]').waitFor();
  // Back in the hub with no ball bowled: the toss is said there too, and Simulate is offered.
  await tap(page, 'back');
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.equal(await page.locator('#scene [data-season="toss"]').textContent(), toss);
  assert.equal(await seasonButton(page, 'simulate').getAttribute('disabled'), null);
  await tapSeason(page, 'simulate');
  await page.locator('#scene [data-season="change"]').waitFor();
  const { hub } = await hubState(page);
  assert.equal(hub.step, 'hub');
  assert.ok(hub.fixtures[0].played);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a storage that refuses the season says so once, and the season goes on', async () => {
  const { page } = await freshPage(env.server.url);
  await page.addInitScript(() => {
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.startsWith('dicecricket.season')) throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, key, value);
    };
    // Every line the notice shows, counted as it is shown.
    window.noticesShown = [];
    new MutationObserver(() => {
      const notice = document.getElementById('notice');
      if (notice && !notice.hidden) window.noticesShown.push(notice.textContent);
    }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  });
  await page.goto(`${env.server.url}?season=11`);
  await page.locator('[data-widget="test"]').waitFor();
  await startSeason(page, 1, 0);
  await tapSeason(page, 'simulate');
  await page.locator('#scene [data-season="change"]').waitFor();
  await openMatch(page);
  await tap(page, 'bowl');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: '(0.1)' }).waitFor();
  await tap(page, 'bowl');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: '(0.2)' }).waitFor();
  // Away to the single-match menu and back, the season comes back at the hub its match was left
  // for, the match not lost.
  await tap(page, 'back');
  await tapSeason(page, 'menu');
  await openSeason(page);
  assert.equal(await drawnScene(page), 'season-hub');
  await tapSeason(page, 'play');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: '(0.2)' }).waitFor();
  const said = await page.evaluate(() => [...new Set(window.noticesShown)]);
  assert.deepEqual(said, ['This browser is not saving the season: play goes on, but a reload would lose it.']);
  await page.close();
});

// However large, a save that does not load is refused in one line (a larger one than any
// season's for its size alone, a smaller one handed to the game whole), kept aside, and the
// board is the season's again: a new season can start, or the menu is one tap away.
test('a saved season that does not load is kept aside, said in one line, and a new one starts', async () => {
  const cases = [
    { damaged: '{"format": 999, "seed": "1"}', said: /not a saved season/ },
    { damaged: ' '.repeat(2 * 1024 * 1024 - 1) + '{', said: /not JSON/ },
    { damaged: '{'.repeat(4 * 1024 * 1024), said: /larger than any season's save/ },
    { damaged: 'x'.repeat(5000000), said: /larger than any season's save/ },
  ];
  for (const [i, { damaged, said }] of cases.entries()) {
    const { page, errors } = await freshPage(env.server.url);
    await page.evaluate(([key, text]) => {
      localStorage.setItem(key, text);
      localStorage.setItem(`${key}.on`, '1');
    }, [kSeasonKey, damaged]);
    await page.goto(env.server.url);
    await page.locator('#notice', { hasText: 'The saved season cannot be loaded' }).waitFor();
    const notice = await page.locator('#notice').textContent();
    assert.doesNotMatch(notice, /\n/);
    assert.equal(notice.match(/cannot be loaded/gi).length, 1, notice);
    assert.match(notice, said);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), kDamagedKey), damaged);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), kSeasonKey), null);
    if (i % 2 === 0) {
      await tapSeason(page, 'competition', 3);
      await tapSeason(page, 'team', 1);
      await page.locator('#scene[data-scene="season-hub"]').waitFor();
      assert.notEqual(await page.evaluate((key) => localStorage.getItem(key), kSeasonKey), null);
    } else {
      await tapSeason(page, 'menu');
      await page.locator('[data-widget="test"]').waitFor();
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('after one visit the season plays on with the server stopped', async () => {
  const { page, errors } = await freshPage(`${env.server.url}?season=7`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await startSeason(page, 0, 5);
  await tapSeason(page, 'simulate');
  await page.locator('#scene [data-season="change"]').waitFor();
  const { hub } = await hubState(page);
  // Last in this file: the server stays stopped.
  await env.server.stop();
  await page.reload();
  await page.locator('#scene[data-scene="season-hub"]').waitFor();
  assert.deepEqual((await hubState(page)).hub, hub);
  await openMatch(page);
  await tap(page, 'bowl');
  await page.locator('#scene [data-widget="scoreline"]', { hasText: '(0.1)' }).waitFor();
  assert.deepEqual(errors, []);
  await page.close();
});
