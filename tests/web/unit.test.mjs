// The page's pure parts: the 60 Hz clock, the journal's checks, replay and shared links, the
// dice faces, the chart scales and the server's choices.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { FrameClock, kFrameMs } from '../../src/web/page/loop.js';
import { Journal, kSettleFrames, packActions, parseJournal, replay, unpackActions } from '../../src/web/page/journal.js';
import { niceScale, wormPoints } from '../../src/web/page/charts.js';
import { diceFaces, diceLabel, diceValues } from '../../src/web/page/dice.js';
import { momentOf } from '../../src/web/page/moments.js';
import { addressIn } from '../../src/web/page/render.js';
import { damagedSeasonNotice } from '../../src/web/page/seasonStore.js';
import { acceptedEncodings, encodedCopy, resolveInside } from '../../src/web/server/serve.mjs';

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
// A match in Captain mode: its setting twice on the team selection, then an intent, a plan and
// a bowler given at an over change (as older pages gave him), with the press that ended the
// over; a bowler held for the next over while one is bowled, then let go to the dice.
const kCaptainEntries = [[0, 'p', 't20'], [3, 'p', 'bbl'], [4, 'c', 'both', 'dice'], [4, 'c', '1', 'shrewd'],
                         [9, 'p', 'continue'], [20, 'i', 'attack'], [30, 'p', 'bowl'], [30, 'b', 6],
                         [40, 'l', 'contain'], [42, 'h', 4], [43, 'h', 0], [44, 'i', 'defend'], [50, 'e']];

test('a journal is used only when it is whole and of this build', () => {
  assert.deepEqual(parseJournal(JSON.stringify(good), kGame).journal,
                   { seed: '2024', frame: 90, entries: good.entries, pick: 0 });
  assert.equal(parseJournal(variant({ pick: 4 }), kGame).journal.pick, 4);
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
    // Captain mode's entries take only the words and cards the game names.
    ['a captain of no side', variant({ entries: [[1, 'c', '3', 'dice']] }), 'corrupt'],
    ['a computer level unknown', variant({ entries: [[1, 'c', '1', 'clever']] }), 'corrupt'],
    ['a plan for an intent', variant({ entries: [[1, 'i', 'contain']] }), 'corrupt'],
    ['an intent for a plan', variant({ entries: [[1, 'l', 'defend']] }), 'corrupt'],
    ['a choice in capitals', variant({ entries: [[1, 'i', 'Attack']] }), 'corrupt'],
    ['bowler card 0', variant({ entries: [[1, 'b', 0]] }), 'corrupt'],
    ['bowler card 7', variant({ entries: [[1, 'b', 7]] }), 'corrupt'],
    ['a bowler card as text', variant({ entries: [[1, 'b', '3']] }), 'corrupt'],
    ['a bowler held past card 6', variant({ entries: [[1, 'h', 7]] }), 'corrupt'],
    ['a bowler held below the dice', variant({ entries: [[1, 'h', -1]] }), 'corrupt'],
    ['a bowler held as half a card', variant({ entries: [[1, 'h', 2.5]] }), 'corrupt'],
    ['a hold with no card', variant({ entries: [[1, 'h']] }), 'corrupt'],
    ['a choice with a word too many', variant({ entries: [[1, 'l', 'attack', 'now']] }), 'corrupt'],
    ['a kind from the prototype', variant({ entries: [[1, 'toString']] }), 'corrupt'],
    ['a bowler wanted past card 6', variant({ pick: 7 }), 'corrupt'],
    ['a bowler wanted by name', variant({ pick: 'B. Lee' }), 'corrupt'],
    ['end before the last action', variant({ frame: 39 }), 'corrupt'],
    // More frames after the last action than the game can use: a replay would only stall.
    ['end far past the last action', variant({ frame: 40 + kSettleFrames + 1 }), 'corrupt'],
    ['a billion frames', variant({ frame: 1e9 }), 'corrupt'],
    // Longer than its most entries could be: refused before it is parsed.
    ['twenty million characters', variant({}) + ' '.repeat(2e7), 'corrupt'],
  ];
  assert.equal(parseJournal(variant({ frame: 40 + kSettleFrames }), kGame).error, undefined);
  assert.deepEqual(parseJournal(variant({ entries: kCaptainEntries }), kGame).journal?.entries, kCaptainEntries);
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
    captain: {
      mode: (who, level) => (calls.push(`captain ${who} ${level}`), 0),
      intent: (word) => (calls.push(`intent ${word}`), 0),
      plan: (word) => (calls.push(`plan ${word}`), 0),
      bowler: (card) => (calls.push(`bowler ${card}`), 0),
      hold: (card) => (calls.push(`hold ${card}`), 0),
    },
  };
}

test('a journal replays its actions at their frames and ends at the saved frame', async () => {
  const game = recordingGame();
  assert.equal(await replay(game, parseJournal(JSON.stringify(good), kGame).journal), null);
  assert.deepEqual(game.calls, ['press t20', 'frame 3', 'press bbl', 'frame 2', 'select team1 4',
                                'frame 35', 'simulate to end', 'frame 50']);
  const refusing = recordingGame('bbl');
  assert.deepEqual(await replay(refusing, good), [3, 'p', 'bbl']);
  assert.equal(refusing.calls.at(-1), 'press bbl');
  const captained = recordingGame();
  assert.equal(await replay(captained, { entries: kCaptainEntries, frame: 50 }), null);
  assert.deepEqual(captained.calls, ['press t20', 'frame 3', 'press bbl', 'frame 1', 'captain both dice',
                                     'captain 1 shrewd', 'frame 5', 'press continue', 'frame 11', 'intent attack',
                                     'frame 10', 'press bowl', 'bowler 6', 'frame 10', 'plan contain', 'frame 2',
                                     'hold 4', 'frame 1', 'hold 0', 'frame 1', 'intent defend', 'frame 6',
                                     'simulate to end']);
});

test('a long replay lets the page run between slices of frames', async () => {
  const game = recordingGame();
  let pauses = 0;
  const pause = async () => {
    game.calls.push('pause');
    ++pauses;
  };
  await replay(game, { entries: [[450000, 'p', 'bowl']], frame: 450010 }, pause);
  assert.deepEqual(game.calls, ['frame 200000', 'pause', 'frame 200000', 'pause', 'frame 50000',
                                'press bowl', 'frame 10']);
  assert.equal(pauses, 2);
});

test('a save keeps no frames past the time the game needs to settle', () => {
  const kept = new Map();
  const storage = { setItem: (k, v) => kept.set(k, v), getItem: (k) => kept.get(k) ?? null };
  const journal = new Journal(storage, kGame, '7');
  journal.add(100, 'p', 'bowl');
  journal.save(100 + 60 * 60 * 60);  // an hour with the page open
  const { journal: saved } = parseJournal(Journal.load(storage), kGame);
  assert.equal(saved.frame, 100 + kSettleFrames);
  // The bowler held for the next over is an entry like any other: nothing is kept beside them.
  journal.add(120, 'h', 3);
  assert.deepEqual(JSON.parse(Journal.load(storage)), { v: 1, game: kGame, seed: '7', frame: 120,
                                                        entries: [[100, 'p', 'bowl'], [120, 'h', 3]] });
});

test('a shared link packs the seed\'s actions compactly and unpacks them as they were', () => {
  const entries = [[0, 'p', 't20'], [3, 'p', 'bbl'], [5, 's', 'team1', 4], [40, 'e'], [41, 'p', 'ad.close'],
                   ...Array.from({ length: 120 }, (_, i) => [100 + 37 * i, 'p', i % 3 ? 'bowl' : 'simulate'])];
  const frame = entries.at(-1)[0] + 15;
  const packed = packActions(entries, frame);
  assert.match(packed, /^[A-Za-z0-9_-]+$/);
  assert.ok(packed.length < 500, `${packed.length} characters for 125 actions`);
  assert.deepEqual(unpackActions('2024', packed).journal, { seed: '2024', entries, frame });
  assert.deepEqual(unpackActions('9', packActions([], 0)).journal, { seed: '9', entries: [], frame: 0 });
  // Captain mode's choices go in a few bytes each, beside the presses of the same link.
  const captained = packActions(kCaptainEntries, 60);
  assert.deepEqual(unpackActions('2024', captained).journal, { seed: '2024', entries: kCaptainEntries, frame: 60 });
  const choices = kCaptainEntries.filter((e) => 'cilbh'.includes(e[1]));
  const without = packActions(kCaptainEntries.filter((e) => !choices.includes(e)), 60);
  assert.ok(captained.length - without.length <= 4 * choices.length,
            `${captained.length - without.length} characters for ${choices.length} choices`);
  // A link shared before Captain mode came plays as it always did, and one shared in Captain
  // mode before bowlers were held, its bowler given at the change, too.
  assert.deepEqual(unpackActions('2024', kOldLink.packed).journal, { seed: '2024', ...kOldLink.journal });
  assert.deepEqual(unpackActions('2024', 'BAN0MjADYmJsCGNvbnRpbnVlBGJvd2wAAQMDAQkJAAkFBQULCgIKBwAMBgoLAAQKAAYACg').journal,
                   { seed: '2024', entries: kCaptainEntries.filter((e) => e[1] !== 'h'), frame: 60 });
  const link = (text) => btoa(text).replace(/=+$/, '');
  const damaged = [['empty', ''], ['not base64url', 'AB+/'], ['cut short', packed.slice(0, 20)],
                   // One id, 'bowl', then a code past its press and selection and Captain mode's five.
                   ['a code past the table', link('\x01\x04bowl\x00\x08\x00\x00')],
                   // Captain mode's setting numbered past the last (both sides, Shrewd: 11).
                   ['a setting past the last', link('\x01\x04bowl\x00\x03\x0c\x00')],
                   ['an intent past Attack', link('\x00\x00\x02\x03\x00')],
                   ['bowler card 7', link('\x00\x00\x04\x07\x00')],
                   ['a bowler held past card 6', link('\x00\x00\x05\x07\x00')],
                   ['far too many frames', packActions([[0, 'p', 'bowl']], 1e9)]];
  for (const [name, text] of damaged) assert.equal(unpackActions('1', text).error, 'corrupt', name);
  assert.equal(unpackActions('x1', packed).error, 'corrupt', 'a seed that is no seed');
});

// An IPL match's first balls as a page shared them before Captain mode came.
const kOldLink = {
  packed: 'BwN0MjADaXBsBXRlYW0xBXRlYW0yCGNvbnRpbnVlBGJvd2wIc2ltdWxhdGUbASEDAAYCAAgDOAk7CwkLCg0QCwc',
  journal: { entries: [[27, 'p', 't20'], [60, 'p', 'ipl'], [60, 's', 'team1', 2], [60, 's', 'team2', 3],
                       [116, 'p', 'continue'], [175, 'p', 'bowl'], [184, 'p', 'bowl'], [194, 'p', 'simulate'],
                       [210, 'p', 'bowl']], frame: 217 },
};

// A view as the game gives it, with the dice label shown beside the commentary or not at all.
const viewWithDice = (text) => ({ scene: 'Scoreboard', groups: [
  { id: 'header', layout: 'header', children: [{ id: 'scoreline', kind: 'label', text: '4/0 (0.1)' }] },
  { id: 'situation', layout: 'situation', children: [
    { id: 'commentary', kind: 'label', text: '0.1 A to B, FOUR' },
    ...(text === null ? [] : [{ id: 'dice', kind: 'label', text }])] }] });

test('the dice of the last ball are read off the dice label, and nothing when it is hidden', () => {
  assert.equal(diceLabel(viewWithDice(null)), null);
  assert.equal(diceLabel(viewWithDice('Dice: 2 6')).text, 'Dice: 2 6');
  const cases = [['Dice: 2 6', [2, 6]], ['Dice: 5', [5]], ['Dice: 1 3 2 6', [1, 3, 2, 6]],
                 ['', []], ['Dice:', []], ['Dice: two', []], ['Dice: 2  6', []], [undefined, []]];
  for (const [text, values] of cases) assert.deepEqual(diceValues(text), values, String(text));
});

test('each die is drawn with its pips, and a value no face has as its number', () => {
  const faces = diceFaces('Dice: 1 6 12');
  assert.deepEqual(faces.map((f) => f.value), [1, 6, 12]);
  assert.deepEqual(faces[0].pips, [[1, 1]]);
  assert.equal(faces[1].pips.length, 6);
  assert.equal(faces[2].pips, null);
  for (let value = 1; value <= 6; ++value) {
    const [{ pips }] = diceFaces(`Dice: ${value}`);
    assert.equal(pips.length, value);
    assert.equal(new Set(pips.map(String)).size, value, `face ${value} has no pip twice`);
  }
});

test('fours, sixes and wickets have their moment, other balls none', () => {
  const cases = [['4', 'four'], ['6', 'six'], ['W', 'wicket'], ['1', null], ['-', null], ['', null], ['44', null]];
  for (const [ball, moment] of cases) assert.equal(momentOf(ball), moment, ball);
});

test('a web address in a label is found with where it leads, and a text without one has none', () => {
  const cases = [
    ['Community: discord.gg/dicecricket', { index: 11, address: 'discord.gg/dicecricket', href: 'https://discord.gg/dicecricket' }],
    ['Join us at https://example.org/club today', { index: 11, address: 'https://example.org/club', href: 'https://example.org/club' }],
    ['Forum: http://forum.example.net', { index: 7, address: 'http://forum.example.net', href: 'http://forum.example.net' }],
    ['M.R. Brackwell b A.J. Dunnicliff', null],
    ['Community: ask at the ground', null],
  ];
  for (const [text, expected] of cases) assert.deepEqual(addressIn(text), expected, text);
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
                   { seed: '7', frame: 3, entries: [[3, 's', 'team2', 1]], pick: 0 });
});

test('a season that does not load is said once, in one line, whatever refused it', () => {
  const tail = '; it is kept aside, and a new season can start.';
  for (const [refused, why] of [
    ['the saved season cannot be loaded: it is not JSON', 'it is not JSON'],
    ['internal error: std::bad_alloc', 'internal error: std::bad_alloc'],
    ['memory access out of bounds\n    at wasm-function[12]', 'memory access out of bounds at wasm-function[12]'],
  ]) {
    const notice = damagedSeasonNotice(refused);
    assert.equal(notice, `The saved season cannot be loaded: ${why}${tail}`);
    assert.equal(notice.match(/cannot be loaded/g).length, 1, notice);
  }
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

test('the server sends the smallest copy the browser takes, by the weights it gives', () => {
  const cases = [['gzip, deflate, br', ['br', 'gzip']], ['gzip, deflate, br, zstd', ['br', 'gzip']],
                 ['br', ['br']], ['gzip', ['gzip']], ['', []], [undefined, []], ['deflate', []],
                 ['gzip;q=0', []], ['gzip;q=0.5', ['gzip']], ['br;q=0.5, gzip', ['gzip', 'br']],
                 ['*', ['br', 'gzip']], ['*;q=0.2, gzip', ['gzip', 'br']], ['*, br;q=0', ['gzip']],
                 ['identity, GZIP', ['gzip']], [' BR ; Q=1 ', ['br']], ['br;q=x', []]];
  for (const [header, names] of cases) {
    assert.deepEqual(acceptedEncodings(header).map((e) => e.name), names, String(header));
  }
});

test('the server passes over a compressed copy older than its file, and a missing one', async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'dicecricket-serve-'));
  try {
    const file = path.join(dir, 'sw.js');
    for (const name of ['sw.js', 'sw.js.br', 'sw.js.gz']) writeFileSync(path.join(dir, name), name);
    const at = (name, seconds) => utimesSync(path.join(dir, name), seconds, seconds);
    const sent = async () => (await encodedCopy(file, statSync(file), 'gzip, br'))?.name ?? null;
    at('sw.js', 1000), at('sw.js.br', 1000), at('sw.js.gz', 1000);
    assert.equal(await sent(), 'br');
    at('sw.js', 2000);  // the file written again after the build
    assert.equal(await sent(), null);
    at('sw.js.gz', 2000);
    assert.equal(await sent(), 'gzip');
    rmSync(path.join(dir, 'sw.js.gz'));
    assert.equal(await sent(), null);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
