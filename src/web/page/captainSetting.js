// Captain mode's setting: on a single match's team selection, which sides the player captains
// and the computer's level for the others, under the game's own team lists; on a season's start,
// whether he captains his side in his matches and the level of every other side. How the
// computer's captains and the advice work is said under it, folded away, in the game's words.
import { kCaptained, kLevels } from './journal.js';

// What each setting is called, in the order of its words.
const kSides = {
  match: { words: kCaptained, names: ['No side', 'The first team', 'The second team', 'Both teams'] },
  season: { words: ['off', 'on'], names: ['No side', 'Your side, in your matches'] },
};
const kLevelNames = ['Dice: changes nothing', 'Steady: a rule of thumb', 'Shrewd: by the advice'];

// A computer captain's level by its name: "Steady" for "steady".
export const levelName = (word) => kLevelNames[kLevels.indexOf(word)]?.split(':')[0] ?? word;

function el(tag, attrs = {}, text = null) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== null) e.textContent = text;
  return e;
}

function list(id, names, words) {
  const select = el('select', { id });
  select.append(...names.map((name, i) => el('option', { value: words[i] }, name)));
  return select;
}

// The paragraphs of the game's help: prose unwrapped from the terminal's lines, and the dice's
// faces and the table (their lines indented) kept as they are, for a fixed-width font.
export function paragraphs(text) {
  return text.split(/\n[ \t]*\n/).filter((p) => p.trim() !== '').map((p) => (/^ /m.test(p)
      ? { fixed: true, text: p.replace(/\n+$/, '') }
      : { fixed: false, text: p.replace(/\s*\n\s*/g, ' ').trim() }));
}

export class CaptainSetting {
  // `help` is the game's help on Captain mode (its choices, its captains, its advice);
  // `set(sides, level)` hears the setting as the player changes it, `sides` one of the words of
  // `kind` ('match': the journal's; 'season': 'off' or 'on').
  constructor(help, set, kind = 'match') {
    const sides = kSides[kind];
    this.player = list(`captain-${kind}-player`, sides.names, sides.words);
    this.opponent = list(`captain-${kind}-opponent`, kLevelNames, kLevels);
    const folded = el('details', { class: 'captain-help' });
    folded.append(el('summary', {}, 'How the captains and the advice work'),
                  ...paragraphs(help).map((p) => (p.fixed ? el('pre', { tabindex: '0' }, p.text) : el('p', {}, p.text))));
    this.parts = [el('label', { for: this.player.id }, 'Captain mode: you captain'), this.player,
                  el('label', { for: this.opponent.id }, 'The computer captains as'), this.opponent, folded];
    const changed = () => set(this.player.value, this.opponent.value);
    this.player.addEventListener('change', changed);
    this.opponent.addEventListener('change', changed);
  }

  // Shows the setting as it stands.
  show(sides, level) {
    this.player.value = sides;
    this.opponent.value = level;
    // Captaining both sides leaves the computer none.
    this.opponent.disabled = sides === 'both';
  }

  // After every redraw: on a team selection (its lists of teams in a selection group) the
  // setting follows them, showing `captain` (the game's Captain view); null leaves it out.
  decorate(root, captain) {
    const selection = captain === null ? null : root.querySelector('.g-selection:has([data-widget="team1"])');
    if (selection === null) return;
    if (!selection.contains(this.player)) selection.append(...this.parts);
    this.show(captain.player, captain.opponent);
  }
}
