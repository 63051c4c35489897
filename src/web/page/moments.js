// The moment of a four, a six or a wicket: the ball's chip pops and the score flashes for at
// most 300 ms, and the phone gives a short buzz unless the player turned that off. Nothing
// waits for it: the next tap plays at once.
const kMoments = { 4: 'four', 6: 'six', W: 'wicket' };
export const kMomentMs = 300;
export const kVibrateKey = 'dicecricket.vibrate';
const kBuzz = { four: 30, six: [30, 40, 30], wicket: [60, 40, 60] };

// The moment a ball's chip text calls for, or null.
export function momentOf(ball) {
  return kMoments[ball] ?? null;
}

export class Moments {
  constructor(storage, nav = navigator) {
    this.storage = storage;
    this.nav = nav;
  }

  canVibrate() {
    return typeof this.nav.vibrate === 'function';
  }

  vibrates() {
    try {
      return this.canVibrate() && this.storage.getItem(kVibrateKey) !== 'off';
    } catch {
      return this.canVibrate();
    }
  }

  setVibrates(on) {
    try {
      this.storage.setItem(kVibrateKey, on ? 'on' : 'off');
    } catch {
      // Kept for this visit only.
    }
  }

  // Plays the moment on the newest chip and the score. With reduced motion the chip flashes
  // rather than grows.
  play(kind, chip, score) {
    const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
    const timing = { duration: kMomentMs, easing: 'ease-out' };
    const colour = chip ? getComputedStyle(chip).backgroundColor : null;
    chip?.animate(still ? [{ opacity: 0.35 }, { opacity: 1 }]
                        : [{ transform: 'scale(1)' }, { transform: 'scale(1.4)' }, { transform: 'scale(1)' }], timing);
    if (colour) score?.animate([{ backgroundColor: colour }, { backgroundColor: 'transparent' }], timing);
    document.documentElement.dataset.moment = kind;
    if (this.vibrates()) this.nav.vibrate(kBuzz[kind]);
  }
}
