// The forecast's worker: a game of its own, off the page's thread, working out one forecast at
// a time. The scoreboard's comes first, and a newer one replaces one still waiting (only the
// ball on the board matters); the worm's overs wait in order behind it.
// Messages in: first {kind: 'module', module}, the game module the page compiled (the worker
// compiles its own only when given none), then {kind: 'board'|'worm', key, index?, job} and
// {kind: 'clear'}; out: 'ready', 'failed' and each answer {kind, key, index, forecast}
// (forecast null when refused).
import { createGame } from './game.js';

let game = null;
let board = null;
const worm = [];
let scheduled = false;

function schedule() {
  if (scheduled || game === null || (board === null && worm.length === 0)) return;
  scheduled = true;
  // One forecast a task, so that a newer scoreboard state posted meanwhile is read first.
  setTimeout(workOne, 0);
}

function workOne() {
  scheduled = false;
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
  else if (task?.kind === 'clear') {
    board = null;
    worm.length = 0;
  }
  schedule();
});
