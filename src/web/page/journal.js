// The match journal: the seed and every press and selection with the game frame it came at,
// kept in localStorage so a reload, or the phone discarding the tab, replays the match exactly.
// The return to the menu ends it.

export const kJournalKey = 'dicecricket.journal';
const kVersion = 1;
const kMaxFrame = 1e9;
const kMaxEntries = 200000;
const kId = /^[A-Za-z0-9_.-]{1,64}$/;
export const kSeed = /^\d{1,20}$/;

// A journal entry: [frame, 'p', id] a press, [frame, 's', id, index] a selection,
// [frame, 'e'] simulate to the end of the innings.
function entryIsValid(entry, previousFrame) {
  if (!Array.isArray(entry) || entry.length < 2) return false;
  const [frame, kind] = entry;
  if (!Number.isInteger(frame) || frame < previousFrame || frame > kMaxFrame) return false;
  switch (kind) {
    case 'p':
      return entry.length === 3 && typeof entry[2] === 'string' && kId.test(entry[2]);
    case 's':
      return entry.length === 4 && typeof entry[2] === 'string' && kId.test(entry[2]) &&
             Number.isInteger(entry[3]) && entry[3] >= 0 && entry[3] < 1000;
    case 'e':
      return entry.length === 2;
    default:
      return false;
  }
}

// The journal stored as `text`, or the reason it cannot be used. `game` is the build of the
// game that may replay it: a journal written by another build would not replay the same match.
export function parseJournal(text, game) {
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    return { error: 'corrupt' };
  }
  if (data === null || typeof data !== 'object' || data.v !== kVersion) return { error: 'corrupt' };
  if (data.game !== game) return { error: 'foreign' };
  if (typeof data.seed !== 'string' || !kSeed.test(data.seed)) return { error: 'corrupt' };
  if (!Array.isArray(data.entries) || data.entries.length > kMaxEntries) return { error: 'corrupt' };
  let previous = 0;
  for (const entry of data.entries) {
    if (!entryIsValid(entry, previous)) return { error: 'corrupt' };
    previous = entry[0];
  }
  if (!Number.isInteger(data.frame) || data.frame < previous || data.frame > kMaxFrame) {
    return { error: 'corrupt' };
  }
  return { journal: { seed: data.seed, entries: data.entries, frame: data.frame } };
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

  // Saves the journal with the game's current frame, so the replay ends where play stopped.
  save(frame) {
    this.frame = frame;
    const text = JSON.stringify(
        { v: kVersion, game: this.game, seed: this.seed, entries: this.entries, frame });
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

  static load(storage) {
    try {
      return storage.getItem(kJournalKey);
    } catch {
      return null;
    }
  }
}

// The most frames the game runs in one call.
const kFramesPerCall = 1000000;

// Runs `count` frames, in calls the game accepts however long the match has been open.
function runFrames(game, count) {
  for (let left = count; left > 0; left -= kFramesPerCall) game.frame(Math.min(left, kFramesPerCall));
}

// Plays the journal's actions on a freshly started game, frame by frame as they came.
// Returns the action that the game refused, or null when all of them replayed.
export function replay(game, journal) {
  let frame = 0;
  for (const entry of journal.entries) {
    if (entry[0] > frame) runFrames(game, entry[0] - frame);
    frame = entry[0];
    const status = entry[1] === 'p'   ? game.press(entry[2])
                   : entry[1] === 's' ? game.select(entry[2], entry[3])
                                      : game.simulateToEnd();
    if (status !== 0) return entry;
  }
  if (journal.frame > frame) runFrames(game, journal.frame - frame);
  return null;
}
