// The game's clock: the game steps at a fixed 60 frames a second whatever the display's
// refresh rate, so a 120 Hz phone plays at the same speed as a 60 Hz laptop.

export const kFrameMs = 1000 / 60;
// A long pause (a debugger, a slow phone) is not caught up: at most this much time counts.
export const kMaxCatchUpMs = 250;

// Turns elapsed display time into whole game frames, carrying the remainder to the next call.
export class FrameClock {
  constructor() {
    this.carry = 0;
    this.last = null;
  }

  // The number of game frames due at time `now` (ms), given the previous call's time.
  framesDue(now) {
    if (this.last === null || now < this.last) {
      this.last = now;
      return 0;
    }
    this.carry += Math.min(now - this.last, kMaxCatchUpMs);
    this.last = now;
    const frames = Math.floor(this.carry / kFrameMs + 1e-9);
    this.carry = Math.max(0, this.carry - frames * kFrameMs);
    return frames;
  }

  // Forgets the previous time, so the time the page spent hidden plays no frames.
  pause() {
    this.last = null;
    this.carry = 0;
  }
}
