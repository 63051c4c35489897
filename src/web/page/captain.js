// Captain mode on the board: the intent and plan standing, the player's choices as buttons with
// each option's chance of a win, and the bowler he holds for the next over. Whenever the mode
// is on the panel keeps a row for each choice the mode gives him and one for the bowler, each
// in its place whether or not it is his to make just then, so nothing moves as the innings
// change hands; with the mode off it is hidden and the board is as it always was. The chances come
// from the forecast's worker (the frame never waits for them) and show only while the match is
// still in the state they were worked out for.

// What a choice's chance shows while its advice is being worked out.
export const kAdvicePending = '…';

// The two choices, by the names the game's Captain view gives them.
const kChoices = {
  intent: { kind: 'i', name: 'Intent' },
  plan: { kind: 'l', name: 'Plan' },
};
const kDiceChoose = 'The dice choose';

function el(tag, attrs = {}, text = null) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== null) e.textContent = text;
  return e;
}

function setText(e, text) {
  if (e.textContent !== text) e.textContent = text;
}

// The name among `names` ("Attack", "Normal", "Defend") of a lower-case word ("attack").
const named = (names, word) => names.find((name) => name.toLowerCase() === word) ?? word;

// The choices the player has a row for, by whom he captains: both sides, both at once; one
// side, one row that is his intent while his side bats and his plan while it fields.
function rowsFor(player) {
  if (player === 'both') return ['intent', 'plan'];
  return player === 'none' ? [] : ['intent'];
}

export class CaptainPanel {
  // `root` is the panel's element. `on.choose(kind, word)` makes a choice ('i' the intent,
  // 'l' the plan; word in lower case), `on.hold(card)` holds the bowler the player wants for
  // the next over in the game (0: the dice choose) and `on.advise(jobs)` hands the advice jobs
  // of the state on the board to the worker, each with its key.
  constructor(root, on) {
    this.root = root;
    this.on = on;
    this.shape = null;   // the mode the rows were made for
    this.rows = [];
    this.standing = el('p', { class: 'captain-standing' });
    this.bowler = el('select', { id: 'captain-bowler' });
    this.bowlerRow = el('label', { class: 'captain-bowler' });
    this.bowlerRow.append(el('span', {}, 'Next over'), this.bowler);
    this.bowler.addEventListener('change', () => this.on.hold(Number(this.bowler.value)));
  }

  // After every redraw: `captain` is the game's Captain view with its `adviceJobs` (null with
  // no game), `onBoard` says whether the panel is on a board with the match live,
  // `bowlerName(card)` names a bowler card as the board shows it, `match` tells one match's
  // advice from another's and `advising` whether the worker can give it.
  update(captain, onBoard, bowlerName, match, advising = true) {
    this.advising = advising;
    const shown = onBoard && captain?.on === true;
    this.root.hidden = !shown;
    if (!shown) return;
    const shape = captain.player;
    if (shape !== this.shape) this.build(shape);
    setText(this.standing, Object.entries(kChoices)
        .map(([choice, { name }]) => `${name}: ${named(captain.options[choice], captain[choice])}`).join(' · '));
    const jobs = this.jobsOf(captain, match);
    for (const row of this.rows) {
      if (this.rows.length === 1) row.choice = captain.planIsPlayers ? 'plan' : captain.intentIsPlayers ? 'intent' : row.choice;
      this.drawRow(row, captain, jobs[row.choice] ?? null);
    }
    this.on.advise(Object.values(jobs).filter((job) => job.key !== null));
    this.drawBowler(captain, bowlerName);
  }

  // The rows of the mode the player has set: a choice row for each choice he can have, and
  // his bowler's when he captains a field.
  build(player) {
    this.shape = player;
    this.rows = rowsFor(player).map((choice, r) => {
      const group = el('div', { class: 'captain-choice', role: 'group', 'aria-labelledby': `captain-label-${r}` });
      const label = el('span', { class: 'captain-label', id: `captain-label-${r}` });
      group.append(label);
      // Three buttons, in the advice's order (Attack first); each keeps its place and id.
      const buttons = [0, 1, 2].map((i) => {
        const button = el('button', { type: 'button', id: `captain-${r}-${i}`, 'aria-pressed': 'false' });
        const name = el('span', { class: 'captain-option' });
        const chance = el('span', { class: 'captain-chance' });
        button.append(name, chance);
        button.addEventListener('click', () => {
          const row = this.rows[r];
          this.on.choose(kChoices[row.choice].kind, row.names[i].toLowerCase());
        });
        group.append(button);
        return { button, name, chance };
      });
      return { choice, group, label, buttons, names: [], key: null, advice: null };
    });
    const parts = [this.standing, ...this.rows.map((row) => row.group)];
    if (player !== 'none') parts.push(this.bowlerRow);
    this.root.replaceChildren(...parts);
  }

  // The advice job of each choice that is the player's now, with its key (the match and the
  // state it is for), by choice.
  jobsOf(captain, match) {
    const jobs = {};
    for (const job of captain.adviceJobs ?? []) {
      const choice = job.side === captain.batting ? 'intent' : 'plan';
      jobs[choice] = { key: `${match}:${JSON.stringify(job)}`, job };
    }
    return jobs;
  }

  drawRow(row, captain, job) {
    const mine = row.choice === 'intent' ? captain.intentIsPlayers : captain.planIsPlayers;
    const standing = captain[row.choice];
    row.names = captain.options[row.choice];
    setText(row.label, kChoices[row.choice].name);
    const key = mine ? job?.key ?? null : null;
    if (key !== row.key) {
      row.key = key;
      row.advice = null;
    }
    row.buttons.forEach(({ button, name, chance }, i) => {
      const option = row.names[i];
      setText(name, option);
      setText(chance, !mine || !this.advising ? '' : row.advice === null ? kAdvicePending : `${this.percentOf(row, option)}%`);
      button.disabled = !mine;
      button.setAttribute('aria-pressed', String(option.toLowerCase() === standing));
    });
  }

  percentOf(row, option) {
    return row.advice.options.find((o) => o.name === option.toLowerCase())?.percent ?? '';
  }

  // An answer from the worker: shown only in the row still waiting for that very key.
  answer(key, advice) {
    const row = this.rows.find((r) => r.key === key);
    if (!row || advice === null) return;
    row.advice = advice;
    row.buttons.forEach(({ chance }, i) => setText(chance, `${this.percentOf(row, row.names[i])}%`));
  }

  // The next over's bowler: a list of those who may bowl it while the player captains the
  // field, the dice's choice first, and the one the game holds for it chosen.
  drawBowler(captain, bowlerName) {
    const mine = captain.inPlay && captain.planIsPlayers;
    const cards = mine ? captain.mayBowlNextOver : [];
    const held = cards.includes(captain.nextBowler) ? captain.nextBowler : 0;
    const options = [[0, kDiceChoose], ...cards.map((card) => [card, bowlerName(card)])];
    const same = this.bowler.options.length === options.length &&
                 options.every(([card, text], i) => this.bowler.options[i].value === String(card) &&
                                                    this.bowler.options[i].text === text);
    if (!same) this.bowler.replaceChildren(...options.map(([card, text]) => el('option', { value: card }, text)));
    this.bowler.value = String(held);
    this.bowler.disabled = !mine;
  }

  // A new match, or one resumed: nothing of another match's is kept.
  restart() {
    this.shape = null;
  }
}
