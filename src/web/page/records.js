// The player's record book on the page: kept in localStorage under a key of its own as the
// game writes it, and drawn from the game's own description of it (src/season/RecordsView.h):
// the seasons, newest first with their final tables, and each competition's titles, the
// player's sides against every opponent and the all-time lists with their rules and a link
// that plays the record's match again. A book that cannot be read is set aside, never deleted,
// and said in one line; a new one is begun.
import { setAside } from './damaged.js';

export const kRecordsKey = 'dicecricket.records';
export const kDamagedRecordsKey = 'dicecricket.records.damaged';

export class RecordBook {
  // `records` is the game module's record book; `notify(line)` says what the player must know.
  constructor(storage, records, notify) {
    this.storage = storage;
    this.records = records;
    this.notify = notify;
    this.warned = false;
  }

  read() {
    try {
      return this.storage.getItem(kRecordsKey) ?? '';
    } catch {
      return '';
    }
  }

  // A book that did not read is kept aside and said; the next is begun afresh.
  setAside(text, why) {
    try {
      this.storage.removeItem(kRecordsKey);
    } catch {
      // Nothing else to do: the book will be begun again.
    }
    setAside(this.storage, kDamagedRecordsKey, text);
    // The game's own line, from a capital: "The record book cannot be read: it is not JSON".
    const said = why ? why[0].toUpperCase() + why.slice(1) : 'The record book cannot be read';
    this.notify(`${said}; it is kept aside, and a new book is begun.`);
  }

  // The finished season on enters the book (`onlyIfNew`: not when the book lists it already).
  enterFinished(onlyIfNew) {
    let text = this.read();
    if (this.records.enter(text, onlyIfNew) !== 0) {
      this.setAside(text, this.records.error());
      text = '';
      if (this.records.enter(text, onlyIfNew) !== 0) return;
    }
    const entered = this.records.text();
    if (!entered) return;
    try {
      this.storage.setItem(kRecordsKey, entered);
    } catch {
      if (!this.warned) {
        this.warned = true;
        this.notify('This browser is not keeping the record book: the season is not in it.');
      }
    }
  }

  // What the Records screen shows.
  view() {
    const text = this.read();
    const view = this.records.view(text);
    if (view !== null) return view;
    this.setAside(text, this.records.error());
    return this.records.view('');
  }
}

function el(tag, attrs = {}, text = null) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) if (v !== undefined && v !== null && v !== false) e.setAttribute(k, v);
  if (text !== null) e.textContent = String(text);
  return e;
}

function button(action, caption, on, { key, pressed, arg } = {}) {
  const b = el('button', { type: 'button', 'data-season': action, 'data-key': key, 'aria-keyshortcuts': key,
                           'aria-pressed': pressed === undefined ? undefined : String(pressed) }, caption);
  b.addEventListener('click', () => on[action]?.(arg));
  return b;
}

function section(title, ...parts) {
  const s = el('section', { class: 'season-part', 'aria-label': title });
  s.append(el('h2', {}, title), ...parts);
  return s;
}

// A final table as the hub shows one, the player's side marked.
function finalTable(season) {
  const table = el('table', { class: 'figures season-table' });
  table.append(el('caption', { class: 'visually-hidden' }, `Final table of season ${season.number}`));
  const head = el('tr');
  ['', 'Team', 'P', 'W', 'L', 'T', 'Pts', season.rateTitle]
      .forEach((c, i) => head.append(el('th', { scope: 'col', class: i >= 2 ? 'num' : undefined }, c)));
  const thead = el('thead');
  thead.append(head);
  const body = el('tbody');
  const groups = new Set(season.table.map((row) => row.group).filter(Boolean));
  for (const row of season.table) {
    const tr = el('tr', { class: row.yours ? 'yours' : undefined });
    const name = el('th', { scope: 'row' }, row.team + (groups.size > 1 && row.group ? ` (${row.group})` : ''));
    if (row.yours) name.append(el('span', { class: 'visually-hidden' }, ', your team'));
    tr.append(el('td', { class: 'num' }, row.position), name);
    for (const value of [row.played, row.won, row.lost, row.tied, row.points, row.rate]) {
      tr.append(el('td', { class: 'num' }, value));
    }
    body.append(tr);
  }
  table.append(thead, body);
  return table;
}

function seasonsPage(view) {
  if (view.seasons.length === 0) {
    return [section('Your seasons', el('p', {}, 'None finished yet: a season you play to its end enters the book.'))];
  }
  return view.seasons.map((season) => section(
      `Season ${season.number}: ${season.name}, seed ${season.seed}`,
      el('p', { 'data-records': 'champion' },
         `${season.champions.length > 1 ? 'Joint champions' : 'Champion'}: ${season.champions.join(' and ')}`),
      el('p', { 'data-records': 'finish' }, season.finish),
      finalTable(season)));
}

// The link that plays a record's match again: its seed, with its sides in batting order.
function replayLink(row) {
  const link = el('a', { href: `./?seed=${row.seed}`, class: 'records-replay',
                         title: row.replay }, `${row.sides[0]} v ${row.sides[1]}, seed ${row.seed}`);
  return link;
}

// A list of records as a table: rank, who, the figures, and where it was made.
function recordList(list) {
  const title = list.rule ? `${list.title} (${list.rule})` : list.title;
  const table = el('table', { class: 'figures records-list', 'data-records': list.key });
  table.append(el('caption', {}, title));
  const head = el('tr');
  head.append(el('th', { scope: 'col' }, '#'), el('th', { scope: 'col' }, list.key.endsWith('Total') ? 'Side' : 'Player'));
  for (const column of list.columns) head.append(el('th', { scope: 'col', class: 'num' }, column.title));
  const thead = el('thead');
  thead.append(head);
  const body = el('tbody');
  // Each record on a row of its figures, and under it where it was made and its match's link.
  for (const row of list.rows) {
    const tr = el('tr', { class: 'records-figures' });
    const who = el('th', { scope: 'row' }, row.name);
    who.append(el('span', { class: 'records-detail' }, row.against ? `v ${row.against}` : row.team));
    tr.append(el('td', { class: 'num' }, row.rank), who);
    for (const cell of row.cells) tr.append(el('td', { class: 'num' }, cell));
    const where = el('tr', { class: 'records-where' });
    const cell = el('td', { colspan: String(2 + list.columns.length) }, `Season ${row.season}, match ${row.match}: `);
    cell.append(replayLink(row));
    where.append(cell);
    body.append(tr, where);
  }
  if (list.rows.length === 0) {
    const tr = el('tr');
    tr.append(el('td', { colspan: String(2 + list.columns.length) }, 'None yet.'));
    body.append(tr);
  }
  table.append(thead, body);
  return table;
}

function competitionPage(records) {
  const titles = records.titles.map((t) => `${t.team} ${t.titles}`).join(', ');
  const opponents = el('table', { class: 'figures records-opponents' });
  opponents.append(el('caption', { class: 'visually-hidden' }, 'Your sides against each opponent'));
  const head = el('tr');
  ['Match-up', 'P', 'W', 'L', 'T'].forEach((c, i) => head.append(el('th', { scope: 'col', class: i > 0 ? 'num' : undefined }, c)));
  const thead = el('thead');
  thead.append(head);
  const body = el('tbody');
  for (const o of records.opponents) {
    const tr = el('tr');
    tr.append(el('th', { scope: 'row' }, `${o.side} v ${o.opponent}`));
    for (const value of [o.played, o.won, o.lost, o.tied]) tr.append(el('td', { class: 'num' }, value));
    body.append(tr);
  }
  opponents.append(thead, body);
  return [
    section(`${records.name}: ${records.seasons} ${records.seasons === 1 ? 'season' : 'seasons'}`,
            el('p', { 'data-records': 'titles' }, `Titles: ${titles}`)),
    section('Your sides against each opponent', opponents),
    section('All-time records', ...records.lists.map(recordList)),
  ];
}

// The Records screen: Back and the pages in rows of their own at the top, whatever page shows,
// so that no button moves under the thumb; `page` 0 is the seasons, then each competition.
export function drawRecords(root, view, page, on) {
  const header = el('header', { class: 'g-title season-title' });
  header.append(el('h1', {}, 'Records'),
                el('p', {}, `${view.played} ${view.played === 1 ? 'season' : 'seasons'} played`));
  const back = el('div', { class: 'season-actions', role: 'group', 'aria-label': 'Records actions' });
  back.append(button('recordsBack', 'Back', on, { key: 'h' }));
  const pages = el('div', { class: 'season-actions records-pages', role: 'group', 'aria-label': 'Record pages' });
  const names = ['Seasons', ...view.competitions.map((c) => c.name)];
  names.forEach((name, i) => pages.append(button('recordsPage', name, on, { arg: i, pressed: i === page })));
  const content = page === 0 ? seasonsPage(view) : competitionPage(view.competitions[page - 1]);
  root.replaceChildren(header, back, pages, ...content);
}
