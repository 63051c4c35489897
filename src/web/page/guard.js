// Taps that come just after the buttons under the finger changed are ignored, so a tap meant
// for the button that was there never lands on the one that has just come (the last ball
// turning Bowl into Next innings, an ad covering the board, a dialog opening).
export const kGuardMs = 400;

// What identifies a control a finger can reach.
function controlKey(el) {
  return el.dataset.widget ?? (el.id || el.textContent);
}

function reachable(el) {
  return el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
}

export class TapGuard {
  constructor(doc, now = () => performance.now()) {
    this.doc = doc;
    this.now = now;
    this.key = null;
    this.until = -Infinity;
    this.timer = 0;
    // Before any other handler: a swallowed tap reaches no control. Keys and screen readers
    // click with no pointer (detail 0) and always go through.
    doc.addEventListener('click', (event) => {
      if (event.detail === 0 || this.now() >= this.until) return;
      if (!event.target.closest?.('button, a[href]')) return;
      event.preventDefault();
      event.stopImmediatePropagation();
    }, true);
  }

  // Whether a tap now would be ignored.
  active() {
    return this.now() < this.until;
  }

  // Looks at the controls shown now; a change starts the quiet time. The controls say they
  // are disabled meanwhile, so assistive technology and test drivers wait as a finger must.
  check() {
    const controls = [...this.doc.querySelectorAll('button, a[href]')].filter(reachable);
    const key = controls.map(controlKey).join('|');
    if (key !== this.key) {
      this.key = key;
      this.until = this.now() + kGuardMs;
      clearTimeout(this.timer);
      this.timer = setTimeout(() => this.release(), kGuardMs);
    }
    // A redraw within the quiet time may have made the same controls afresh.
    if (!this.active()) return;
    for (const el of controls) {
      if (el.hasAttribute('data-guarded') || el.hasAttribute('aria-disabled')) continue;
      el.setAttribute('aria-disabled', 'true');
      el.dataset.guarded = '';
    }
  }

  release() {
    for (const el of this.doc.querySelectorAll('[data-guarded]')) {
      el.removeAttribute('aria-disabled');
      delete el.dataset.guarded;
    }
  }
}
