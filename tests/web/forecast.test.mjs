// Who wins from here on the phone page: the meter under the score follows the ball on the
// board through the forecast's Web Worker, never showing the figures of the ball before; the
// charts gain the first side's win chance; a browser without workers plays on without it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { closePhonePage, kPhone, newPhonePage, playToResult, serverAndBrowser, startMatch, tap,
         violations } from './support.mjs';

const env = serverAndBrowser();
const kPending = 'Win chance: working it out…';

async function phonePage(seed) {
  const page = await newPhonePage(env.browser);
  await page.goto(`${env.server.url}?seed=${seed}`);
  return page;
}

const done = closePhonePage;

// The meter as shown: its state, its text, and the state on the board it must be for.
function meter(page) {
  return page.evaluate(() => {
    const root = document.getElementById('forecast');
    return { hidden: root.hidden || root.closest('[hidden]') !== null, state: root.dataset.state,
             text: root.querySelector('.forecast-text').textContent,
             key: window.dicecricket.forecast.key,
             scoreline: document.querySelector('[data-widget="scoreline"]')?.textContent };
  });
}

const shown = (page) => page.waitForFunction(() => document.getElementById('forecast').dataset.state === 'shown');

// Holds back what the worker answers, so that the test decides when the page hears it.
function holdAnswers(page) {
  return page.evaluate(() => {
    const m = window.dicecricket.forecast;
    m.held = [];
    m.realAnswer ??= m.answer.bind(m);
    m.answer = (message) => m.held.push(message);
  });
}

// Lets the page hear what the worker answered meanwhile, and all it answers from now on.
function releaseAnswers(page) {
  return page.evaluate(() => {
    const m = window.dicecricket.forecast;
    m.answer = m.realAnswer;
    for (const message of m.held.splice(0)) m.answer(message);
  });
}

test('the meter shows the ball on the board, waits marked after the next ball, and reads the result', async () => {
  const page = await phonePage(2024);
  await startMatch(page, ['t20', 'bbl'], 4, 6);
  await tap(page, 'bowl');
  await shown(page);
  const first = await meter(page);
  assert.match(first.text, /^Win chance: Stars \d+%, Sixers \d+%(, tie \d+%)?$/);
  assert.ok(first.key.includes('"scores":[['), first.key);

  // The next ball while its answer is held back: marked as working, never the old figures,
  // and an answer for the ball before is not taken for it.
  await holdAnswers(page);
  await tap(page, 'bowl');
  await page.waitForFunction((s) => document.querySelector('[data-widget="scoreline"]').textContent !== s, first.scoreline);
  await page.waitForFunction((key) => window.dicecricket.forecast.held.some((m) => m.key === key),
                             await page.evaluate(() => window.dicecricket.forecast.key));
  const waiting = await meter(page);
  assert.equal(waiting.state, 'pending');
  assert.equal(waiting.text, kPending);
  assert.notEqual(waiting.key, first.key);
  await page.evaluate((stale) => {
    const m = window.dicecricket.forecast;
    m.realAnswer({ kind: 'board', key: stale, forecast: { n: 1000, teams: ['Stars', 'Sixers'], win: [1, 0], tie: 0,
                                                           interval: 0, text: 'Win chance: Stars 100%, Sixers 0%' } });
  }, first.key);
  assert.equal((await meter(page)).text, kPending);
  await releaseAnswers(page);
  const second = await meter(page);
  assert.equal(second.state, 'shown');
  assert.match(second.text, /^Win chance: Stars \d+%, Sixers \d+%/);

  // After the result the meter reads it: all to the winner, or all a tie.
  await playToResult(page);
  await page.waitForFunction(() => /100%/.test(document.querySelector('#forecast .forecast-text').textContent) &&
                                   document.getElementById('forecast').dataset.state === 'shown');
  const result = await page.locator('[data-widget="result"]').textContent();
  const last = await meter(page);
  if (/Tie/.test(result)) assert.match(last.text, /tie 100%$/);
  else assert.ok(['Stars', 'Sixers'].some((side) => result.includes(side) && last.text.includes(`${side} 100%`)),
                 `${last.text} for ${result}`);

  // The charts: the first side's chance after every over of both innings, once all are back.
  await page.locator('#result-charts').tap();
  await page.waitForFunction(() => {
    const worm = window.dicecricket.forecast.worm;
    return worm.length > 20 && worm.every((p) => p !== null);
  });
  const chart = await page.evaluate(() => {
    const svg = [...document.querySelectorAll('#book svg.chart')].find((s) => s.querySelector('title').textContent.startsWith('Win chance'));
    const lines = [...svg.querySelectorAll('polyline.chance')];
    return { lines: lines.length, points: lines[0]?.getAttribute('points').split(' ').length,
             desc: svg.querySelector('desc').textContent, overs: window.dicecricket.forecast.worm.length,
             latest: window.dicecricket.forecast.worm.at(-1) };
  });
  assert.equal(chart.lines, 1);
  assert.equal(chart.points, chart.overs);
  assert.match(chart.desc, /latest (0|100)%$/);
  await done(page);
});

test('the board with the meter passes axe, and the meter moves no control as forecasts come', async () => {
  const page = await phonePage(77);
  await startMatch(page, ['t20', 'ipl'], 1, 5);
  const controls = () => page.evaluate(() => ['bowl', 'simulate'].map((id) => {
    const box = document.querySelector(`[data-widget="${id}"]`).getBoundingClientRect();
    return [id, Math.round(box.x), Math.round(box.y)];
  }).concat([...document.querySelectorAll('#tools button')].map((b) => [b.id, Math.round(b.getBoundingClientRect().y)])));
  await tap(page, 'bowl');
  await shown(page);
  const before = await controls();
  await holdAnswers(page);
  await tap(page, 'bowl');
  await page.waitForFunction(() => window.dicecricket.forecast.held.some((m) => m.kind === 'board'));
  assert.equal((await meter(page)).state, 'pending');
  const pendingAt = await controls();
  await releaseAnswers(page);
  await shown(page);
  assert.deepEqual(await controls(), pendingAt);
  assert.deepEqual(pendingAt, before);
  const found = await violations(page, 'scoreboard with the meter');
  assert.deepEqual(found, []);
  await done(page);
});

test('where no worker can start the meter is hidden and the match plays on', async () => {
  const context = await env.browser.newContext(kPhone);
  await context.addInitScript(() => {
    window.Worker = function NoWorker() {
      throw new Error('no workers here');
    };
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(`${env.server.url}?seed=31`);
  await startMatch(page, ['t20', 'bbl'], 0, 1);
  await tap(page, 'bowl');
  await page.locator('[data-widget="scoreline"]', { hasText: /\(0\.1\)$/ }).waitFor();
  assert.equal((await meter(page)).hidden, true);
  await tap(page, 'bowl');
  await page.locator('[data-widget="scoreline"]', { hasText: /\(0\.2\)$/ }).waitFor();
  await done(page);
});

test('a forecast job the game cannot play is refused with its reason', async () => {
  const page = await phonePage(5);
  await startMatch(page, ['t20', 'bbl'], 2, 3);
  await tap(page, 'bowl');
  await page.locator('[data-widget="scoreline"]', { hasText: /\(0\.1\)$/ }).waitFor();
  const answers = await page.evaluate(() => {
    const game = window.dicecricket.game;
    const job = game.forecastJob();
    const tried = (change) => {
      const copy = structuredClone(job);
      change(copy);
      const forecast = game.forecast(copy);
      return forecast === null ? game.error() : forecast.text;
    };
    return {
      good: tried(() => {}),
      n: tried((j) => (j.n = 0)),
      seed: tried((j) => (j.seed = 12)),
      wickets: tried((j) => (j.state.scores[0][1] = 11)),
      unplayable: tried((j) => (j.state.scores[3] = [5, 0, 6])),
      scores: tried((j) => (j.state.scores = [])),
    };
  });
  assert.match(answers.good, /^Win chance: /);
  assert.match(answers.n, /^bad forecast job: "n" must be a whole number from 1 to \d+$/);
  assert.match(answers.seed, /"seed" must be a decimal 64-bit seed in a string/);
  assert.match(answers.wickets, /"wickets" must be a whole number from 0 to 10/);
  assert.equal(answers.unplayable, 'no match the rules can play on');
  assert.match(answers.scores, /"scores" must hold four innings/);
  await done(page);
});
