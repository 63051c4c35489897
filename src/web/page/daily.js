// The match of the day on the page: the way in from the mode menu, its screens (the situation
// at the handover with the streak, and the result with the share line), the last overs played
// on the game's own board in Captain mode (the game module plays the day's match while it is
// open). The streak's book is the game's text, kept in local storage after every action; a
// share link (?daily=DATE&m=ACTIONS) plays the shared match again, counting for nothing.
import { SeasonStore } from './seasonStore.js';
import { actionRow, button, el, heading, section } from './seasonHub.js';

const kMenuScene = 'GameMode';
export const kDailyKey = 'dicecricket.daily';
export const kDailyDamagedKey = 'dicecricket.daily.damaged';
// The address's parts: the date of the match of the day, and a shared match's actions.
const kDateParam = 'daily';
const kActionsParam = 'm';

const byId = (id) => document.getElementById(id);
const sentence = (line) => line.charAt(0).toUpperCase() + line.slice(1);

// Today's date in UTC, YYYY-MM-DD: the one place the match of the day reads the clock.
export function todayUtc(now = new Date()) {
  return now.toISOString().slice(0, 10);
}

// The page's own address, which starts the share links: the one it is served at.
function pageAddress() {
  return `${location.origin}${location.pathname}`;
}

export class Daily {
  // `page` is the page's match driver (main.js): its game, renderer, notices and redraw.
  constructor(page, storage) {
    this.page = page;
    this.game = page.game.daily;
    this.store = new SeasonStore(storage, (line) => page.notify(line), {
      key: kDailyKey,
      damagedKey: kDailyDamagedKey,
      unsaved: 'This browser is not keeping the streak of the match of the day: play goes on, but it will not count.',
    });
    // null outside the match of the day, 'match' while the game's board shows it, else the
    // screen drawn here ('intro', 'result').
    this.screen = null;
    this.state = null;
    this.entry = null;
    this.doneButton = byId('result-daily');
    this.doneButton.addEventListener('click', () => this.toScreen());
  }

  get active() {
    return this.screen !== null;
  }

  get showsMatch() {
    return this.screen === 'match';
  }

  get holdsScene() {
    return this.active && !this.showsMatch;
  }

  // An address naming a match of the day opens it: the date's own turn, or the shared match
  // when it carries actions too.
  resume() {
    const params = new URLSearchParams(location.search);
    if (!params.has(kDateParam)) return false;
    return this.open(params.get(kDateParam), params.get(kActionsParam));
  }

  // The turn at `date`'s match (today's by default) with the streak as kept, or a shared match
  // of `actions` played again; false, said in one line, for a date that is none.
  open(date = todayUtc(), actions = null) {
    const book = this.store.read() ?? '';
    if (actions !== null && this.game.shared(date, actions, book) !== 0) {
      this.page.notify(`The match in this link could not be played again (${this.game.error()}): playing the day's own.`);
      actions = null;
    }
    if (actions === null && this.game.open(date, book) !== 0) {
      this.page.notify(sentence(this.game.error()));
      return false;
    }
    this.state = this.game.state(pageAddress());
    if (this.state.bookNotice) {
      this.store.setAside(book);
      this.page.notify(`The streak of the match of the day could not be read (${this.state.bookNotice}): it is kept aside, and a new one starts.`);
    } else {
      this.store.written = book || null;
      if (this.state.notice) this.page.notify(this.state.notice);
    }
    this.enter(date, actions);
    this.show(this.decided() ? 'result' : 'intro');
    return true;
  }

  decided() {
    return this.state.match.state !== 'inPlay';
  }

  // Into the match of the day: the single match's save and seed bar are left as they are, and
  // the address names the day (a reload comes back to it).
  enter(date, actions) {
    this.screen = 'loading';
    this.page.boardChanged();
    const url = new URL(location.href);
    url.search = actions === null ? `?${kDateParam}=${date}` : `?${kDateParam}=${date}&${kActionsParam}=${actions}`;
    history.replaceState(history.state, '', url);
    byId('share').hidden = true;
    byId('result-new').hidden = true;
    this.doneButton.hidden = false;
    byId('seed').textContent = `Match of the day ${this.state.match.date}`;
  }

  // Back to the mode menu; the streak stays kept.
  leave() {
    this.keep();
    this.game.end();
    this.screen = null;
    this.state = null;
    this.doneButton.hidden = true;
    this.page.backToSingleMatch();
  }

  // Keeps the book once the game has changed it (an action, the match decided).
  keep() {
    const text = this.game.takeBook();
    if (text) this.store.write(text);
  }

  // After a press or a choice on the day's board, and after its frames.
  played() {
    this.keep();
  }

  showMatch() {
    this.screen = 'match';
    this.page.forecast.restart();
    this.page.captain.restart();
    this.page.boardChanged();
    this.page.redraw({ announce: false });
  }

  // The board's menu button and the result's "Back to the match of the day": the day's screen,
  // the match kept where it stands.
  toScreen() {
    if (!this.showsMatch) return;
    this.keep();
    this.page.book.close();
    this.state = this.game.state(pageAddress());
    this.show(this.decided() ? 'result' : 'intro');
  }

  // Draws the situation at the handover, or the result with its share line; the actions keep
  // their places from one to the other.
  show(screen) {
    this.screen = screen;
    this.state = this.game.state(pageAddress());
    const { match, texts } = this.state;
    const root = byId('scene');
    this.page.boardChanged();
    const on = this.actions();
    const decided = screen === 'result';
    const begun = match.balls !== '' || this.state.resumed;
    const actions = actionRow('Match of the day', [
      decided ? button('board', 'The board', on, { key: 'b', mode: 'daily' })
              : button('play', begun || this.state.resumed ? 'Continue' : 'Play', on, { key: 'p', mode: 'daily' }),
      button('share', 'Share', on, { key: 's', mode: 'daily', vacant: !decided }),
      button('replay', 'Play again', on, { key: 'r', mode: 'daily', vacant: !decided }),
      button('menu', 'Menu', on, { key: 'm', mode: 'daily' }),
    ]);
    const said = (key, text) => el('p', { 'data-daily': key }, text);
    const parts = [heading(`Match of the day, ${match.date}`, texts.situation), actions];
    if (decided) {
      parts.push(el('p', { class: 'season-result', 'data-daily': 'result' }, match.result),
                 said('balls', `[${match.balls}]`),
                 said('streak', texts.resultStreak),
                 section('Share it', el('p', { class: 'daily-share', 'data-daily': 'line' }, match.share)));
    } else {
      parts.push(section('The chase', said('handover', `${match.handover.text}.`), said('captaining', texts.captaining)),
                 said('streak', texts.openingStreak));
    }
    root.replaceChildren(...parts);
    root.dataset.scene = `daily-${screen}`;
    root.removeAttribute('aria-busy');
    this.page.screenDrawn();
  }

  actions() {
    return {
      play: () => this.showMatch(),
      board: () => this.showMatch(),
      share: () => this.share(),
      replay: () => this.replay(),
      menu: () => this.leave(),
    };
  }

  // The date's match again: a replay once the date is in the streak.
  replay() {
    const date = this.state.match.date;
    this.game.end();
    this.open(date);
  }

  // The share line with its link, by the phone's share sheet or the clipboard.
  async share() {
    const line = this.game.state(pageAddress())?.match.share ?? '';
    if (line === '') return;
    if (typeof navigator.share === 'function') {
      try {
        await navigator.share({ title: 'Dice Cricket', text: line });
      } catch (error) {
        if (error?.name !== 'AbortError') this.page.notify(`Share this line: ${line}`);
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(line);
      this.page.notify('Share line copied: its link replays this match.');
    } catch {
      this.page.notify(`Share this line: ${line}`);
    }
  }

  // The phone's Back on a screen of the day's: to the mode menu.
  back() {
    this.leave();
    return true;
  }

  // The mode menu offers the match of the day after the season and the record book.
  decorate(view) {
    if (this.active || view.scene !== kMenuScene) return;
    const menu = byId('scene').querySelector('.g-menu');
    if (!menu || menu.contains(this.entry)) return;
    this.entry ??= Object.assign(document.createElement('button'), { type: 'button', textContent: 'Match of the day' });
    this.entry.dataset.daily = 'daily';
    this.entry.onclick = () => this.open();
    menu.insertBefore(this.entry, menu.querySelector('[data-widget="community"]'));
  }
}
