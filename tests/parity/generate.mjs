// Writes the whole-match scripts of the parity corpus: each plays one match from the mode menu
// to its result as a player would, with a dump and the scorebook at the end of every innings. The native
// program decides each next step, so the scripts only need making again when the game's
// scenes change.
//   node tests/parity/generate.mjs build/dicecricket tests/parity/scripts
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';

const [program, folder] = process.argv.slice(2);
if (!program || !folder) {
  process.stderr.write('usage: node generate.mjs PROGRAM FOLDER\n');
  process.exit(2);
}

const kMatches = [
  { name: 'test', menu: ['press test'], teams: [0, 5], seed: 11 },
  { name: 'odi', menu: ['press odi'], teams: [3, 1], seed: 12 },
  { name: 'bbl', menu: ['press t20', 'frame', 'press bbl'], teams: [4, 6], seed: 13 },
  { name: 'ipl', menu: ['press t20', 'frame', 'press ipl'], teams: [2, 7], seed: 14 },
];
const kMaxSteps = 5000;

// The state after the script, as the program's last dump.
function stateAfter(lines, seed) {
  const out = execFileSync(program, ['script', '--seed', String(seed)], {
    input: [...lines, 'dump', ''].join('\n'),
    maxBuffer: 1 << 30,
  }).toString();
  const dumps = out.trim().split('\n');
  return JSON.parse(dumps[dumps.length - 1]);
}

function wholeMatch({ name, menu, teams, seed }) {
  const lines = [`# A whole ${name} match, seed ${seed}`, ...menu,
    `select team1 ${teams[0]}`, `select team2 ${teams[1]}`, 'press continue', 'frame 2'];
  for (let step = 0; step < kMaxSteps; ++step) {
    const widgets = stateAfter(lines, seed).widgets;
    const shown = (id) => widgets[id] !== undefined && widgets[id].visible;
    if (shown('result') && widgets.result.text !== '') {
      lines.push('frame 3', 'dump', 'scorebook');
      return lines;
    }
    if (shown('ad.close')) {
      lines.push('press ad.close');
    } else if (shown('next')) {
      lines.push('frame 3', 'dump', 'scorebook', 'press next', 'frame 2');
    } else if (shown('simulate')) {
      lines.push('press simulate', 'frame 40');
    } else if (shown('bowl')) {
      lines.push('press bowl', 'frame 2');
    } else {
      lines.push('frame 10');
    }
  }
  throw new Error(`the ${name} match did not finish`);
}

for (const match of kMatches) {
  const file = path.join(folder, `match-${match.name}.txt`);
  writeFileSync(file, wholeMatch(match).join('\n') + '\n');
  process.stdout.write(`${file}\n`);
}
