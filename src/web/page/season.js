// The player's season on the page: the way in from the mode menu, the hub and its views, the
// toss and the super over drawn here; the player's matches in the game's own scenes, drawn by
// the page as a single match is (the game module plays the season's match while it is on).
// The season is saved after every press, toss call and match, and resumed on the next visit.
import { ScorebookPanel } from './book.js';
import { CaptainSetting, levelName } from './captainSetting.js';
import { RecordBook, drawRecords } from './records.js';
import { damagedSeasonNotice, SeasonStore } from './seasonStore.js';
import { drawCompetitions, drawFixtures, drawHub, drawLeaders, drawPlayedMatch, drawSuperOver, drawTeams,
         drawToss, updateRace } from './seasonHub.js';

const kMenuScene = 'GameMode';
// The address's part that seeds the next new season (a decimal seed), for a season to share.
const kSeedParam = 'season';
const kSeed = /^\d{1,20}$/;
// Kept as 'hub' while the player's match, begun, is left for the hub: a reload comes back there.
const kScreenKey = 'dicecricket.season.screen';

const byId = (id) => document.getElementById(id);

export class Season {
  // `page` is the page's match driver (main.js): its game, renderer, notices and redraw.
  constructor(page, storage) {
    this.page = page;
    this.game = page.game.season;
    this.storage = storage;
    this.store = new SeasonStore(storage, (line) => page.notify(line));
    this.recordBook = new RecordBook(storage, page.game.records, (line) => page.notify(line));
    // The season's step when last looked at: a season that moves on to its end enters the book.
    this.followed = null;
    // The record book while it shows: opened from the mode menu or from the hub.
    this.recordsFrom = null;
    this.recordsView = null;
    this.recordsPage = 0;
    // What the season shows: null outside it, 'match' while the game's scenes are drawn, else
    // the screen drawn here.
    this.screen = null;
    this.competition = null;
    this.shownMatch = null;
    const wanted = new URLSearchParams(location.search).get(kSeedParam);
    this.seed = wanted !== null && kSeed.test(wanted) ? wanted : '';
    this.entry = null;
    this.recordsEntry = null;
    this.kept = null;
    this.onHub = null;
    this.resultButton = byId('result-season');
    this.resultButton.addEventListener('click', () => this.matchDone());
    // The next new season's Captain setting, as the player sets it on the pick of a side.
    this.captains = { captain: false, opponent: 'dice' };
    this.captainSetting = new CaptainSetting(page.captainHelp, (sides, opponent) => {
      this.captains = { captain: sides === 'on', opponent };
    }, 'season');
  }

  // Whether the page is in the season (the record book opened from the mode menu is not).
  get active() {
    return this.screen !== null && !(this.screen === 'records' && this.recordsFrom === 'menu');
  }

  // Whether the page's board shows the season's match.
  get showsMatch() {
    return this.screen === 'match';
  }

  // Whether a screen of the season's own holds the board (no game frames run meanwhile).
  get holdsScene() {
    return this.screen !== null && !this.showsMatch;
  }

  // On the first visit after a season was left open, it comes back where it was; a link to a
  // single match is played instead, the season kept for the menu's Season.
  async resume() {
    if (!this.store.inSeason()) return false;
    if (new URLSearchParams(location.search).has('seed')) {
      this.store.setInSeason(false);
      return false;
    }
    return this.open();
  }

  // The saved season, loaded; nothing saved: the pick of a competition. A save that does not
  // load is set aside and said in one line, and the player can start afresh.
  async open() {
    // The season this page left, if it did, is newer than any save a refusing storage kept.
    const saved = this.kept ?? this.store.read();
    this.kept = null;
    this.enter();
    if (saved === null) {
      this.show('competitions');
      return true;
    }
    byId('scene').replaceChildren(Object.assign(document.createElement('p'),
        { className: 'loading', textContent: 'Resuming…' }));
    // The "Resuming…" line is drawn before the season is played again.
    await new Promise((resolve) => setTimeout(resolve, 0));
    // Whatever goes wrong in the load, a refusal or a fault of the module, the save is damaged:
    // kept aside and said, and the player can start afresh.
    let refused;
    try {
      refused = this.game.load(saved) !== 0 ? this.game.error() : null;
    } catch (error) {
      refused = String(error?.message ?? error);
    }
    if (refused !== null) {
      this.game.end();
      this.store.setAside(saved);
      this.page.notify(damagedSeasonNotice(refused));
      this.show('competitions');
      return true;
    }
    this.store.written = saved;
    // A season saved at its end enters the book, unless it is there already.
    this.followed = this.game.step();
    if (this.followed === 'finished') this.recordBook.enterFinished(true);
    if (this.followed === 'playing' && this.leftForHub()) this.show('hub');
    else this.showStep();
    return true;
  }

  // Whether the player's match on was left for the hub, by this page or the one before it.
  leftForHub() {
    if (this.onHub !== null) return this.onHub;
    try {
      return this.storage.getItem(kScreenKey) === 'hub';
    } catch {
      return false;
    }
  }

  // Notes whether a season screen (true) or the match (false) holds the board.
  markScreen(onHub) {
    if (this.onHub === onHub) return;
    this.onHub = onHub;
    if (onHub) this.store.set(kScreenKey, 'hub');
    else this.store.remove(kScreenKey);
  }

  // Into the season: the single match's save and seed bar are left as they are, hidden.
  enter() {
    this.page.forecast.clearRaces();
    // Until a screen is drawn the board is the season's: no frame runs, no scene is drawn.
    this.screen = 'loading';
    this.page.boardChanged();
    this.store.setInSeason(true);
    // The address no longer names the single match: a reload comes back to the season.
    const url = new URL(location.href);
    url.search = '';
    history.replaceState(history.state, '', url);
    byId('share').hidden = true;
    for (const id of ['result-share', 'result-new']) byId(id).hidden = true;
    this.resultButton.hidden = false;
  }

  // Back to the single match's mode menu; the season stays saved for the Season button.
  leave() {
    this.persist();
    this.kept = this.game.save() || null;
    this.game.end();
    this.page.forecast.clearRaces();
    this.store.setInSeason(false);
    this.screen = null;
    this.resultButton.hidden = true;
    this.page.backToSingleMatch();
  }

  // Saves the season as it stands (a write that changes nothing is skipped).
  persist() {
    if (!this.active) return;
    const text = this.game.save();
    if (text) this.store.write(text);
  }

  // Runs a season action; a refusal is said (as a sentence, from a capital) and nothing else
  // changes.
  attempt(status) {
    if (status !== 0) {
      const error = this.game.error();
      this.page.notify(error.charAt(0).toUpperCase() + error.slice(1));
      return false;
    }
    this.persist();
    const step = this.game.step();
    if (step === 'finished' && this.followed !== 'finished') this.recordBook.enterFinished(false);
    this.followed = step;
    return true;
  }

  // The screen for the step the season stands at.
  showStep() {
    const step = this.game.step();
    if (step === 'playing') this.showMatch();
    else if (step === 'toss') this.show('toss');
    else if (step === 'superOver') this.show('superOver');
    else this.show('hub');
  }

  showMatch() {
    this.screen = 'match';
    // The match's forecasts from the start (the worker may have worked on another's meanwhile),
    // and its panel drawn afresh.
    this.page.forecast.restart();
    this.page.captain.restart();
    this.markScreen(false);
    this.page.boardChanged();
    this.showSeedBar();
    this.page.redraw({ announce: false });
  }

  // Draws one of the season's own screens.
  show(screen) {
    this.screen = screen;
    this.markScreen(true);
    const root = byId('scene');
    this.page.boardChanged();
    const on = this.actions();
    const hub = ['competitions', 'teams', 'records'].includes(screen) ? null : this.hub();
    const title = hub?.title ?? '';
    switch (screen) {
      case 'competitions':
        drawCompetitions(root, this.game.competitions(), on);
        break;
      case 'teams':
        this.captainSetting.show(this.captains.captain ? 'on' : 'off', this.captains.opponent);
        drawTeams(root, this.game.competitions()[this.competition], on, this.captainSetting.parts);
        break;
      case 'toss':
        drawToss(root, hub, on);
        break;
      case 'superOver':
        drawSuperOver(root, this.game.superOver(), on);
        break;
      case 'fixtures':
        drawFixtures(root, hub, title, on);
        break;
      case 'leaders':
        drawLeaders(root, hub, title, on);
        break;
      case 'records':
        drawRecords(root, this.recordsView, this.recordsPage, on);
        break;
      case 'played': {
        const match = hub.fixtures.find((m) => m.number === this.shownMatch);
        const parts = drawPlayedMatch(root, match, on);
        const book = new ScorebookPanel(parts.book, parts.card, parts.charts);
        this.book = book;
        book.toggle(this.game.matchView(this.shownMatch)?.scorebook ?? null);
        // Its win chance after each over, worked out on the forecast's worker.
        this.page.forecast.chart(this.game.matchOvers(this.shownMatch),
                                 (points, firstSide, overs) => book.setWinChance(points, firstSide, overs));
        break;
      }
      default:
        drawHub(root, hub, title, on, { race: !this.page.forecast.failed, levelName });
    }
    root.dataset.scene = `season-${screen}`;
    root.removeAttribute('aria-busy');
    if (hub) {
      this.showSeedBar(hub.seed);
      this.askRaces();
    }
    this.page.screenDrawn();
  }

  // The hub's title races still wanted go to the forecast's worker; each one back is handed to
  // the game and, while the hub is shown, filled in where it stands.
  askRaces() {
    this.page.forecast.races(this.game.raceJobs(), (played, tally) => {
      if (!this.active || this.game.raceAnswer(tally) !== 0) return;
      if (this.screen === 'hub') updateRace(byId('scene'), this.hub());
    });
  }

  showSeedBar(seed = this.game.hub()?.seed) {
    const bar = byId('seed');
    bar.textContent = `Season seed ${seed}`;
    bar.dataset.seed = seed;
  }

  // The hub, with its competition's own name ("IPL" for "ipl").
  hub() {
    const hub = this.game.hub();
    const competition = this.game.competitions().find((c) => c.name.toLowerCase() === hub.competition);
    return { ...hub, title: competition?.name ?? hub.competition };
  }

  // What each button of the season's screens does.
  actions() {
    return {
      menu: () => this.leave(),
      competitions: () => this.show('competitions'),
      competition: (index) => {
        this.competition = index;
        this.show('teams');
      },
      team: (index) => {
        this.followed = null;
        this.page.forecast.clearRaces();
        if (this.attempt(this.game.start(this.competition, index, this.seed, this.captains))) {
          this.seed = '';
          this.show('hub');
        }
      },
      play: () => {
        if (this.game.step() === 'hub') {
          if (!this.attempt(this.game.next())) return;
          // The other side won the toss: what they chose is said before the match opens.
          if (this.game.step() === 'playing') return this.show('toss');
        }
        this.showStep();
      },
      start: () => this.showMatch(),
      simulate: () => {
        if (this.attempt(this.game.simulateNext())) this.show('hub');
      },
      bat: () => this.tossCalled(true),
      field: () => this.tossCalled(false),
      bowl: () => {
        if (this.attempt(this.game.bowlSuperOver())) this.show('superOver');
      },
      playOut: () => {
        if (this.attempt(this.game.playOutSuperOver())) this.show('superOver');
      },
      done: () => {
        if (this.attempt(this.game.done())) this.showStep();
      },
      newSeason: () => {
        this.game.end();
        this.page.forecast.clearRaces();
        this.store.clear();
        this.show('competitions');
      },
      fixtures: () => this.show('fixtures'),
      leaders: () => this.show('leaders'),
      records: () => this.showRecords('hub'),
      recordsPage: (index) => {
        this.recordsPage = index;
        this.show('records');
      },
      recordsBack: () => this.closeRecords(),
      hub: () => this.show('hub'),
      back: () => this.show(this.before ?? 'hub'),
      match: (number) => {
        this.before = this.screen;
        this.shownMatch = number;
        this.show('played');
      },
      card: () => this.book.toggle(this.game.matchView(this.shownMatch)?.scorebook ?? null),
      charts: () => this.book.showCharts(this.game.matchView(this.shownMatch)?.scorebook ?? null),
    };
  }

  // The record book, from the mode menu or the finished season's hub.
  showRecords(from) {
    this.recordsFrom = from;
    this.recordsView = this.recordBook.view();
    this.recordsPage = 0;
    this.show('records');
  }

  closeRecords() {
    if (this.recordsFrom === 'hub') {
      this.show('hub');
      return;
    }
    this.screen = null;
    this.recordsFrom = null;
    this.page.boardChanged();
    this.page.redraw({ announce: false });
  }

  tossCalled(bat) {
    if (this.attempt(this.game.toss(bat))) this.showStep();
  }

  // After a press, pick or simulate run in the season's match: saved at once.
  played() {
    this.persist();
  }

  // The result panel's "Back to the season": the match recorded, then its super over or the
  // hub with what changed.
  matchDone() {
    if (!this.showsMatch || !this.game.matchOver()) return;
    this.page.book.close();
    if (this.attempt(this.game.done())) this.showStep();
  }

  // The match's back button: to the hub, the match kept where it stands.
  toHub() {
    this.persist();
    this.page.book.close();
    this.show('hub');
  }

  // The phone's Back on a season screen: one screen back, the hub's back to the mode menu.
  back() {
    if (this.screen === 'played') this.actions().back();
    else if (this.screen === 'records') this.closeRecords();
    else if (this.screen === 'teams') this.show('competitions');
    else if (this.screen === 'competitions' || this.screen === 'hub') this.leave();
    else this.show('hub');
    return true;
  }

  // The mode menu offers the season and the record book beside the single-match choices.
  decorate(view) {
    if (this.active || view.scene !== kMenuScene) return;
    const menu = byId('scene').querySelector('.g-menu');
    if (!menu || menu.contains(this.entry)) return;
    this.entry ??= Object.assign(document.createElement('button'), { type: 'button', textContent: 'Season' });
    this.entry.dataset.season = 'season';
    this.entry.onclick = () => this.open();
    this.recordsEntry ??= Object.assign(document.createElement('button'), { type: 'button', textContent: 'Records' });
    this.recordsEntry.dataset.season = 'records';
    this.recordsEntry.onclick = () => this.showRecords('menu');
    const community = menu.querySelector('[data-widget="community"]');
    menu.insertBefore(this.entry, community);
    menu.insertBefore(this.recordsEntry, community);
  }
}
