// The full scorecard of every innings played so far and the two charts, drawn from the
// scorebook section of the view. Every figure and text comes from the game.
import { manhattanChart, winChanceChart, wormChart } from './charts.js';

function el(tag, attrs = {}, text = null) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) if (v !== undefined) e.setAttribute(k, v);
  if (text !== null) e.textContent = String(text);
  return e;
}

function table(caption, columns, rows, numericFrom) {
  const t = el('table', { class: 'figures' });
  t.append(el('caption', {}, caption));
  const head = el('tr');
  columns.forEach((c, i) => head.append(el('th', { scope: 'col', class: i >= numericFrom ? 'num' : undefined }, c)));
  const thead = el('thead');
  thead.append(head);
  const body = el('tbody');
  t.append(thead, body);
  for (const row of rows) {
    const tr = body.appendChild(el('tr'));
    row.forEach((cell, i) => tr.append(el(i === 0 ? 'th' : 'td', {
      scope: i === 0 ? 'row' : undefined, class: i >= numericFrom ? 'num' : undefined }, cell)));
  }
  return t;
}

// The name of an innings for the tabs and the charts' legends: "1st innings: Stars".
function inningsLabel(innings) {
  const ordinal = ['1st', '2nd', '3rd', '4th'][innings.number - 1] ?? `${innings.number}th`;
  return `${ordinal} innings${innings.team ? `: ${innings.team}` : ''}`;
}

function inningsCard(innings) {
  const section = el('section', { class: 'innings', 'aria-label': inningsLabel(innings) });
  section.append(table('Batting', ['Batter', 'How out', 'R', 'B', '4s', '6s', 'SR'],
      innings.batting.map((b) => [b.name, b.howOut, b.batted ? b.runs : '', b.batted ? b.balls : '',
                                  b.batted ? b.fours : '', b.batted ? b.sixes : '',
                                  b.batted ? b.strikeRate : '']), 2));
  section.append(el('p', { class: 'total' }, innings.totalText));
  section.append(table('Bowling', ['Bowler', 'O', 'M', 'R', 'W', 'Econ'],
      innings.bowling.map((b) => [b.name, b.overs, b.maidens, b.runs, b.wickets, b.economy]), 1));
  if (innings.fallOfWickets.length > 0) {
    section.append(el('h3', {}, 'Fall of wickets'));
    section.append(el('p', { class: 'fow' }, innings.fallOfWickets.map((f) => f.text).join(', ')));
  }
  if (innings.partnerships.length > 0) {
    section.append(table('Partnerships', ['Wicket', 'Runs (balls)'],
        innings.partnerships.map((p) => [p.wicket, `${p.runs} (${p.balls})${p.unbroken ? '*' : ''}`]), 1));
  }
  return section;
}

export class ScorebookPanel {
  // `root` holds the panel, `toggleButton` opens and closes it.
  constructor(root, toggleButton, chartsButton) {
    this.root = root;
    this.button = toggleButton;
    this.chartsButton = chartsButton;
    this.chosen = null;
    this.shown = null;
    this.book = null;
    this.winChance = { points: [], firstSide: '', overs: 0 };
  }

  // The first side's win chance after each over, as the forecasts come back, on an axis of
  // `overs`; an open panel draws it at once.
  setWinChance(points, firstSide, overs) {
    this.winChance = { points: points.slice(), firstSide, overs };
    if (this.isOpen() && this.book) this.draw(this.book);
  }

  isOpen() {
    return !this.root.hidden;
  }

  // Redraws an open panel with the latest figures; with no scorebook the panel is not offered.
  update(book) {
    this.button.hidden = !book;
    this.chartsButton.hidden = !book;
    if (!book) {
      this.close();
      return;
    }
    if (this.isOpen()) this.draw(book);
  }

  toggle(book) {
    if (this.isOpen()) {
      this.close();
    } else if (book) {
      this.root.hidden = false;
      this.button.setAttribute('aria-expanded', 'true');
      this.draw(book);
      this.root.querySelector('h2')?.focus();
    }
  }

  // Opens the panel at the charts.
  showCharts(book) {
    if (!book) return;
    if (!this.isOpen()) this.toggle(book);
    const charts = this.root.querySelector('.charts h3');
    charts?.setAttribute('tabindex', '-1');
    charts?.focus();
    charts?.scrollIntoView({ block: 'start' });
  }

  close() {
    this.root.hidden = true;
    this.button.setAttribute('aria-expanded', 'false');
  }

  draw(book) {
    this.book = book;
    const innings = book.innings ?? [];
    const key = JSON.stringify(innings) + this.chosen + JSON.stringify(this.winChance);
    if (key === this.shown) return;
    this.shown = key;
    const chosen = Math.min(this.chosen ?? innings.length - 1, innings.length - 1);
    const heading = el('h2', { tabindex: '-1' }, 'Scorecard');
    const tabs = el('div', { class: 'tabs', role: 'group', 'aria-label': 'Innings' });
    innings.forEach((inn, i) => {
      const b = el('button', { type: 'button', 'aria-pressed': String(i === chosen) }, inningsLabel(inn));
      b.addEventListener('click', () => {
        this.chosen = i;
        this.draw(book);
      });
      tabs.append(b);
    });
    const parts = [heading, tabs];
    if (innings[chosen]) parts.push(inningsCard(innings[chosen]));
    const charts = el('section', { class: 'charts', 'aria-label': 'Charts' });
    charts.append(el('h3', {}, 'Worm'));
    charts.append(wormChart(innings.map((i) => ({ label: inningsLabel(i), overs: i.overs }))));
    charts.append(el('h3', {}, 'Win chance'));
    charts.append(winChanceChart(this.winChance.firstSide || innings[0]?.team || 'the first side',
                                 this.winChance.points, this.winChance.overs));
    if (innings[chosen]) {
      charts.append(el('h3', {}, 'Manhattan'));
      charts.append(manhattanChart(inningsLabel(innings[chosen]), innings[chosen].overs));
    }
    parts.push(charts);
    this.root.replaceChildren(...parts);
  }
}
