// A saved game that cannot be played again is never deleted: it is kept under a key of its
// own, where it stays until the next damaged one of its kind takes its place.

// Stores `text` under `key`, the damaged one before it dropped where the storage has no room
// for both; false when the storage keeps neither.
export function setAside(storage, key, text) {
  for (let attempt = 0; attempt < 2; ++attempt) {
    try {
      storage.setItem(key, text);
      return true;
    } catch {
      try {
        storage.removeItem(key);
      } catch {
        return false;
      }
    }
  }
  return false;
}
