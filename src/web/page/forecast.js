// Who wins from here, as a meter under the score: the page hands the state on the board to the
// forecast's worker after every ball and innings change, and shows an answer only while it is
// for the ball still on the board; until then the meter is marked as working, never showing
// the figures of the ball before. The states after each over go to the worker too, for the
// charts' worm of the first side's win chance. Where no worker can start, the meter stays
// hidden and the game plays on without it.

export const kPendingText = 'Win chance: working it out…';

export class ForecastMeter {
  // `root` holds the meter's bar and text; `module` is the page's compiled game module, which
  // the worker runs too rather than fetching it again; `onWorm(points, firstSide, overs)` hears
  // of each new point, `overs` the length of the match's axis.
  constructor(root, { module = null, onWorm = () => {}, onAdvice = () => {} } = {}) {
    this.root = root;
    this.onWorm = onWorm;
    this.onAdvice = onAdvice;
    this.adviceKeys = '';  // the advice jobs last handed to the worker
    this.text = root.querySelector('.forecast-text');
    this.parts = ['first', 'tie', 'second'].map((part) => root.querySelector(`.forecast-${part}`));
    this.match = 0;      // goes up with every match, to tell its answers from an older one's
    this.key = null;     // the job of the state on the board
    this.worm = [];      // the first side's win chance after each over: null until it is back
    this.firstSide = '';
    this.overs = 0;
    this.recorded = null;  // the chart of a recorded match being worked out
    // A season's title races: which season they are for, those on their way by the matches
    // played before each, and who hears of each one back.
    this.raceSeason = 0;
    this.racesQueued = new Set();
    this.onRace = () => {};
    this.failed = false;
    this.ready = false;  // the worker has its game
    try {
      this.worker = new Worker(new URL('./forecast-worker.js', import.meta.url), { type: 'module' });
      this.worker.addEventListener('message', (event) => this.answer(event.data));
      this.worker.addEventListener('error', () => this.fail());
    } catch {
      this.worker = null;
      this.fail();
      return;
    }
    try {
      this.worker.postMessage({ kind: 'module', module });
    } catch {
      // A browser that cannot hand a compiled module to a worker: the worker compiles its own.
      this.worker.postMessage({ kind: 'module', module: null });
    }
  }

  // A new match, or one resumed: nothing still to come of the old one is shown.
  restart() {
    this.match += 1;
    this.key = null;
    this.worm = [];
    this.firstSide = '';
    this.overs = 0;
    this.adviceKeys = '';
    this.worker?.postMessage({ kind: 'clear' });
    this.pending();
    this.tellWorm();
  }

  // Captain mode's advice for the state on the board: [{key, job}], each job worked out on the
  // worker in place of any still waiting; `onAdvice(key, advice)` hears each answer. The same
  // jobs again are not sent again.
  advise(jobs) {
    const keys = jobs.map((job) => job.key).join('\n');
    if (keys === this.adviceKeys || this.worker === null) return;
    this.adviceKeys = keys;
    this.worker.postMessage({ kind: 'advice', jobs });
  }

  // After every redraw: `onBoard` says whether a scoreboard is shown. A changed state on the
  // board goes to the worker, and so does every over bowled since the last call.
  update(game, onBoard) {
    this.root.hidden = !onBoard || this.failed;
    if (!onBoard || this.failed) return;
    const job = game.forecastJob();
    const key = job === null ? null : `${this.match}:${JSON.stringify(job)}`;
    if (key !== this.key) {
      this.key = key;
      this.pending();
      if (job !== null) {
        // A tie's job is of the super overs ahead: the match's own chart keeps its sides.
        if (!job.superOver) {
          this.firstSide = job.state.teams[0];
          // Every innings of a limited-overs match; a Test's overs so far.
          this.overs = job.state.overs * 2 * job.state.inningsPerSide;
        }
        this.worker.postMessage({ kind: 'board', key, job });
      }
    }
    for (const overJob of game.forecastOvers(this.worm.length).jobs) {
      const index = this.worm.length;
      this.worm.push(null);
      if (overJob !== null) this.worker.postMessage({ kind: 'worm', key: `${this.match}`, index, job: overJob });
    }
  }

  // The first side's win chance after each over of a recorded match, from its over jobs
  // ({count, jobs}), worked out on the worker in place of anything waiting there (no match is on
  // the board meanwhile: the one shown next has its forecasts again from the start); `onWorm`
  // hears of each point as onWorm above does.
  chart(overs, onWorm) {
    this.restart();
    const first = overs.jobs.find((job) => job !== null);
    const length = first ? first.state.overs * 2 * first.state.inningsPerSide : 0;
    const key = `recorded:${this.match}`;
    this.recorded = { key, points: overs.jobs.map(() => null), firstSide: first?.state.teams[0] ?? '',
                      length: Math.max(length, overs.count), onWorm };
    onWorm(this.recorded.points, this.recorded.firstSide, this.recorded.length);
    if (this.failed) return;
    overs.jobs.forEach((job, index) => {
      if (job !== null) this.worker.postMessage({ kind: 'worm', key, index, job });
    });
  }

  // The season's title races still wanted (the game's raceJobs(), {played, job} each), worked
  // out behind every forecast; `onRace(played, tally)` hears of each one played through. A race
  // already on its way is not asked for twice.
  races(jobs, onRace) {
    this.onRace = onRace;
    if (this.failed) return;
    for (const { played, job } of jobs) {
      if (this.racesQueued.has(played)) continue;
      this.racesQueued.add(played);
      this.worker.postMessage({ kind: 'race', key: `race:${this.raceSeason}`, played, job });
    }
  }

  // Another season: no race of the one before comes back.
  clearRaces() {
    this.raceSeason += 1;
    this.racesQueued.clear();
    this.worker?.postMessage({ kind: 'clearRaces' });
  }

  answer(message) {
    if (message.kind === 'failed') return this.fail();
    if (message.kind === 'ready') this.ready = true;
    if (message.kind === 'race') {
      if (message.key !== `race:${this.raceSeason}`) return;
      this.racesQueued.delete(message.played);
      if (message.tally) this.onRace(message.played, message.tally);
      return;
    }
    if (message.kind === 'advice') this.onAdvice(message.key, message.advice);
    if (message.kind === 'board' && message.key === this.key && message.forecast) {
      this.show(message.forecast);
    } else if (message.kind === 'worm' && message.key === `${this.match}` && message.forecast) {
      this.worm[message.index] = message.forecast.win[0];
      this.tellWorm();
    } else if (message.kind === 'worm' && message.key === this.recorded?.key && message.forecast) {
      const { points, firstSide, length, onWorm } = this.recorded;
      points[message.index] = message.forecast.win[0];
      onWorm(points, firstSide, length);
    }
  }

  tellWorm() {
    this.onWorm(this.worm, this.firstSide, Math.max(this.overs, this.worm.length));
  }

  show(forecast) {
    this.root.dataset.state = 'shown';
    this.text.textContent = forecast.text;
    const shares = [forecast.win[0], forecast.tie, forecast.win[1]];
    this.parts.forEach((part, i) => (part.style.flexGrow = String(shares[i])));
    this.parts[1].hidden = forecast.tie <= 0;
  }

  // Marked as working: the bar even and greyed, the text saying so.
  pending() {
    this.root.dataset.state = 'pending';
    this.text.textContent = kPendingText;
    this.parts.forEach((part) => (part.style.flexGrow = '1'));
    this.parts[1].hidden = true;
  }

  fail() {
    this.failed = true;
    this.root.hidden = true;
    this.worker?.terminate();
    this.worker = null;
  }
}
