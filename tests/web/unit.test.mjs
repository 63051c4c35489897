// The page's pure parts: the 60 Hz clock, the journal's checks and replay, the chart scales.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FrameClock, kFrameMs } from '../../src/web/page/loop.js';
import { Journal, parseJournal, replay } from '../../src/web/page/journal.js';
import { niceScale, wormPoints } from '../../src/web/page/charts.js';
import { acceptsGzip, resolveInside } from '../../src/web/server/serve.mjs';

// Frames played in one second of display refreshes at `hz`.
function framesInOneSecond(hz) {
  const clock = new FrameClock();
  let frames = 0;
  for (let i = 0; i <= hz; ++i) frames += clock.framesDue((i * 1000) / hz);
  return frames;
}

test('the game runs 60 frames a second whatever the display refresh rate', () => {
  for (const hz of [30, 60, 75, 90, 120, 144, 240]) assert.equal(framesInOneSecond(hz), 60, `${hz} Hz`);
});

test('time spent hidden or stalled is not caught up', () => {
  const clock = new FrameClock();
  clock.framesDue(0);
  assert.equal(clock.framesDue(10 * 1000), 15);  // a stall counts for 250 ms at most
  clock.pause();
  assert.equal(clock.framesDue(60 * 1000), 0);   // back from hidden: no frames for the gap
  assert.equal(clock.framesDue(60 * 1000 + 2 * kFrameMs), 2);
  assert.equal(clock.framesDue(59 * 1000), 0);   // a clock that goes back plays nothing
});

const kGame = 'g1';
const good = { v: 1, game: kGame, seed: '2024', frame: 90,
               entries: [[0, 'p', 't20'], [3, 'p', 'bbl'], [5, 's', 'team1', 4], [40, 'e']] };
const variant = (change) => JSON.stringify({ ...good, ...change });

test('a journal is used only when it is whole and of this build', () => {
  assert.deepEqual(parseJournal(JSON.stringify(good), kGame).journal,
                   { seed: '2024', frame: 90, entries: good.entries });
  const cases = [
    ['not JSON', '{"v":1,', 'corrupt'],
    ['null', 'null', 'corrupt'],
    ['another format', variant({ v: 2 }), 'corrupt'],
    ['another build', variant({ game: 'g0' }), 'foreign'],
    ['seed not decimal', variant({ seed: '12x' }), 'corrupt'],
    ['seed a number', variant({ seed: 2024 }), 'corrupt'],
    ['entries missing', variant({ entries: undefined }), 'corrupt'],
    ['frames going back', variant({ entries: [[5, 'p', 'a'], [4, 'p', 'b']] }), 'corrupt'],
    ['a fractional frame', variant({ entries: [[1.5, 'p', 'a']] }), 'corrupt'],
    ['an unknown action', variant({ entries: [[1, 'x', 'a']] }), 'corrupt'],
    ['a widget id with markup', variant({ entries: [[1, 'p', '<img>']] }), 'corrupt'],
    ['a negative index', variant({ entries: [[1, 's', 'team1', -1]] }), 'corrupt'],
    ['end before the last action', variant({ frame: 39 }), 'corrupt'],
  ];
  for (const [name, text, error] of cases) assert.equal(parseJournal(text, kGame).error, error, name);
});

// A game double that records what the replay asks of it.
function recordingGame(refuse = null) {
  const calls = [];
  return {
    calls,
    frame: (n) => calls.push(`frame ${n}`),
    press: (id) => (calls.push(`press ${id}`), id === refuse ? 2 : 0),
    select: (id, i) => (calls.push(`select ${id} ${i}`), 0),
    simulateToEnd: () => (calls.push('simulate to end'), 0),
  };
}

test('a journal replays its actions at their frames and ends at the saved frame', () => {
  const game = recordingGame();
  assert.equal(replay(game, parseJournal(JSON.stringify(good), kGame).journal), null);
  assert.deepEqual(game.calls, ['press t20', 'frame 3', 'press bbl', 'frame 2', 'select team1 4',
                                'frame 35', 'simulate to end', 'frame 50']);
  const long = recordingGame();
  replay(long, { entries: [[2500000, 'p', 'bowl']], frame: 2500000 });
  assert.deepEqual(long.calls, ['frame 1000000', 'frame 1000000', 'frame 500000', 'press bowl']);
  const refusing = recordingGame('bbl');
  assert.deepEqual(replay(refusing, good), [3, 'p', 'bbl']);
  assert.equal(refusing.calls.at(-1), 'press bbl');
});

test('the journal survives storage that refuses to write', () => {
  const full = { setItem() { throw new Error('quota'); }, removeItem() { throw new Error('x'); } };
  const journal = new Journal(full, kGame, '7');
  journal.add(12, 'p', 'bowl');
  assert.deepEqual(journal.entries, [[12, 'p', 'bowl']]);
  Journal.clear(full);
  const kept = new Map();
  const storage = { setItem: (k, v) => kept.set(k, v), getItem: (k) => kept.get(k) ?? null };
  new Journal(storage, kGame, '7').add(3, 's', 'team2', 1);
  assert.deepEqual(parseJournal(Journal.load(storage), kGame).journal,
                   { seed: '7', frame: 3, entries: [[3, 's', 'team2', 1]] });
});

test('chart scales end on a round number with at most five steps', () => {
  const cases = [[0, 1, 1], [1, 1, 1], [4, 4, 1], [7, 8, 2], [10, 10, 2], [24, 25, 5],
                 [36, 40, 10], [187, 200, 50], [212, 250, 50], [480, 500, 100], [20, 20, 5], [50, 50, 10]];
  for (const [value, top, step] of cases) assert.deepEqual(niceScale(value), [top, step], `${value}`);
});

test('the worm climbs by each over\'s runs, a part over counting its balls', () => {
  const overs = [{ over: 0, runs: 4, wickets: 0, balls: 6 }, { over: 1, runs: 0, wickets: 1, balls: 6 },
                 { over: 2, runs: 11, wickets: 0, balls: 3 }];
  assert.deepEqual(wormPoints(overs), [[0, 0], [1, 4], [2, 4], [2.5, 15]]);
});

test('the server serves files inside its folder and nothing outside it', () => {
  const root = '/srv/site';
  const cases = [['/', '/srv/site/index.html'], ['/?seed=5', '/srv/site/index.html'],
                 ['/icons/icon-192.png', '/srv/site/icons/icon-192.png'], ['/icons/', '/srv/site/icons/index.html'],
                 ['/a/../main.js', '/srv/site/main.js'], ['/../etc/passwd', '/srv/site/etc/passwd'],
                 ['/%2e%2e/%2e%2e/etc/passwd', '/srv/site/etc/passwd'], ['/..%2f..%2fetc', '/srv/site/etc'],
                 ['/a%00b', null], ['/%E0%A4%A', null]];
  for (const [url, file] of cases) assert.equal(resolveInside(root, url), file, url);
});

test('the server sends the gzip copy to a browser that takes gzip', () => {
  const cases = [['gzip, deflate, br', true], ['br', false], ['', false], [undefined, false],
                 ['gzip;q=0', false], ['gzip;q=0.5', true], ['*', true], ['identity, GZIP', true]];
  for (const [header, takes] of cases) assert.equal(acceptsGzip(header), takes, String(header));
});
