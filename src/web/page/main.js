// The phone page: starts the game module, runs its frames, draws its view and turns taps and
// keys into presses and selections. Everything the player reads comes from the game's view.
import { createGame } from './game.js';
import { FrameClock } from './loop.js';
import { Journal, kSeed, kSettleFrames, packActions, parseJournal, play, replay, unpackActions } from './journal.js';
import { SceneRenderer } from './render.js';
import { ScorebookPanel } from './book.js';
import { ForecastMeter } from './forecast.js';
import { CaptainPanel } from './captain.js';
import { CaptainSetting } from './captainSetting.js';
import { TapGuard } from './guard.js';
import { Moments, momentOf } from './moments.js';
import { Season } from './season.js';
import { Daily } from './daily.js';
import { kBuild } from './version.js';

const kScoreboards = new Set(['Scoreboard', 'InningsTwo', 'InningsThree', 'InningsFour']);
const kMenuScene = 'GameMode';
const kBackButton = 'back';
const kCaptainActions = new Set(['c', 'i', 'l', 'b', 'h']);
// The address's part that carries a shared match's actions, beside its seed.
const kActionsParam = 'm';
const kDamaged = 'The saved match was damaged: it is kept aside, and a new match starts.';

const $ = (id) => document.getElementById(id);
// A phone on its side, as style.css lays the board out for it.
const kSideways = matchMedia('(min-width: 700px) and (max-height: 520px)');

// Whether two journals play the same match: the same seed and actions, whatever frame each
// was saved at.
function sameMatch(a, b) {
  return a.seed === b.seed && JSON.stringify(a.entries) === JSON.stringify(b.entries);
}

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
      follow: (url, address) => this.follow(url, address),
    });
    // The tools and the result's actions move into the board as it is drawn: kept by reference.
    this.tools = $('tools');
    this.autoTool = $('tool-auto');
    this.resultActions = $('result-actions');
    this.resultPlayer = $('result-player');
    this.book = new ScorebookPanel($('book'), $('tool-card'), $('tool-charts'));
    this.forecast = new ForecastMeter($('forecast'), {
      module: game.module,
      onWorm: (points, firstSide, overs) => this.book.setWinChance(points, firstSide, overs),
      onAdvice: (key, advice) => this.captain.answer(key, advice),
    });
    this.captain = new CaptainPanel($('captain'), {
      choose: (kind, word) => this.act(kind, word),
      hold: (card) => this.act('h', card),
      advise: (jobs) => this.forecast.advise(jobs),
    });
    // Captain mode's help, in the game's words, for the team selection and a season's start.
    this.captainHelp = game.captain.help();
    this.captainSetting = new CaptainSetting(this.captainHelp, (who, level) => this.act('c', who, level));
    this.guard = new TapGuard(document);
    this.moments = new Moments(localStorage);
    this.season = new Season(this, localStorage);
    this.daily = new Daily(this, localStorage);
  }

  // Whether the board shows another mode's match (the season's, the match of the day's), which
  // keeps its own journal: the single match's is left as it is.
  get awayMatch() {
    return this.season.showsMatch || this.daily.showsMatch;
  }

  // Whether a screen of another mode's own holds the board: no game frames run meanwhile.
  get holdsScene() {
    return this.season.holdsScene || this.daily.holdsScene;
  }

  // Starts the match of the address (a seed, or a shared match), or resumes the saved one, or
  // a fresh one. A link never replaces a saved match without asking.
  async start() {
    if (this.daily.resume()) return;
    if (await this.season.resume()) return;
    const params = new URLSearchParams(location.search);
    const wanted = params.get('seed');
    const urlSeed = wanted !== null && kSeed.test(wanted) ? wanted : null;
    if (wanted !== null && urlSeed === null) this.notify(`"${wanted}" is not a seed: playing a fresh match.`);
    let link = urlSeed === null ? null : { seed: urlSeed, entries: [], frame: 0 };
    const packed = params.get(kActionsParam);
    if (link !== null && packed !== null) {
      const parsed = unpackActions(urlSeed, packed);
      if (parsed.error) this.notify('The match in this link is damaged: playing its seed from the start.');
      else link = parsed.journal;
    }
    let saved = null;
    const stored = Journal.load(localStorage);
    if (stored !== null) {
      const parsed = parseJournal(stored, kBuild.game);
      if (parsed.error === 'foreign') {
        Journal.clear(localStorage);
        this.notify('The saved match was made by another version of the game and was discarded.');
      } else if (parsed.error) {
        Journal.setAside(localStorage, stored);
        this.notify(kDamaged);
      } else {
        saved = parsed.journal;
      }
    }
    // The page's own address after a reload names the saved match's seed: that is no new link.
    const linkIsSaved = link !== null && saved !== null &&
        (link.entries.length === 0 ? link.seed === saved.seed : sameMatch(link, saved));
    if (link !== null && saved !== null && !linkIsSaved) {
      if (await this.ask($('replace'))) {
        Journal.clear(localStorage);
        saved = null;
      } else {
        link = null;
      }
    }
    if (link !== null && link.entries.length > 0 && !linkIsSaved) {
      // The shared match becomes this browser's saved match.
      if (await this.resume(link, { refusedNotice: 'The match in this link could not be replayed: playing its seed from the start.' })) {
        this.journal.save(this.frame);
      } else {
        this.newMatch(link.seed);
      }
      return;
    }
    if (saved !== null && await this.resume(saved, { stored })) return;
    this.newMatch(link?.seed ?? '');
  }

  // Opens a yes-or-no dialog; resolves to whether the player chose yes.
  ask(dialog) {
    dialog.returnValue = '';
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        resolve(dialog.returnValue === 'yes');
        this.guard.check();
      }, { once: true });
      dialog.showModal();
      this.guard.check();
    });
  }

  // Opens a page outside the game (the community's, at `address`) in a new tab once the player
  // says so; the game stays as it is.
  async follow(url, address) {
    const dialog = $('follow');
    dialog.querySelector('.follow-address').textContent = address;
    if (await this.ask(dialog)) window.open(url, '_blank', 'noopener');
  }

  // Replays a journal, saying so while it runs; on a refusal or a fault nothing is resumed:
  // the saved match (`stored`, as it was stored) is kept aside as damaged, a link's is dropped
  // with its `refusedNotice`.
  async resume(journal, { stored = null, refusedNotice = kDamaged } = {}) {
    const scene = $('scene');
    scene.setAttribute('aria-busy', 'true');
    scene.replaceChildren(Object.assign(document.createElement('p'), { className: 'loading', textContent: 'Resuming…' }));
    // The board is drawn afresh once the replay is done.
    this.renderer.shape = null;
    this.shownRevision = null;
    let refused;
    try {
      refused = this.game.newGame(journal.seed) !== 0 ? 'seed' : await replay(this.game, journal);
    } catch {
      refused = 'error';
    }
    if (refused !== null) {
      if (stored !== null) Journal.setAside(localStorage, stored);
      else Journal.clear(localStorage);
      this.notify(refusedNotice);
      return false;
    }
    this.frame = journal.frame;
    this.forecast.restart();
    this.journal = new Journal(localStorage, kBuild.game, journal.seed, journal.entries, journal.frame);
    this.captain.restart();
    this.holdOlderPick(journal.pick ?? 0);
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
    this.forecast.restart();
    this.journal = new Journal(localStorage, kBuild.game, this.game.seed());
    this.captain.restart();
    this.book.close();
    this.showSeed();
    this.redraw({ announce: false });
  }

  showSeed() {
    const seed = this.game.seed();
    const url = new URL(location.href);
    url.search = `?seed=${seed}`;
    url.hash = '';
    history.replaceState(history.state, '', url);
    $('seed').textContent = `Seed ${seed}`;
    $('seed').dataset.seed = seed;
    this.updateShare();
  }

  // The address that replays this match to the ball now shown: its seed and every action.
  shareUrl() {
    const url = new URL(location.href);
    const last = this.journal.entries.at(-1)?.[0] ?? 0;
    const frame = Math.min(this.frame, last + kSettleFrames);
    url.search = `?seed=${this.journal.seed}&${kActionsParam}=${packActions(this.journal.entries, frame)}`;
    url.hash = '';
    return url.href;
  }

  updateShare() {
    $('share').href = this.shareUrl();
  }

  // Shares the link with the phone's own share sheet, or copies it where there is none.
  async share() {
    if (this.daily.active) return this.daily.share();
    const url = this.shareUrl();
    const said = (id) => this.renderer.widget(id)?.textContent;
    const text = `Dice Cricket: ${said('result.margin') || said('scoreline') || 'a match'}`;
    if (typeof navigator.share === 'function') {
      try {
        await navigator.share({ title: 'Dice Cricket', text, url });
      } catch (error) {
        if (error?.name !== 'AbortError') this.notify(`Share this link to replay the match: ${url}`);
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(url);
      this.notify('Link copied: it replays this match to this ball.');
    } catch {
      this.notify(`Share this link to replay the match: ${url}`);
    }
  }

  // Whether a match is being played: a scoreboard with no result yet.
  isLive() {
    return this.view !== null && kScoreboards.has(this.view.scene) &&
           this.renderer.widget('result') === null;
  }

  // A tap or key on a game button; leaving a live match asks first.
  tap(id) {
    if (id === kBackButton && this.season.showsMatch) {
      this.season.toHub();
      return;
    }
    if (id === kBackButton && this.daily.showsMatch) {
      this.daily.toScreen();
      return;
    }
    if (id === kBackButton && this.isLive()) {
      this.ask($('confirm')).then((leave) => leave && this.act('p', id));
      return;
    }
    this.act('p', id);
  }

  // The bowler an older page's save kept beside its entries for the next over, held in the game
  // and journalled as the player's hold, so he takes the over at its change as he would have;
  // one who may not bowl it now is let go, as the older page let him go.
  holdOlderPick(card) {
    if (card === 0 || play(this.game, [this.frame, 'h', card]) !== 0) return;
    this.journal.add(this.frame, 'h', card);
  }

  // Sends an action to the game and journals it, as a journal entry names it after its frame:
  // a press ('p', id), a selection ('s', id, index), simulate to the end ('e') or one of Captain
  // mode's ('c' its setting, 'i' an intent, 'l' a plan, 'h' the bowler held for the next over;
  // 'b' a bowler at the change, from older pages' journals). Coming back to the menu
  // from a match ends its journal and rolls a fresh seed, Captain mode kept as it was set; a
  // press that stays on the menu (the community button) is part of this game.
  act(kind, ...args) {
    const before = this.view?.scene;
    if (play(this.game, [this.frame, kind, ...args]) !== 0) {
      this.notify(this.game.error());
      // The panel shows the choice standing again, not the one refused.
      if (kCaptainActions.has(kind)) this.shownRevision = null;
      this.redraw();
      return;
    }
    if (!this.awayMatch) this.journal.add(this.frame, kind, ...args);
    // Captain mode's choices show on the board without changing the game's revision.
    if (kCaptainActions.has(kind)) this.shownRevision = null;
    if (this.awayMatch) {
      if (this.season.showsMatch) this.season.played();
      else this.daily.played();
      this.redraw();
      return;
    }
    this.updateShare();
    this.redraw();
    if (kind === 'p' && this.view.scene === kMenuScene && before !== kMenuScene) this.freshMatch();
  }

  // A new match at the menu, with a fresh seed and Captain mode as the last match had it.
  freshMatch() {
    const { on, player, opponent } = this.game.captain.view() ?? {};
    Journal.clear(localStorage);
    this.newMatch('');
    if (on) this.act('c', player, opponent);
  }

  // New match on a decided match: the game's own way back to the menu.
  newMatchChosen() {
    if (this.renderer.widget(kBackButton)) this.tap(kBackButton);
    else this.freshMatch();
  }

  // Draws the view again when the game's revision says something shown has changed.
  redraw({ announce = true } = {}) {
    if (this.holdsScene) return;
    const revision = this.game.revision();
    if (revision === this.shownRevision) return;
    this.shownRevision = revision;
    this.view = this.game.view();
    const root = $('scene');
    const rebuilt = this.renderer.draw(this.view);
    if (rebuilt && root.dataset.scene !== this.markedScene) {
      // For the page benchmarks: when each scene was first drawn.
      this.markedScene = root.dataset.scene;
      performance.mark(`dicecricket:${this.markedScene}`);
    }
    root.removeAttribute('aria-busy');
    this.season.decorate(this.view);
    this.daily.decorate(this.view);
    // A single match's team selection offers Captain mode; a season's has its own setting.
    this.captainSetting.decorate(root, this.season.active || this.daily.active ? null : this.game.captain.view());
    // Every screen has one main heading: the scene's own, or the game's name.
    $('app-title').hidden = root.querySelector('h1') !== null;
    this.updateTools();
    this.showResult(!announce);
    this.announce(announce);
    this.guard.check();
  }

  // The board is about to show something else (a season screen, or the game's scenes again):
  // it is drawn afresh, without the match's tools.
  boardChanged() {
    this.renderer.shape = null;
    this.renderer.widgets.clear();
    this.renderer.groups.clear();
    this.shownRevision = null;
    this.tools.hidden = true;
    this.resultActions.hidden = true;
    this.resultPlayer.hidden = true;
    this.captain.root.hidden = true;
    this.book.close();
  }

  // Back from another mode (the season, the match of the day) to the single match as it was
  // left; a page that opened in that mode has none yet, and starts as a visit does.
  backToSingleMatch() {
    $('share').hidden = false;
    for (const id of ['result-share', 'result-new']) $(id).hidden = false;
    const url = new URL(location.href);
    url.search = '';
    history.replaceState(history.state, '', url);
    this.boardChanged();
    if (this.journal) {
      this.captain.restart();
      this.showSeed();
      this.redraw({ announce: false });
    } else {
      this.start();
    }
  }

  // A season screen has been drawn on the board.
  screenDrawn() {
    $('app-title').hidden = $('scene').querySelector('h1') !== null;
    document.querySelector('.seedbar').inert = false;
    scrollTo({ top: 0 });
    this.guard.check();
  }

  // The result is the headline: its panel leads the board, with the player of the match under
  // it and what to do next.
  showResult(resumed) {
    const result = this.renderer.widget('result');
    const actions = this.resultActions;
    const player = this.resultPlayer;
    const named = this.view.scorebook?.playerOfMatch?.text ?? '';
    actions.hidden = result === null;
    player.hidden = result === null || named === '';
    if (result === null) return;
    const panel = result.closest('.g-result') ?? result.parentElement;
    if (player.textContent !== named) player.textContent = named;
    if (player.parentElement !== panel) panel.append(player);
    if (actions.parentElement !== panel) panel.append(actions);
    if (resumed || this.lastResult !== result.textContent) scrollTo({ top: 0 });
  }

  // Tells a screen reader about each ball and the result, politely; a four, a six or a
  // wicket gets its moment.
  announce(speak) {
    const text = (id) => this.renderer.widget(id)?.textContent ?? null;
    const ball = text('commentary') ?? (kScoreboards.has(this.view.scene) ? text('timeline1') : null);
    const ballKey = ball === null ? null : `${ball}|${text('scoreline')}`;
    const result = text('result');
    let line = null;
    if (result && result !== this.lastResult) {
      line = [result, text('result.margin'), this.view.scorebook?.playerOfMatch?.text]
          .filter(Boolean).join('. ');
    } else if (ballKey !== this.lastBall && ball) {
      line = text('commentary') ? `${ball}. ${text('scoreline')}` : text('scoreline');
    }
    const moment = speak && ball && ballKey !== this.lastBall ? momentOf(text('timeline1')) : null;
    if (moment) this.moments.play(moment, this.renderer.widget('timeline1'), this.renderer.widget('scoreline'));
    this.lastBall = ballKey;
    this.lastResult = result;
    if (speak && line) $('announcer').textContent = line;
  }

  // The scorecard, the charts and simulating to the end sit by the score. A tool with nothing
  // to do keeps its place, empty, so the others never move; on a result the panel has them.
  updateTools() {
    const scoreboard = kScoreboards.has(this.view.scene);
    const tools = this.tools;
    const header = this.renderer.root.querySelector('.g-header');
    if (scoreboard && header && tools.parentElement !== header) header.append(tools);
    tools.hidden = !scoreboard || this.renderer.widget('result') !== null;
    document.querySelector('.seedbar').inert = this.renderer.root.querySelector('.g-overlay') !== null;
    this.autoTool.classList.toggle('vacant', this.renderer.widget('simulate') === null);
    // The forecast's meter stands under the score, or over the cards on a phone on its side.
    const scoreline = this.renderer.widget('scoreline');
    const meter = this.forecast.root;
    const meterAfter = kSideways.matches ? header : scoreline;
    if (scoreboard && scoreline && meterAfter && meter.previousElementSibling !== meterAfter) meterAfter.after(meter);
    this.forecast.update(this.game, scoreboard && scoreline !== null);
    // Captain mode's panel under the score (beside the meter on a phone on its side), while the
    // match is live.
    const live = scoreboard && header !== null && this.renderer.widget('result') === null;
    const panel = this.captain.root;
    const panelAfter = kSideways.matches ? meter : header;
    if (live && panel.previousElementSibling !== panelAfter) panelAfter.after(panel);
    const captain = live ? { ...this.game.captain.view(), adviceJobs: this.game.captain.adviceJobs() } : null;
    const said = (id) => this.renderer.widget(id)?.textContent ?? '';
    this.captain.update(captain, live, (card) => `${said(`bowler${card}.name`)} ${said(`bowler${card}.figures`)}`.trim(),
                        this.forecast.match, !this.forecast.failed);
    this.book.update(scoreboard ? this.view.scorebook : null);
  }

  // Runs the frames that are due and redraws; nothing runs while the page is hidden.
  tick(now) {
    const frames = this.clock.framesDue(now);
    if (frames > 0 && !this.holdsScene) {
      this.game.frame(frames);
      // The frame count is the single match's: another mode's match keeps its own journal.
      if (this.daily.showsMatch) this.daily.played();
      else if (!this.season.active) this.frame += frames;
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
      if (this.season.active) this.season.persist();
      else if (this.daily.active) this.daily.keep();
      else if (this.journal.entries.length > 0) this.journal.save(this.frame);
    };
    document.addEventListener('visibilitychange', () => (document.hidden ? pause() : resume()));
    addEventListener('pagehide', pause);
    addEventListener('pageshow', resume);
    document.addEventListener('keydown', (event) => this.key(event));
    kSideways.addEventListener('change', () => this.view && this.updateTools());
    this.tools.querySelector('#tool-auto').addEventListener('click', () => this.act('e'));
    this.tools.querySelector('#tool-card').addEventListener('click', () => this.toggleBook());
    this.tools.querySelector('#tool-charts').addEventListener('click', () => this.showCharts());
    this.resultActions.querySelector('#result-card').addEventListener('click', () => this.toggleBook());
    this.resultActions.querySelector('#result-charts').addEventListener('click', () => this.showCharts());
    this.resultActions.querySelector('#result-share').addEventListener('click', () => this.share());
    this.resultActions.querySelector('#result-new').addEventListener('click', () => this.newMatchChosen());
    this.setUpVibration();
    this.setUpBack();
    resume();
  }

  toggleBook() {
    this.book.toggle(this.view.scorebook);
    this.guard.check();
  }

  showCharts() {
    this.book.showCharts(this.view.scorebook);
    this.guard.check();
  }

  // The buzz of a four, a six or a wicket, offered where the phone can buzz.
  setUpVibration() {
    const button = $('vibrate');
    if (!this.moments.canVibrate()) return;
    const show = () => {
      const on = this.moments.vibrates();
      button.setAttribute('aria-pressed', String(on));
      button.textContent = on ? 'Vibration on' : 'Vibration off';
    };
    button.hidden = false;
    show();
    button.addEventListener('click', () => {
      this.moments.setVibrates(!this.moments.vibrates());
      show();
    });
  }

  // The phone's Back button takes the game's own back step: it closes a dialog or the
  // scorecard, or presses the scene's back button (which asks before leaving a live match).
  // Only on the mode menu, which has no back step, does it leave the page.
  setUpBack() {
    if (history.state?.dicecricket !== 'game') {
      history.replaceState({ dicecricket: 'base' }, '');
      history.pushState({ dicecricket: 'game' }, '', location.href);
    }
    addEventListener('popstate', (event) => {
      if (event.state?.dicecricket !== 'base') return;
      if (this.backStep()) history.pushState({ dicecricket: 'game' }, '', location.href);
      else history.back();
    });
  }

  backStep() {
    const dialog = document.querySelector('dialog[open]');
    if (dialog) {
      dialog.close();
      return true;
    }
    if (this.book.isOpen()) {
      this.book.close();
      this.guard.check();
      return true;
    }
    if (this.season.holdsScene) return this.season.back();
    if (this.daily.holdsScene) return this.daily.back();
    if (this.renderer.root.querySelector('.g-overlay')) return true;
    if (this.renderer.widget(kBackButton)) {
      this.tap(kBackButton);
      return true;
    }
    return false;
  }

  // The terminal's shortcut keys: a button's own key presses it.
  key(event) {
    if (event.ctrlKey || event.metaKey || event.altKey || event.repeat) return;
    if (event.target instanceof HTMLSelectElement || document.querySelector('dialog[open]')) return;
    if (event.key === 'Escape' && this.book.isOpen()) {
      this.book.close();
      return;
    }
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    // While a full-screen ad is up only its own buttons answer, as in the terminal.
    const overlay = document.querySelector('#scene > [role=dialog]');
    const candidates = overlay ? [...overlay.querySelectorAll('button[data-key]')]
        : [...document.querySelectorAll('#scene button[data-key]')]
              .filter((b) => !b.closest('[hidden]') && !b.hidden && !b.classList.contains('vacant'));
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
  window.dicecricket = page;  // for the browser tests and the curious
  await page.start();
  page.run();
  if ('serviceWorker' in navigator) {
    // A new version waits for the next launch, so a match never runs half of an old build.
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
}

main();
