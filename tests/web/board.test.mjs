// The phone board holds still: every label of the score, the state of play and the cards keeps
// its room while hidden and at its longest, so no control moves under the thumb from the first
// ball to the result, upright, on a small phone and on its side.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { closePhonePage, controlBoxes, newPhonePage, playToResult, serverAndBrowser, settle, startMatch, tap,
         watchControls } from './support.mjs';

const env = serverAndBrowser();

const kSizes = [{ width: 390, height: 844 }, { width: 360, height: 640 }, { width: 844, height: 390 }];
const sizeName = ({ width, height }) => `${width}x${height}`;

const phonePage = (viewport) => newPhonePage(env.browser, { viewport });
const done = closePhonePage;

// The longest text each label of the board can show.
const kLongest = {
  teams: 'South Africa v New Zealand',
  'team.batting': 'South Africa',
  'team.bowling': 'New Zealand',
  scoreline: '10/456 (123.4)',
  target: '10/456 (123.4)',
  chase: 'Target 456: need 456 runs from 300 balls',
  rates: 'CRR 12.34  RRR 36.00',
  thisOver: 'This over: W W W W W W',
  partnership: 'Partnership 123 (456)',
  commentary: '123.4 B. Thekkumpuram to B. Gunawardhane, OUT, bowled',
};
// The widest names of every side's sheet, and the longest figures of a card.
const kLongestName = 'B. Thekkumpuram';
const kLongestForecast = 'Win chance: South Africa 45%, New Zealand 45%, tie 10%';
const kStrikerColour = [1, 1, 0, 1];

// The view of the board as given, with every label at its longest, every batter out and on
// strike (the striker's name is bold and starred) and every bowler bowling.
function atItsLongest(view) {
  const longest = structuredClone(view);
  const lengthen = (node) => {
    if (node.layout === 'batterRow' && !node.children.some((child) => child.id.endsWith('.out'))) {
      node.children.push({ id: `${node.id}.out`, kind: 'label', text: '' });
    }
    if (node.layout === 'bowlerRow') node.tag = 'CurrentBowler';
    for (const child of node.children ?? []) {
      if (child.children) lengthen(child);
      else if (child.kind === 'image' && node.layout === 'batterRow') child.color = kStrikerColour;
      else if (child.kind === 'label') {
        child.text = kLongest[child.id] ??
            (/\.(name|out)$/.test(child.id) ? kLongestName
             : /^batter\d+\.figures$/.test(child.id) ? '123 (456)'
             : /^bowler\d+\.figures$/.test(child.id) ? '10/199 (59.5)' : child.text);
      }
    }
  };
  longest.groups.forEach(lengthen);
  return longest;
}

// Runs in the page: draws `view` on the board as the page draws the game's (null: the game's
// own), with `forecast` as the meter's text; returns the controls' boxes, the lowest edge of the
// header's tools, the result's panel, the top of the action bar, and every text that does not
// fit its room.
function drawAndMeasure([view, forecast, boxesSource]) {
  const p = window.dicecricket;
  if (view !== null) {
    p.view = view;
    p.renderer.draw(view);
    p.updateTools();
    p.showResult(true);
  }
  const meter = document.querySelector('.forecast-text');
  if (forecast !== null) meter.textContent = forecast;
  scrollTo(0, 0);
  const box = (el) => el?.getBoundingClientRect().toJSON() ?? null;
  const tools = [...document.querySelectorAll('#tools:not([hidden]) button')].map((b) => box(b).bottom);
  const overflowing = [meter, ...document.querySelectorAll('#scene table, #scene .g-header > *, #scene .g-result > *')]
      .filter((el) => el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1)
      .map((el) => el.dataset.widget ?? el.dataset.group ?? el.className);
  return { boxes: new Function(`return (${boxesSource})();`)(), toolsBottom: Math.max(0, ...tools),
           barTop: box(document.querySelector('#scene .g-buttons')).top, overflowing,
           panel: box(document.querySelector('#scene .g-result')),
           message: box(document.querySelector('#scene [data-widget="result"]')),
           further: box(document.querySelector('#scene [data-widget="result.further"]')),
           actions: box(document.getElementById('result-actions')) };
}

const measure = (page, view = null, forecast = null) =>
  page.evaluate(drawAndMeasure, [view, forecast, controlBoxes.toString()]);

// The controls of `boxes` that `other` shows elsewhere.
function movedBetween(boxes, other) {
  return Object.entries(boxes).filter(([id, box]) => id in other && other[id] !== box)
      .map(([id, box]) => `${id}: ${box}, then ${other[id]}`);
}

const shown = (page, id) => page.locator(`#scene [data-widget="${id}"]`).count().then((n) => n > 0);

// Simulates the first innings and bowls the first ball of the chase, closing the ad as it comes.
async function toTheChase(page) {
  const quick = { timeout: 2000 };
  const firstBallBowled = () => page.evaluate(() => document.querySelector('#scene [data-widget="chase"]') !== null &&
      /\(0\.1\)$/.test(document.querySelector('#scene [data-widget="scoreline"]').textContent));
  for (let step = 0; step < 100 && !(await firstBallBowled()); ++step) {
    if (await shown(page, 'ad.close')) await tap(page, 'ad.close', quick).catch(() => {});
    else if (await shown(page, 'next')) await tap(page, 'next', quick).catch(() => {});
    else await tap(page, (await shown(page, 'chase')) ? 'bowl' : 'simulate', quick).catch(() => {});
    await settle(page);
  }
  assert.ok(await firstBallBowled(), 'the chase has begun');
}

// Plays the match of seed 2024 from the menu to its result at `viewport` while watching its
// controls (in Captain mode as `captain` sets it, its choices tapped before every ball bowled),
// and checks that none moved; resolves to the page at the result.
async function playWatched(viewport, captain = null) {
  const page = await phonePage(viewport);
  const name = `${sizeName(viewport)}${captain ? `, Captain mode ${captain.join(' ')}` : ''}`;
  // The chase of this one wraps "Target 125: need 13 runs from 36 balls" at 14.1 on a narrow
  // board, and the rates come at the first ball of each innings.
  await page.goto(`${env.server.url}?seed=2024`);
  await startMatch(page, ['t20', 'bbl'], 4, 6, captain);
  await watchControls(page);
  await playToResult(page, { bowlEach: captain ? 9 : 3, auto: true, choose: captain !== null });
  await settle(page);
  const watched = await page.evaluate(() => ({ ...window.watched, scenes: [...window.watched.scenes], cut: [...window.watched.cut] }));
  assert.deepEqual(watched.moves, [], `${name}: controls moved`);
  assert.deepEqual(watched.cut, [], `${name}: Captain mode's texts cut short`);
  assert.ok(watched.chase && watched.scenes.includes('InningsTwo') && watched.states > 200,
            `${name}: the whole match was watched (${watched.states} states)`);
  return page;
}

test('no control moves across a whole match, upright, small and on its side', async () => {
  for (const viewport of kSizes) {
    const page = await playWatched(viewport);
    // A further line of the result (who was the player of the match) has its row under the
    // result, and the panel stays in view above the action bar.
    const view = await page.evaluate(() => window.dicecricket.view);
    view.groups.find((group) => group.layout === 'result').children.push(
        { id: 'result.further', kind: 'label', text: `Player of the match: ${kLongestName} (Sixers)` });
    const result = await measure(page, view);
    assert.deepEqual(result.overflowing, [], `${sizeName(viewport)}: the result's texts fit`);
    assert.ok(result.panel.top >= 0 && result.panel.bottom <= result.barTop &&
              result.message.bottom <= result.further.top && result.further.bottom <= result.actions.top,
              `${sizeName(viewport)}: the further line lies under the result, all in view ${JSON.stringify(result)}`);
    await done(page);
  }
});

// Captain mode keeps a row for every choice it can give and the bowler's whenever it is on: the
// player's side batting then fielding, both sides at once, choices, bowlers and chances coming
// and going ball by ball move nothing.
test('no control moves across a whole match in Captain mode, its choices tapped ball by ball', async () => {
  const cases = [[kSizes[0], ['both', 'dice']], [kSizes[1], ['1', 'shrewd']], [kSizes[2], ['2', 'steady']]];
  for (const [viewport, captain] of cases) {
    const page = await playWatched(viewport, captain);
    const journal = await page.evaluate(() => window.dicecricket.journal.entries.map((e) => e[1]));
    for (const kind of ['c', 'i', 'l', 'h']) {
      assert.ok(journal.includes(kind), `${sizeName(viewport)}: a choice of kind '${kind}' was made by taps`);
    }
    await done(page);
  }
});

test('every label has room for its longest text: the board is the same with labels hidden, shown and longest', async () => {
  for (const viewport of kSizes) {
    const size = sizeName(viewport);
    const page = await phonePage(viewport);
    await page.goto(`${env.server.url}?seed=2024`);
    await startMatch(page, ['t20', 'bbl'], 4, 6);
    // Before the first ball: no rates, target, chase, commentary or dice.
    const hidden = await measure(page);
    await toTheChase(page);
    const chase = await measure(page);
    const longest = await measure(page, atItsLongest(await page.evaluate(() => window.dicecricket.view)),
                                  kLongestForecast);
    assert.deepEqual(movedBetween(hidden.boxes, chase.boxes), [], `${size}: from the first ball to the chase`);
    assert.deepEqual(movedBetween(hidden.boxes, longest.boxes), [], `${size}: with every text at its longest`);
    for (const [state, shot] of Object.entries({ hidden, chase, longest })) {
      assert.deepEqual(shot.overflowing, [], `${size}, ${state}: texts cut or spilling out`);
      assert.ok(shot.toolsBottom <= shot.barTop, `${size}, ${state}: the tools ${shot.toolsBottom} clear the action bar ${shot.barTop}`);
    }
    await done(page);
  }
});
