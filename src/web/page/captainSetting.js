// Captain mode's setting on a single match's team selection: which sides the player captains
// and the computer's level for the others, under the game's own team lists, with how the
// computer's captains and the advice work said once, folded away.
import { kCaptained, kLevels } from './journal.js';

// What each setting is called, in the order of the journal's words.
const kCaptainedNames = ['No side: the dice play as ever', 'The first team', 'The second team', 'Both teams'];
const kLevelNames = ['Dice: changes nothing', 'Steady: a rule of thumb', 'Shrewd: by the advice'];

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
  // `rules` is the game's help on Captain mode (its choices, its captains, its advice); `set(captained,
  // level)` sets Captain mode as the player picks it.
  constructor(rules, set) {
    this.player = list('captain-player', kCaptainedNames, kCaptained);
    this.opponent = list('captain-opponent', kLevelNames, kLevels);
    const help = el('details', { class: 'captain-help' });
    help.append(el('summary', {}, 'How the captains and the advice work'),
                ...paragraphs(rules).map((p) => (p.fixed ? el('pre', { tabindex: '0' }, p.text) : el('p', {}, p.text))));
    this.parts = [el('label', { for: 'captain-player' }, 'Captain mode: you captain'), this.player,
                  el('label', { for: 'captain-opponent' }, 'The computer captains as'), this.opponent, help];
    const changed = () => set(this.player.value, this.opponent.value);
    this.player.addEventListener('change', changed);
    this.opponent.addEventListener('change', changed);
  }

  // After every redraw: on a team selection (its lists of teams in a selection group) the
  // setting follows them, showing `captain` (the game's Captain view); null leaves it out.
  decorate(root, captain) {
    const selection = captain === null ? null : root.querySelector('.g-selection:has([data-widget="team1"])');
    if (selection === null) return;
    if (!selection.contains(this.player)) selection.append(...this.parts);
    this.player.value = captain.player;
    this.opponent.value = captain.opponent;
    // Captaining both sides leaves the computer none.
    this.opponent.disabled = captain.player === 'both';
  }
}
