// The match journal: the seed and every press and selection with the game frame it came at,
// kept in localStorage so a reload, or the phone discarding the tab, replays the match exactly.
// The return to the menu ends it.

import { setAside } from './damaged.js';

export const kJournalKey = 'dicecricket.journal';
// Where a saved match that cannot be played again is kept.
export const kDamagedJournalKey = 'dicecricket.journal.damaged';
const kVersion = 1;
const kMaxFrame = 1e9;
const kMaxEntries = 200000;
// Longer than the most entries could be written ([1000000000,"s","<64 letters>",999] each),
// a stored journal is damaged before it is parsed.
const kMaxLength = 100 * kMaxEntries;
const kId = /^[A-Za-z0-9_.-]{1,64}$/;
export const kSeed = /^\d{1,20}$/;
// The game settles within this many frames of the last action (a simulate run to the end of a
// Test innings takes about a thousand): a saved match that runs on further is damaged, and a
// save never records more, however long the page stood open.
export const kSettleFrames = 20000;

// Captain mode's words, each list in the order a link numbers them: the sides the player
// captains, the computer's level, the intents and the plans (as the game numbers them).
export const kCaptained = ['none', '1', '2', 'both'];
export const kLevels = ['dice', 'steady', 'shrewd'];
export const kIntents = ['defend', 'normal', 'attack'];
export const kPlans = ['contain', 'normal', 'attack'];
const kBowlerCards = 6;
// Whether `card` is a bowler card, from `lowest` (1, or 0 for the dice) to the last.
const isCard = (card, lowest) => Number.isInteger(card) && card >= lowest && card <= kBowlerCards;

// A journal entry: [frame, 'p', id] a press, [frame, 's', id, index] a selection,
// [frame, 'e'] simulate to the end of the innings; Captain mode's [frame, 'c', captained,
// level] its setting, [frame, 'i', intent] and [frame, 'l', plan] the player's choices,
// [frame, 'h', card] the bowler he holds for the next over while this one is bowled (0: the
// dice choose) and, from older pages, [frame, 'b', card] his bowler for the over about to start.
const kEntries = {
  p: { length: 3, valid: ([, , id]) => typeof id === 'string' && kId.test(id), play: (game, [, , id]) => game.press(id) },
  s: { length: 4, valid: ([, , id, index]) => typeof id === 'string' && kId.test(id) && Number.isInteger(index) &&
                                               index >= 0 && index < 1000,
       play: (game, [, , id, index]) => game.select(id, index) },
  e: { length: 2, valid: () => true, play: (game) => game.simulateToEnd() },
  c: { length: 4, valid: ([, , who, level]) => kCaptained.includes(who) && kLevels.includes(level),
       play: (game, [, , who, level]) => game.captain.mode(who, level) },
  i: { length: 3, valid: ([, , word]) => kIntents.includes(word), play: (game, [, , word]) => game.captain.intent(word) },
  l: { length: 3, valid: ([, , word]) => kPlans.includes(word), play: (game, [, , word]) => game.captain.plan(word) },
  b: { length: 3, valid: ([, , card]) => isCard(card, 1), play: (game, [, , card]) => game.captain.bowler(card) },
  h: { length: 3, valid: ([, , card]) => isCard(card, 0), play: (game, [, , card]) => game.captain.hold(card) },
};

// Does the action of an entry (or of [frame, kind, ...] as it is about to be journaled) on the
// game: 0 when done, else the game's refusal.
export function play(game, entry) {
  return kEntries[entry[1]].play(game, entry);
}

function entryIsValid(entry, previousFrame) {
  if (!Array.isArray(entry) || entry.length < 2) return false;
  const [frame, kind] = entry;
  if (!Number.isInteger(frame) || frame < previousFrame || frame > kMaxFrame) return false;
  const rule = Object.hasOwn(kEntries, kind) ? kEntries[kind] : null;
  return rule !== null && entry.length === rule.length && rule.valid(entry);
}

// The journal stored as `text`, or the reason it cannot be used. `game` is the build of the
// game that may replay it: a journal written by another build would not replay the same match.
export function parseJournal(text, game) {
  if (typeof text !== 'string' || text.length > kMaxLength) return { error: 'corrupt' };
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    return { error: 'corrupt' };
  }
  if (data === null || typeof data !== 'object' || data.v !== kVersion) return { error: 'corrupt' };
  if (data.game !== game) return { error: 'foreign' };
  // An older page kept the bowler picked for the next over beside the entries, not yet given
  // to it (none: 0); the page holds him in the game as it loads the match.
  const pick = data.pick ?? 0;
  if (!isCard(pick, 0)) return { error: 'corrupt' };
  const checked = checkJournal(data.seed, data.entries, data.frame);
  return checked.error ? checked : { journal: { ...checked.journal, pick } };
}

// The journal of `seed`, `entries` and end `frame`, or 'corrupt' when it cannot be one.
function checkJournal(seed, entries, frame) {
  if (typeof seed !== 'string' || !kSeed.test(seed)) return { error: 'corrupt' };
  if (!Array.isArray(entries) || entries.length > kMaxEntries) return { error: 'corrupt' };
  let previous = 0;
  for (const entry of entries) {
    if (!entryIsValid(entry, previous)) return { error: 'corrupt' };
    previous = entry[0];
  }
  if (!Number.isInteger(frame) || frame < previous || frame > previous + kSettleFrames) {
    return { error: 'corrupt' };
  }
  return { journal: { seed, entries, frame } };
}

// Captain mode's actions in a link, in the order of their codes after the ids', each as the
// number it is followed by and back.
const kPackedChoices = [
  { kind: 'c', pack: ([, , who, level]) => kCaptained.indexOf(who) * kLevels.length + kLevels.indexOf(level),
    unpack: (n) => [kCaptained[Math.floor(n / kLevels.length)], kLevels[n % kLevels.length]] },
  { kind: 'i', pack: ([, , word]) => kIntents.indexOf(word), unpack: (n) => [kIntents[n]] },
  { kind: 'l', pack: ([, , word]) => kPlans.indexOf(word), unpack: (n) => [kPlans[n]] },
  { kind: 'b', pack: ([, , card]) => card, unpack: (n) => [n] },
  { kind: 'h', pack: ([, , card]) => card, unpack: (n) => [n] },
];

// A shared match in a link: the seed, then the actions packed as bytes in URL-safe base64
// (no padding). The bytes: the count n of distinct widget ids, each as its length and ASCII;
// then per action the frames since the one before and its code (0 simulate to the end,
// 1 + 2 * id press, 2 + 2 * id selection followed by the index, and from 1 + 2 * n on Captain
// mode's setting, intent, plan, bowler and held bowler, each followed by its number); last the
// frames from the last action to the shared ball. Numbers are little-endian base-128 varints.
export function packActions(entries, frame) {
  const bytes = [];
  const number = (n) => {
    for (; n >= 0x80; n = Math.floor(n / 0x80)) bytes.push((n % 0x80) | 0x80);
    bytes.push(n);
  };
  const ids = [...new Set(entries.filter((e) => e[1] === 'p' || e[1] === 's').map((e) => e[2]))];
  number(ids.length);
  for (const id of ids) {
    number(id.length);
    for (const c of id) bytes.push(c.charCodeAt(0));
  }
  let at = 0;
  for (const entry of entries) {
    const [f, kind, id, index] = entry;
    number(f - at);
    at = f;
    const choice = kPackedChoices.findIndex((c) => c.kind === kind);
    if (kind === 'e') {
      number(0);
    } else if (choice >= 0) {
      number(1 + 2 * ids.length + choice);
      number(kPackedChoices[choice].pack(entry));
    } else {
      number(1 + 2 * ids.indexOf(id) + (kind === 's' ? 1 : 0));
      if (kind === 's') number(index);
    }
  }
  number(Math.max(0, frame - at));
  return btoa(String.fromCharCode(...bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The journal a shared link names, or the reason it cannot be played. Checked as a saved
// match is: whatever a link says is outside input.
export function unpackActions(seed, packed) {
  let bytes;
  try {
    if (!/^[A-Za-z0-9_-]*$/.test(packed) || packed.length > 4 * kMaxEntries) throw new Error();
    bytes = atob(packed.replace(/-/g, '+').replace(/_/g, '/'));
  } catch {
    return { error: 'corrupt' };
  }
  let at = 0;
  const number = () => {
    let n = 0;
    for (let scale = 1; ; scale *= 0x80) {
      if (at >= bytes.length || scale > 2 ** 35) throw new Error('short');
      const b = bytes.charCodeAt(at++);
      n += (b & 0x7f) * scale;
      if (b < 0x80) return n;
    }
  };
  try {
    const ids = Array.from({ length: Math.min(number(), 1000) }, () => {
      const length = number();
      if (length > 64) throw new Error('long id');
      const id = bytes.slice(at, at + length);
      at += length;
      return id;
    });
    const entries = [];
    let frame = 0;
    for (;;) {
      frame += number();
      if (at === bytes.length) break;
      const code = number();
      const choice = kPackedChoices[code - 1 - 2 * ids.length];
      if (code === 0) {
        entries.push([frame, 'e']);
      } else if (code > 2 * ids.length) {
        if (choice === undefined) throw new Error('no such code');
        entries.push([frame, choice.kind, ...choice.unpack(number())]);
      } else {
        const id = ids[Math.floor((code - 1) / 2)];
        if (id === undefined) throw new Error('no id');
        entries.push(code % 2 === 1 ? [frame, 'p', id] : [frame, 's', id, number()]);
      }
    }
    return checkJournal(seed, entries, frame);
  } catch {
    return { error: 'corrupt' };
  }
}

// Keeps one match's journal and writes it to storage; storage that fails (full, private mode)
// only costs the resume, never the match.
export class Journal {
  constructor(storage, game, seed, entries = [], frame = 0) {
    this.storage = storage;
    this.game = game;
    this.seed = seed;
    this.entries = entries;
    this.frame = frame;
  }

  // Records an action taken at `frame` and saves.
  add(frame, ...action) {
    this.entries.push([frame, ...action]);
    this.save(frame);
  }

  // Saves the journal with the game's current frame, so the replay ends where play stopped;
  // the frames after the game has settled change nothing and are not kept.
  save(frame) {
    this.frame = Math.min(frame, (this.entries.at(-1)?.[0] ?? 0) + kSettleFrames);
    const text = JSON.stringify({ v: kVersion, game: this.game, seed: this.seed, entries: this.entries,
                                  frame: this.frame });
    try {
      this.storage.setItem(kJournalKey, text);
    } catch {
      // Nothing to do: the match goes on, it just cannot be resumed after a reload.
    }
  }

  // Ends the journal: the next load starts at the menu.
  static clear(storage) {
    try {
      storage.removeItem(kJournalKey);
    } catch {
      // As in save().
    }
  }

  // Moves the saved match that cannot be played again aside (`text`, as stored): the next load
  // starts at the menu, and the match is kept until the next damaged one.
  static setAside(storage, text) {
    Journal.clear(storage);
    setAside(storage, kDamagedJournalKey, text);
  }

  static load(storage) {
    try {
      return storage.getItem(kJournalKey);
    } catch {
      return null;
    }
  }
}

// The most frames the game runs in one call, and between two looks at the page's events.
const kFramesPerCall = 1000000;
const kFramesPerSlice = 200000;

// Lets the page's events run: a replay never holds the page for long.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

// Plays the journal's actions on a freshly started game, frame by frame as they came, in
// slices between which the page stays responsive. Resolves to the action that the game
// refused, or null when all of them replayed.
export async function replay(game, journal, pause = nextTask) {
  let sliceLeft = kFramesPerSlice;
  const runFrames = async (count) => {
    for (let left = count; left > 0;) {
      const n = Math.min(left, kFramesPerCall, sliceLeft);
      game.frame(n);
      left -= n;
      sliceLeft -= n;
      if (sliceLeft === 0) {
        await pause();
        sliceLeft = kFramesPerSlice;
      }
    }
  };
  let frame = 0;
  for (const entry of journal.entries) {
    if (entry[0] > frame) await runFrames(entry[0] - frame);
    frame = entry[0];
    if (play(game, entry) !== 0) return entry;
  }
  if (journal.frame > frame) await runFrames(journal.frame - frame);
  return null;
}
