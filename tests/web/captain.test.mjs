// Captain mode on the phone page, by touch: the setting on the team selection, the choices and
// the bowler on the board with the chances the game's own advice gives (worked out on the
// worker, never those of the ball before), every choice in the saved match and the share link,
// and the links and saved matches from before Captain mode playing as they always did.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertSameAsNative, bowling, captainTaps, closePhonePage, controlsStill, kPhone, nativeDump, nativeScript,
         newPhonePage, offeredBowlers, playToResult, serverAndBrowser, settle, snapshot, startMatch, tap } from './support.mjs';

const env = serverAndBrowser();

const phonePage = (options) => newPhonePage(env.browser, options);
const done = closePhonePage;

// Captain mode's panel as the player sees it.
function panel(page) {
  return page.evaluate(() => {
    // Kept by the page while it is out of the board.
    const root = window.dicecricket.captain.root;
    const bowler = root.querySelector('#captain-bowler');
    return {
      hidden: root.hidden || root.closest('[hidden]') !== null || !root.isConnected,
      standing: root.querySelector('.captain-standing')?.textContent ?? null,
      rows: [...root.querySelectorAll('.captain-choice')].map((row) => ({
        label: row.querySelector('.captain-label').textContent,
        options: [...row.querySelectorAll('button')].map((b) => ({
          name: b.querySelector('.captain-option').textContent, chance: b.querySelector('.captain-chance').textContent,
          pressed: b.getAttribute('aria-pressed') === 'true', enabled: !b.disabled })),
      })),
      bowler: bowler && { enabled: !bowler.disabled, value: bowler.value, options: [...bowler.options].map((o) => o.text) },
    };
  });
}

// The game's own state of Captain mode and its dump's, read in one go.
const captainState = (page) => page.evaluate(() => ({ view: window.dicecricket.game.captain.view(),
                                                      dump: window.dicecricket.game.dump().captain }));

// Waits until every choice row that is the player's shows its chances.
const chancesShown = (page) => page.waitForFunction(() => [...document.querySelectorAll('#captain .captain-chance')]
    .every((c) => c.closest('button').disabled || /^\d+%$/.test(c.textContent)));

const shown = (page, id) => page.locator(`#scene [data-widget="${id}"]`).count().then((n) => n > 0);

// Bowls ball by ball, closing any ad, until the over in play ends.
async function bowlOverOut(page) {
  for (let ball = 0; ball < 12; ++ball) {
    if (await shown(page, 'ad.close')) await tap(page, 'ad.close');
    await tap(page, 'bowl');
    await settle(page);
    if (/\.0\)$/.test(await page.locator('[data-widget="scoreline"]').textContent())) return;
  }
  assert.fail('the over did not end');
}

test('a match in Captain mode by taps shows the game\'s advice, plays as the native game, and its link replays it', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2024`);
  // The player captains the first team (batting, then fielding); a Shrewd captain the other.
  await startMatch(page, ['t20', 'bbl'], 4, 6, ['1', 'shrewd']);
  assert.deepEqual((await captainState(page)).view.player, '1');
  await captainTaps(page, 0);
  await tap(page, 'bowl');
  await settle(page);
  await chancesShown(page);
  // The chances are the advice the native game gives for the same ball, option for option.
  const shot = await snapshot(page);
  const [advice] = nativeScript(shot, ['advice']).map((line) => JSON.parse(line));
  const shown = await panel(page);
  assert.equal(shown.rows.length, 1);
  assert.equal(shown.rows[0].label, 'Intent');
  assert.deepEqual(shown.rows[0].options.map((o) => [o.name, o.pressed]), [['Attack', true], ['Normal', false], ['Defend', false]]);
  const answered = await page.evaluate(() => window.dicecricket.captain.rows[0].advice);
  assert.deepEqual(answered.options.map((o) => [o.name, o.win]), advice.options.map((o) => [o.name, o.win]));
  assert.deepEqual(shown.rows[0].options.map((o) => o.chance), answered.options.map((o) => `${o.percent}%`));
  assert.match(answered.text, /^Attack \d+% · Normal \d+% · Defend \d+%$/);
  assert.match(shown.standing, /^Intent: Attack · Plan: (Attack|Normal|Contain)$/);
  assert.equal(shown.bowler.enabled, false, 'no bowler to pick while his side bats');

  // The rest by taps: a choice before every ball of each innings' first overs, the bowler for
  // the next over among them once his side fields, then Simulate.
  await playToResult(page, { bowlEach: 14, choose: true });
  await settle(page);
  const end = await snapshot(page);
  const kinds = new Set(end.entries.map((e) => e[1]));
  assert.ok(['c', 'i', 'l', 'h'].every((kind) => kinds.has(kind)), `choices of every kind: ${[...kinds]}`);
  const native = assertSameAsNative(end);
  const state = await captainState(page);
  assert.deepEqual(state.dump, native.captain);
  assert.equal((await panel(page)).hidden, true, 'the panel gives way to the result');

  // The link replays the match, choices and all, in a browser that never saw it.
  const link = await page.locator('#share').getAttribute('href');
  const fresh = await env.browser.newContext(kPhone);
  const other = await fresh.newPage();
  await other.goto(link);
  await other.locator('[data-widget="result"]').waitFor();
  await settle(other);
  const replayed = await snapshot(other);
  assert.deepEqual(replayed.texts, end.texts);
  assert.deepEqual(replayed.entries, end.entries);
  assert.deepEqual(await captainState(other), state);
  await fresh.close();

  // The next match keeps Captain mode as it was set.
  await page.locator('#result-new').tap();
  await tap(page, 't20');
  await tap(page, 'bbl');
  assert.deepEqual(await page.evaluate(() => [document.getElementById('captain-match-player').value,
                                              document.getElementById('captain-match-opponent').value]), ['1', 'shrewd']);
  assert.deepEqual((await snapshot(page)).entries.slice(0, 1).map((e) => e.slice(1)), [['c', '1', 'shrewd']]);
  await done(page);
});

test('a reload mid-match keeps every choice, the board shows them, and play goes on as the native game', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=31`);
  await startMatch(page, ['t20', 'ipl'], 1, 5, ['both', 'dice']);
  // Defend and Contain, a bowler held for the next over, the over bowled out, then Attack and
  // Attack and another bowler held.
  await captainTaps(page, 2);
  await bowlOverOut(page);
  await captainTaps(page, 0);
  await tap(page, 'bowl');
  await settle(page);
  await chancesShown(page);
  const before = { shot: await snapshot(page), state: await captainState(page), panel: await panel(page) };
  assert.deepEqual(before.shot.entries.filter((e) => 'ilbh'.includes(e[1])).map((e) => (e[1] === 'h' ? 'h' : e.slice(1).join(' '))),
                   ['i defend', 'l contain', 'h', 'i attack', 'l attack', 'h']);
  const held = before.shot.entries.filter((e) => e[1] === 'h').at(-1)[2];
  assert.equal(before.state.view.nextBowler, held);
  assert.equal(before.panel.bowler.value, String(held), 'the panel shows the bowler the game holds');
  await page.reload();
  await page.locator('[data-widget="scoreline"]', { hasText: before.shot.texts.scoreline }).waitFor();
  await settle(page);
  await chancesShown(page);
  assert.deepEqual(await snapshot(page).then((s) => [s.entries, s.texts]), [before.shot.entries, before.shot.texts]);
  assert.deepEqual(await captainState(page), before.state);
  assert.deepEqual(await panel(page), before.panel);
  await tap(page, 'bowl');
  await tap(page, 'bowl');
  await settle(page);
  const after = await snapshot(page);
  assert.deepEqual((await captainState(page)).dump, assertSameAsNative(after).captain);
  await done(page);
});

// The bowler card the native game tags as bowling in its dump.
const bowlingIn = (dump) => Number(dump.objects.find((o) => o.tag === 'CurrentBowler')?.name.slice('bowler'.length) ?? 0);

test('a bowler picked for the next over bowls it when Simulate plays the over out; a reload and the link bowl him too', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2031`);
  // The player captains the second team, which fields first.
  await startMatch(page, ['t20', 'bbl'], 4, 6, ['2', 'dice']);
  await controlsStill(page);
  await tap(page, 'bowl');
  await page.locator('[data-widget="scoreline"]', { hasText: /\(0\.1\)$/ }).waitFor();
  await settle(page);
  // One the dice would not give the next over to: what they do after a Simulate run from here.
  const dice = bowlingIn(JSON.parse(nativeScript(await snapshot(page), ['press simulate', 'frame 10', 'dump']).at(-1)));
  const card = (await offeredBowlers(page)).find((c) => c !== dice);
  await page.locator('#captain-bowler').selectOption(String(card));
  await settle(page);
  assert.equal((await captainState(page)).view.nextBowler, card, 'the game holds him');
  assert.equal((await panel(page)).bowler.value, String(card));
  assert.deepEqual((await snapshot(page)).entries.at(-1).slice(1), ['h', card]);

  // Six balls, the over's last five and the next one's first.
  await controlsStill(page);
  await tap(page, 'simulate');
  await page.locator('[data-widget="scoreline"]', { hasText: /\(1\.1\)$/ }).waitFor();
  await settle(page);
  assert.equal(await bowling(page), card, 'the next over is his');
  assert.equal((await captainState(page)).view.nextBowler, 0, 'a hold is for one over');
  assert.equal((await panel(page)).bowler.value, '0');
  const shot = await snapshot(page);
  assert.equal(bowlingIn(assertSameAsNative(shot)), card);
  // Without the hold the same taps leave the over to the dice, who give it to another.
  const unheld = nativeDump({ ...shot, entries: shot.entries.filter((e) => e[1] !== 'h') });
  assert.notEqual(bowlingIn(unheld), card);

  await page.reload();
  await page.locator('[data-widget="scoreline"]', { hasText: shot.texts.scoreline }).waitFor();
  await settle(page);
  assert.deepEqual(await snapshot(page).then((s) => [s.entries, s.texts]), [shot.entries, shot.texts]);
  assert.equal(await bowling(page), card);

  const link = await page.locator('#share').getAttribute('href');
  const fresh = await env.browser.newContext(kPhone);
  const other = await fresh.newPage();
  await other.goto(link);
  await other.locator('[data-widget="scoreline"]', { hasText: shot.texts.scoreline }).waitFor();
  await settle(other);
  assert.deepEqual(await snapshot(other).then((s) => [s.entries, s.texts]), [shot.entries, shot.texts]);
  assert.equal(await bowling(other), card);
  await fresh.close();
  await done(page);
});

test('a saved match with a bowler picked for the next over, as older pages kept him, still bowls him there', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2031`);
  await startMatch(page, ['t20', 'bbl'], 4, 6, ['2', 'dice']);
  await tap(page, 'bowl');
  await settle(page);
  const played = await snapshot(page);
  const card = (await offeredBowlers(page)).at(-1);
  const game = await page.evaluate(() => window.dicecricket.journal.game);
  await done(page);

  // The save as an older page wrote it: the pick beside the entries, not one of them.
  const next = await phonePage();
  await next.goto(`${env.server.url}?seed=8`);
  await next.locator('[data-widget="t20"]').waitFor();
  await next.evaluate((saved) => localStorage.setItem('dicecricket.journal', JSON.stringify(saved)),
                      { v: 1, game, seed: played.seed, entries: played.entries, frame: played.frame, pick: card });
  await next.goto(env.server.url);
  await next.locator('[data-widget="scoreline"]', { hasText: played.texts.scoreline }).waitFor();
  await settle(next);
  const resumed = await snapshot(next);
  assert.deepEqual(resumed.entries, [...played.entries, [played.frame, 'h', card]], 'held as the match loads');
  assert.equal((await captainState(next)).view.nextBowler, card);
  assert.equal((await panel(next)).bowler.value, String(card));
  const stored = JSON.parse(await next.evaluate(() => localStorage.getItem('dicecricket.journal')));
  assert.equal(stored.pick, undefined);
  assert.deepEqual(stored.entries, resumed.entries);
  await bowlOverOut(next);
  await settle(next);
  assert.equal(await bowling(next), card);
  assertSameAsNative(await snapshot(next));
  await done(next);
});

// Holds back the advice the worker answers, so that the test decides when the panel hears it.
function holdAdvice(page) {
  return page.evaluate(() => {
    const c = window.dicecricket.captain;
    c.held = [];
    c.realAnswer ??= c.answer.bind(c);
    c.answer = (key, advice) => c.held.push([key, advice]);
  });
}

test('the chances wait marked while the next ball\'s are worked out, and those of the ball before are never shown', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=77`);
  await startMatch(page, ['t20', 'bbl'], 2, 3, ['2', 'steady']);
  await tap(page, 'bowl');
  await settle(page);
  await chancesShown(page);
  const first = await panel(page);
  assert.equal(first.rows[0].label, 'Plan');
  const staleKey = await page.evaluate(() => window.dicecricket.captain.rows[0].key);
  const staleAdvice = await page.evaluate(() => window.dicecricket.captain.rows[0].advice);

  await holdAdvice(page);
  await tap(page, 'bowl');
  await settle(page);
  await page.waitForFunction(() => window.dicecricket.captain.held.length > 0);
  const waiting = await panel(page);
  assert.deepEqual(waiting.rows[0].options.map((o) => o.chance), ['…', '…', '…']);
  // The answer for the ball before comes late: it is not taken for this one.
  await page.evaluate(([key, advice]) => window.dicecricket.captain.realAnswer(key, advice), [staleKey, staleAdvice]);
  assert.deepEqual((await panel(page)).rows[0].options.map((o) => o.chance), ['…', '…', '…']);
  // A choice moves the state on too: the chances of the plan standing before it are not shown.
  await captainTaps(page, 2);
  await page.evaluate(() => {
    const c = window.dicecricket.captain;
    c.answer = c.realAnswer;
    for (const [key, advice] of c.held.splice(0)) c.answer(key, advice);
  });
  await chancesShown(page);
  const answered = await page.evaluate(() => window.dicecricket.captain.rows[0]);
  assert.match(answered.key, /"plan":0/, 'the advice is for Contain standing');
  assert.deepEqual((await panel(page)).rows[0].options.map((o) => o.chance), answered.advice.options.map((o) => `${o.percent}%`));
  await done(page);
});

test('a link and a saved match from before Captain mode play as they always did', async () => {
  // An IPL match's first balls as the page shared them before Captain mode came.
  const old = 'BwN0MjADaXBsBXRlYW0xBXRlYW0yCGNvbnRpbnVlBGJvd2wIc2ltdWxhdGUbASEDAAYCAAgDOAk7CwkLCg0QCwc';
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=2024&m=${old}`);
  await page.locator('[data-widget="scoreline"]', { hasText: /\(1\.\d\)$/ }).waitFor();
  await settle(page);
  const linked = await snapshot(page);
  assert.deepEqual(linked.entries.map((e) => e[1]), ['p', 'p', 's', 's', 'p', 'p', 'p', 'p', 'p']);
  assertSameAsNative(linked);
  assert.equal((await captainState(page)).view.on, false);
  assert.equal((await panel(page)).hidden, true);

  await done(page);

  // A match saved as the page saved them before, picked up on the next visit.
  const next = await phonePage();
  await next.goto(`${env.server.url}?seed=8`);
  await next.locator('[data-widget="t20"]').waitFor();
  await next.evaluate(() => localStorage.setItem('dicecricket.journal', JSON.stringify({
    v: 1, game: window.dicecricket.journal.game, seed: '5', frame: 140,
    entries: [[10, 'p', 'odi'], [20, 's', 'team1', 2], [30, 'p', 'continue'], [60, 'p', 'bowl'], [90, 'p', 'bowl']] })));
  await next.goto(env.server.url);
  await next.locator('[data-widget="scoreline"]').waitFor();
  await settle(next);
  const saved = await snapshot(next);
  assert.equal(saved.seed, '5');
  assert.deepEqual(saved.entries.map((e) => e[0]), [10, 20, 30, 60, 90]);
  assertSameAsNative(saved);
  assert.equal((await panel(next)).hidden, true);
  await done(next);
});

test('Captain mode\'s calls refuse in one line what is not the player\'s to do', async () => {
  const page = await phonePage();
  await page.goto(`${env.server.url}?seed=9`);
  await page.locator('[data-widget="t20"]').waitFor();
  const refusals = await page.evaluate(() => {
    const { game } = window.dicecricket;
    const tried = (call) => (call() === 0 ? 'done' : game.error());
    return {
      side: tried(() => game.captain.mode('3', 'dice')),
      level: tried(() => game.captain.mode('1', 'clever')),
      off: tried(() => game.captain.intent('attack')),
      word: tried(() => game.captain.plan('defend')),
      set: tried(() => game.captain.mode('2', 'steady')),
      unplayed: tried(() => game.captain.bowler(3)),
    };
  });
  assert.deepEqual(refusals, {
    side: 'the player captains 1, 2, both or none', level: 'the computer captains at dice, steady or shrewd',
    off: 'Captain mode is off: no side has a captain', word: 'the plan is attack, normal or contain', set: 'done',
    unplayed: 'no innings is in play' });
  await startMatch(page, ['t20', 'bbl'], 0, 1);
  // The first over's bowler is the dice's: its change is done once the board's first frames run.
  await page.waitForFunction(() => window.dicecricket.game.captain.view()?.bowlerDue === false);
  const inPlay = await page.evaluate(() => {
    const { game } = window.dicecricket;
    const tried = (call) => (call() === 0 ? 'done' : game.error());
    const job = game.captain.adviceJobs()[0];
    return {
      batting: tried(() => game.captain.intent('attack')),
      again: tried(() => game.captain.mode('1', 'dice')),
      card: tried(() => game.captain.bowler(9)),
      holdCard: tried(() => game.captain.hold(9)),
      // The one card who may not bowl the next over in the first: he bowls this one.
      holdBowling: tried(() => game.captain.hold([1, 2, 3, 4, 5, 6].find((c) => !game.captain.view().mayBowlNextOver.includes(c)))),
      midOver: (game.press('bowl'), tried(() => game.captain.bowler(2))),
      advice: game.captain.advice(job)?.text,
      side: game.captain.advice({ ...job, side: 2 }) ?? game.error(),
      option: game.captain.advice({ ...job, plan: 3 }) ?? game.error(),
      notJson: game.captain.advice(undefined) ?? game.error(),
    };
  });
  assert.equal(inPlay.batting, 'the player does not captain the batting side');
  assert.equal(inPlay.again, 'Captain mode is set before the match starts');
  assert.match(inPlay.card, /^no over change is due/);
  assert.match(inPlay.midOver, /^no over change is due/);
  assert.equal(inPlay.holdCard, 'bowler 9 is not a bowler card (1 to 6, or 0)');
  assert.match(inPlay.holdBowling, /^bowler \d may not bowl the next over: he is bowling this one$/);
  assert.match(inPlay.advice, /^Attack \d+% · Normal \d+% · Contain \d+%$/);
  assert.equal(inPlay.side, 'bad advice job: "side" must be a whole number from 0 to 1');
  assert.equal(inPlay.option, 'bad advice job: "plan" must be a whole number from 0 to 2');
  assert.equal(inPlay.notJson, 'an advice job is a JSON object');
  await done(page);
});
