// The phone page: starts the game module, runs its frames, draws its view and turns taps and
// keys into presses and selections. Everything the player reads comes from the game's view.
import { createGame } from './game.js';
import { FrameClock } from './loop.js';
import { Journal, kSeed, parseJournal, replay } from './journal.js';
import { SceneRenderer } from './render.js';
import { ScorebookPanel } from './book.js';
import { kBuild } from './version.js';

const kScoreboards = new Set(['Scoreboard', 'InningsTwo', 'InningsThree', 'InningsFour']);
const kMenuScene = 'GameMode';
const kBackButton = 'back';

const $ = (id) => document.getElementById(id);

class Page {
  constructor(game) {
    this.game = game;
    this.frame = 0;
    this.shownRevision = null;
    this.view = null;
    this.clock = new FrameClock();
    this.raf = 0;
    this.lastBall = null;
    this.lastResult = null;
    this.renderer = new SceneRenderer($('scene'), {
      press: (id) => this.tap(id),
      select: (id, index) => this.act('s', id, index),
    });
    this.book = new ScorebookPanel($('book'), $('tool-card'), $('tool-charts'));
  }

  // Starts the match of the address's seed, or resumes the stored one, or a fresh one.
  start() {
    const wanted = new URLSearchParams(location.search).get('seed');
    const urlSeed = wanted !== null && kSeed.test(wanted) ? wanted : null;
    if (wanted !== null && urlSeed === null) this.notify(`"${wanted}" is not a seed: playing a fresh match.`);
    const stored = Journal.load(localStorage);
    if (stored !== null) {
      const parsed = parseJournal(stored, kBuild.game);
      if (parsed.error) {
        Journal.clear(localStorage);
        this.notify(parsed.error === 'foreign'
            ? 'The saved match was made by another version of the game and was discarded.'
            : 'The saved match was damaged and was discarded.');
      } else if (urlSeed === null || urlSeed === parsed.journal.seed) {
        if (this.resume(parsed.journal)) return;
      }
    }
    this.newMatch(urlSeed ?? '');
  }

  // Replays a stored journal; on a refusal the journal is discarded and nothing is resumed.
  resume(journal) {
    let refused;
    try {
      refused = this.game.newGame(journal.seed) !== 0 ? 'seed' : replay(this.game, journal);
    } catch {
      refused = 'error';
    }
    if (refused !== null) {
      Journal.clear(localStorage);
      this.notify('The saved match could not be replayed and was discarded.');
      return false;
    }
    this.frame = journal.frame;
    this.journal = new Journal(localStorage, kBuild.game, journal.seed, journal.entries, journal.frame);
    this.showSeed();
    this.redraw({ announce: false });
    return true;
  }

  newMatch(seed) {
    if (this.game.newGame(seed) !== 0) {
      this.notify(`"${seed}" is not a seed the game can play: playing a fresh match.`);
      this.game.newGame('');
    }
    this.frame = 0;
    this.journal = new Journal(localStorage, kBuild.game, this.game.seed());
    this.book.close();
    this.showSeed();
    this.redraw({ announce: false });
  }

  showSeed() {
    const seed = this.game.seed();
    const url = new URL(location.href);
    url.search = `?seed=${seed}`;
    url.hash = '';
    history.replaceState(null, '', url);
    $('seed').textContent = `Seed ${seed}`;
    $('seed').dataset.seed = seed;
    $('share').href = url.href;
  }

  // Whether a match is being played: a scoreboard with no result yet.
  isLive() {
    return this.view !== null && kScoreboards.has(this.view.scene) &&
           this.renderer.widget('result') === null;
  }

  // A tap or key on a game button; leaving a live match asks first.
  tap(id) {
    if (id === kBackButton && this.isLive()) {
      const dialog = $('confirm');
      dialog.returnValue = '';
      dialog.addEventListener('close', () => {
        if (dialog.returnValue === 'leave') this.act('p', id);
      }, { once: true });
      dialog.showModal();
      return;
    }
    this.act('p', id);
  }

  // Sends a press ('p'), selection ('s') or simulate-to-the-end ('e') to the game and
  // journals it; the return to the menu ends the journal and rolls a fresh seed.
  act(kind, id, index) {
    const status = kind === 'p'   ? this.game.press(id)
                   : kind === 's' ? this.game.select(id, index)
                                  : this.game.simulateToEnd();
    if (status !== 0) {
      this.notify(this.game.error());
      this.redraw();
      return;
    }
    this.journal.add(this.frame, ...(kind === 'p' ? ['p', id] : kind === 's' ? ['s', id, index] : ['e']));
    this.redraw();
    if (kind === 'p' && this.view.scene === kMenuScene) {
      Journal.clear(localStorage);
      this.newMatch('');
    }
  }

  // Draws the view again when the game's revision says something shown has changed.
  redraw({ announce = true } = {}) {
    const revision = this.game.revision();
    if (revision === this.shownRevision) return;
    this.shownRevision = revision;
    this.view = this.game.view();
    const root = $('scene');
    if (this.renderer.draw(this.view) && root.dataset.scene !== this.markedScene) {
      // For the page benchmarks: when each scene was first drawn.
      this.markedScene = root.dataset.scene;
      performance.mark(`dicecricket:${this.markedScene}`);
    }
    root.removeAttribute('aria-busy');
    // Every screen has one main heading: the scene's own, or the game's name.
    $('app-title').hidden = root.querySelector('h1') !== null;
    this.updateTools();
    this.announce(announce);
  }

  // Tells a screen reader about each ball and the result, politely.
  announce(speak) {
    const text = (id) => this.renderer.widget(id)?.textContent ?? null;
    const ball = text('commentary') ?? (kScoreboards.has(this.view.scene) ? text('timeline1') : null);
    const ballKey = ball === null ? null : `${ball}|${text('scoreline')}`;
    const result = text('result');
    let line = null;
    if (result && result !== this.lastResult) {
      line = [result, text('result.margin')].filter(Boolean).join('. ');
    } else if (ballKey !== this.lastBall && ball) {
      line = text('commentary') ? `${ball}. ${text('scoreline')}` : text('scoreline');
    }
    this.lastBall = ballKey;
    this.lastResult = result;
    if (speak && line) $('announcer').textContent = line;
  }

  updateTools() {
    const scoreboard = kScoreboards.has(this.view.scene);
    const overlay = this.renderer.root.querySelector('.g-overlay') !== null;
    $('tools').hidden = !scoreboard || overlay;
    document.querySelector('.seedbar').inert = overlay;
    $('tool-auto').hidden = this.renderer.widget('simulate') === null;
    this.book.update(scoreboard ? this.view.scorebook : null);
  }

  // Runs the frames that are due and redraws; nothing runs while the page is hidden.
  tick(now) {
    const frames = this.clock.framesDue(now);
    if (frames > 0) {
      this.game.frame(frames);
      this.frame += frames;
      this.redraw();
    }
    this.raf = requestAnimationFrame((t) => this.tick(t));
  }

  run() {
    const resume = () => {
      if (document.hidden || this.raf) return;
      this.raf = requestAnimationFrame((t) => this.tick(t));
    };
    const pause = () => {
      cancelAnimationFrame(this.raf);
      this.raf = 0;
      this.clock.pause();
      if (this.journal.entries.length > 0) this.journal.save(this.frame);
    };
    document.addEventListener('visibilitychange', () => (document.hidden ? pause() : resume()));
    addEventListener('pagehide', pause);
    addEventListener('pageshow', resume);
    document.addEventListener('keydown', (event) => this.key(event));
    $('tool-auto').addEventListener('click', () => this.act('e'));
    $('tool-card').addEventListener('click', () => this.book.toggle(this.view.scorebook));
    $('tool-charts').addEventListener('click', () => this.book.showCharts(this.view.scorebook));
    resume();
  }

  // The terminal's shortcut keys: a button's own key presses it.
  key(event) {
    if (event.ctrlKey || event.metaKey || event.altKey || event.repeat) return;
    if (event.target instanceof HTMLSelectElement || $('confirm').open) return;
    if (event.key === 'Escape' && this.book.isOpen()) {
      this.book.close();
      return;
    }
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    // While a full-screen ad is up only its own buttons answer, as in the terminal.
    const overlay = document.querySelector('#scene > [role=dialog]');
    const candidates = overlay ? [...overlay.querySelectorAll('button[data-key]')]
        : [...document.querySelectorAll('#scene button[data-key], #tools button[data-key]')]
              .filter((b) => !b.closest('[hidden]') && !b.hidden);
    const button = candidates.find((b) => b.dataset.key.toLowerCase() === key);
    if (!button) return;
    event.preventDefault();
    button.click();
  }

  notify(message) {
    const notice = $('notice');
    notice.textContent = message;
    notice.hidden = false;
    clearTimeout(this.noticeTimer);
    this.noticeTimer = setTimeout(() => (notice.hidden = true), 8000);
  }
}

async function main() {
  let game;
  try {
    game = await createGame();
  } catch (error) {
    $('scene').replaceChildren(Object.assign(document.createElement('p'), {
      className: 'notice', textContent: 'The game could not start on this browser.' }));
    throw error;
  }
  const page = new Page(game);
  page.start();
  page.run();
  if ('serviceWorker' in navigator) {
    // A new version waits for the next launch, so a match never runs half of an old build.
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
  window.dicecricket = page;  // for the browser tests and the curious
}

main();
