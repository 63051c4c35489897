// The native program and its WebAssembly build under node must give byte-identical standard
// output, standard error and exit status: for every script of the corpus (whole matches of
// every competition, scripted dice and every kind of bad line), for bad command lines, for
// `stats` and for `sim` over many seeds, with computer captains too.
//   node tests/parity/parity.mjs NATIVE_PROGRAM NODE_PROGRAM.js SCRIPTS_FOLDER [SIM_SEEDS]
import { execFile } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import path from 'node:path';

const [native, wasm, folder, seedsWord = '300'] = process.argv.slice(2);
if (!native || !wasm || !folder) {
  process.stderr.write('usage: node parity.mjs NATIVE NODE_PROGRAM.js SCRIPTS [SIM_SEEDS]\n');
  process.exit(2);
}
for (const [what, file] of [['native program', native], ['node program', wasm]]) {
  if (!existsSync(file)) {
    process.stderr.write(`parity: no ${what} at ${file}: build it first (make build, make test-wasm)\n`);
    process.exit(2);
  }
}

// The runs side by side at most: both programs are single-threaded.
const kParallel = Math.max(1, Math.min(4, availableParallelism()));
const kCompetitions = ['test', 'odi', 'bbl', 'ipl'];
// A fixed date for the Cricsheet exports, so that a run across midnight compares alike.
const kEnv = { ...process.env, SOURCE_DATE_EPOCH: '1766448000' };

function run(file, args, input) {
  return new Promise((resolve) => {
    const child = execFile(file, args, { maxBuffer: 1 << 30, encoding: 'buffer', env: kEnv },
      (error, stdout, stderr) => {
        const status = error ? (error.code ?? error.signal) : 0;
        resolve({ status, stdout, stderr });
      });
    // A program that never reads its input closes the pipe first.
    child.stdin.on('error', () => {});
    child.stdin.end(input ?? '');
  });
}

// Where the two outputs first part, for the failure message.
function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) ++i;
  const around = (buffer) => JSON.stringify(buffer.subarray(Math.max(0, i - 40), i + 40).toString());
  return `at byte ${i}: native ${around(a)}, wasm ${around(b)}`;
}

// A whole-match script that no longer reaches a result: the game has changed under it.
function staleMatch(stdout) {
  // The last dump, not a scorebook export, which is a line of JSON too.
  const dumps = stdout.toString().trim().split('\n').filter((line) => line.startsWith('{'))
      .map((line) => JSON.parse(line)).filter((json) => json.widgets !== undefined);
  const result = dumps.at(-1)?.widgets?.result;
  return result?.visible && result.text !== '' ? null
      : 'no longer plays to a result: make it again with tests/parity/generate.mjs';
}

async function compare(name, args, input, check) {
  const [mine, theirs] = await Promise.all([run(native, args, input),
    run(process.execPath, [wasm, ...args], input)]);
  const faults = [];
  const stale = check ? check(mine.stdout) : null;
  if (stale) faults.push(stale);
  if (mine.status !== theirs.status) {
    faults.push(`exit status: native ${mine.status}, wasm ${theirs.status}`);
  }
  for (const stream of ['stdout', 'stderr']) {
    if (!mine[stream].equals(theirs[stream])) {
      faults.push(`${stream} ${firstDifference(mine[stream], theirs[stream])}`);
    }
  }
  return faults.length === 0 ? null : `${name}: ${faults.join('; ')}`;
}

const cases = [];
// A script plays with the seed its first line names ("# A whole bbl match, seed 13"), else 5;
// a whole match ("match-*.txt") must still end in a result.
for (const file of readdirSync(folder).filter((f) => f.endsWith('.txt')).sort()) {
  const script = path.join(folder, file);
  const seed = /\bseed (\d+)/.exec(readFileSync(script, 'utf8').split('\n', 1)[0])?.[1] ?? '5';
  const check = file.startsWith('match-') ? staleMatch : undefined;
  cases.push([`script ${file}`, ['script', '--seed', seed, script], undefined, check]);
}
// The same script from standard input, and bad command lines.
cases.push(['script from standard input', ['script', '-'], 'press t20\npress ipl\ndump\n']);
cases.push(['missing script', ['script', path.join(folder, 'no-such-script')]]);
cases.push(['negative seed', ['script', '--seed', '-4']]);
cases.push(['script help', ['script', '--help']]);
cases.push(['unknown competition', ['sim', 'county', '0', '1', '--seed', '1']]);
cases.push(['unknown team', ['sim', 'bbl', '0', 'Wanderers', '--seed', '1']]);
cases.push(['team by name', ['sim', 'ipl', 'super kings', 'Titans', '--seed', '9']]);
cases.push(['sim with its Cricsheet file', ['sim', 'odi', '4', '1', '--seed', '8', '--cricsheet', '-']]);
cases.push(['stats', ['stats', 'odi', '2', '3', '--matches', '40', '--seed', '4']]);
cases.push(['stats as JSON', ['stats', 'test', '1', '6', '--matches', '10', '--seed', '5', '--json']]);
cases.push(['sim with computer captains',
  ['sim', 'odi', '3', '6', '--seed', '12', '--captain1', 'steady', '--captain2', 'attack']]);
cases.push(['stats with computer captains',
  ['stats', 'bbl', '2', '5', '--matches', '40', '--seed', '6', '--captain1', 'defend',
    '--captain2', 'steady']]);
cases.push(['captain help', ['captain']]);
// Shrewd chooses by chances worked out in floating point: the same choices on either build.
cases.push(['stats with a Shrewd captain',
  ['stats', 'bbl', '0', '1', '--matches', '200', '--seed', '3', '--captain1', 'shrewd']]);
for (const competition of kCompetitions) {
  for (let seed = 1; seed <= 3; ++seed) {
    cases.push([`sim ${competition} seed ${seed} with Shrewd captains`,
      ['sim', competition, '2', '5', '--seed', String(seed), '--captain1', 'shrewd', '--captain2',
        seed % 2 ? 'dice' : 'shrewd']]);
  }
}
for (let seed = 1; seed <= Number(seedsWord); ++seed) {
  const competition = kCompetitions[seed % kCompetitions.length];
  const teams = [String(seed % 8), String((seed * 3 + 1) % 8)];
  cases.push([`sim ${competition} seed ${seed}`, ['sim', competition, ...teams, '--seed', String(seed)]]);
}

const failures = [];
let next = 0;
async function worker() {
  while (next < cases.length) {
    const [name, args, input, check] = cases[next++];
    const failure = await compare(name, args, input, check);
    if (failure) failures.push(failure);
  }
}
await Promise.all(Array.from({ length: kParallel }, worker));
for (const failure of failures) process.stdout.write(`${failure}\n`);
process.stdout.write(`${cases.length - failures.length} of ${cases.length} runs alike\n`);
process.exit(failures.length === 0 ? 0 : 1);
