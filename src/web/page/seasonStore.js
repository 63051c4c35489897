// Where the page keeps the player's season: its save in localStorage under a key of its own,
// beside the single match's journal and never touching it. A save that cannot be loaded is set
// aside under another key, never deleted; a storage that refuses to write costs the resume
// only, and is said once.

import { setAside } from './damaged.js';

export const kSeasonKey = 'dicecricket.season';
export const kDamagedKey = 'dicecricket.season.damaged';
// Whether the page was last in the season ('1') or in a single match: where a reload resumes.
export const kInSeasonKey = 'dicecricket.season.on';

const kUnsaved = 'This browser is not saving the season: play goes on, but a reload would lose it.';

// The game's own refusal of a save already says what it is ("the saved season cannot be loaded:
// it is not JSON"); a fault of the module says only what broke. Either is said once, in one line.
const kCannotLoad = 'the saved season cannot be loaded: ';

// The one line that tells the player a save was set aside, from why it did not load.
export function damagedSeasonNotice(refused) {
  const line = String(refused).replace(/\s+/g, ' ').trim();
  const why = line.startsWith(kCannotLoad) ? line.slice(kCannotLoad.length) : line;
  return `The saved season cannot be loaded: ${why}; it is kept aside, and a new season can start.`;
}

// The same rules keep another mode's file (the streak of the match of the day) under keys of
// its own: `key` and `damagedKey`, and the line said when the storage refuses it.
export class SeasonStore {
  // `warn(line)` is called once, on the first write the storage refuses.
  constructor(storage, warn, { key = kSeasonKey, damagedKey = kDamagedKey, unsaved = kUnsaved } = {}) {
    this.storage = storage;
    this.warn = warn;
    this.key = key;
    this.damagedKey = damagedKey;
    this.unsaved = unsaved;
    this.warned = false;
    this.written = null;
  }

  read() {
    try {
      return this.storage.getItem(this.key);
    } catch {
      return null;
    }
  }

  // Writes the save unless it is the one written last; false when the storage refused.
  write(text) {
    if (text === this.written) return true;
    if (!this.set(this.key, text)) return false;
    this.written = text;
    return true;
  }

  // Moves a save that did not load to the damaged key, where it stays until the next one. The
  // save leaves its key first, so that the room it took holds it under the other, however
  // large it is.
  setAside(text) {
    this.remove(this.key);
    setAside(this.storage, this.damagedKey, text);
    this.written = null;
  }

  // A finished season the player has left: the next Season starts a new one.
  clear() {
    this.remove(this.key);
    this.written = null;
  }

  inSeason() {
    try {
      return this.storage.getItem(kInSeasonKey) === '1';
    } catch {
      return false;
    }
  }

  setInSeason(on) {
    if (on) this.set(kInSeasonKey, '1');
    else this.remove(kInSeasonKey);
  }

  set(key, text) {
    try {
      this.storage.setItem(key, text);
      return true;
    } catch {
      if (!this.warned) {
        this.warned = true;
        this.warn(this.unsaved);
      }
      return false;
    }
  }

  remove(key) {
    try {
      this.storage.removeItem(key);
    } catch {
      // As in set(): nothing lost but the resume.
    }
  }
}
