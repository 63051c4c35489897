// The forecast's worker: a game of its own, off the page's thread, working out one answer at a
// time. Captain mode's advice comes first (a few microseconds each), then the scoreboard's
// forecast; a newer one of either replaces one still waiting (only the ball on the board
// matters); the worm's overs wait in order behind them, and a season's title races behind
// those, played a slice of continuations a task so that a forecast posted meanwhile waits for
// one slice at most.
// Messages in: first {kind: 'module', module}, the game module the page compiled (the worker
// compiles its own only when given none), then {kind: 'board'|'worm', key, index?, job},
// {kind: 'advice', jobs: [{key, job}]}, {kind: 'race', key, played, job}, {kind: 'clear'}
// (the forecasts and the advice) and {kind: 'clearRaces'}; out: 'ready', 'failed', each answer
// {kind, key, index, forecast} or {kind: 'advice', key, advice} (null when refused) and each
// race played through {kind: 'race', key, played, tally} (tally null when refused).
import { createGame } from './game.js';

// The continuations of a title race played in one task.
const kRaceSlice = 25;

let game = null;
let board = null;
let advice = [];
const worm = [];
const races = [];
let scheduled = false;

function schedule() {
  if (scheduled || game === null ||
      (board === null && advice.length === 0 && worm.length === 0 && races.length === 0)) return;
  scheduled = true;
  // One answer a task, so that a newer scoreboard state posted meanwhile is read first.
  setTimeout(workOne, 0);
}

// One slice of the first race waiting; the race goes back to the head of its line until every
// continuation is in.
function raceSlice() {
  const race = races[0];
  race.tally = game.season.raceSlice(race.job, race.tally, kRaceSlice);
  if (race.tally !== null && race.tally.continuations < race.job.n) return;
  races.shift();
  postMessage({ kind: 'race', key: race.key, played: race.played, tally: race.tally,
                error: race.tally === null ? game.season.error() : '' });
}

function workOne() {
  scheduled = false;
  const ask = advice.shift();
  if (ask !== undefined) {
    const answer = game.captain.advice(ask.job);
    postMessage({ kind: 'advice', key: ask.key, advice: answer, error: answer === null ? game.error() : '' });
    return schedule();
  }
  if (board === null && worm.length === 0 && races.length > 0) {
    raceSlice();
    schedule();
    return;
  }
  const task = board ?? worm.shift();
  if (task === board) board = null;
  if (task === undefined || task === null) return;
  const forecast = game.forecast(task.job);
  postMessage({ kind: task.kind, key: task.key, index: task.index, forecast,
                error: forecast === null ? game.error() : '' });
  schedule();
}

let loading = false;

function load(module) {
  if (loading) return;
  loading = true;
  createGame(module instanceof WebAssembly.Module ? { module } : {}).then((loaded) => {
    game = loaded;
    postMessage({ kind: 'ready' });
    schedule();
  }, (error) => postMessage({ kind: 'failed', error: String(error) }));
}

self.addEventListener('message', (event) => {
  const task = event.data;
  if (task?.kind === 'module') load(task.module);
  else if (task?.kind === 'board') board = task;
  else if (task?.kind === 'worm') worm.push(task);
  else if (task?.kind === 'advice') advice = task.jobs;
  else if (task?.kind === 'race') races.push({ ...task, tally: null });
  else if (task?.kind === 'clear') {
    board = null;
    advice = [];
    worm.length = 0;
  } else if (task?.kind === 'clearRaces') races.length = 0;
  schedule();
});
