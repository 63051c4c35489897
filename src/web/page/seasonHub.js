// The season's screens, drawn from the game's own description of the hub (src/season/Hub.h)
// and of the super over: the pick of a competition and a side, the hub, the toss, the super
// over, all fixtures, the leaders and a played match. Every name, figure and result line is the
// game's; the page only lays them out. Each button carries data-season = its action, and the
// actions sit in one row at the top of the screen whatever it shows, so none moves under the
// thumb from one screen to the next.
import { storyChart, titleChanceChart } from './charts.js';

export function el(tag, attrs = {}, text = null) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) if (v !== undefined && v !== null && v !== false) e.setAttribute(k, v);
  if (text !== null) e.textContent = String(text);
  return e;
}

// A button for `action` (its data-season, or data-`mode` for another mode's screens);
// `on[action]` runs when it is tapped. A vacant one keeps its place.
export function button(action, caption, on, { key, vacant = false, arg, mode = 'season' } = {}) {
  const b = el('button', { type: 'button', [`data-${mode}`]: action, 'data-key': key,
                           'aria-keyshortcuts': key, disabled: vacant ? '' : undefined }, caption);
  if (vacant) b.classList.add('vacant');
  b.addEventListener('click', () => on[action]?.(arg));
  return b;
}

export function actionRow(label, buttons) {
  const row = el('div', { class: 'season-actions', role: 'group', 'aria-label': label });
  row.append(...buttons);
  return row;
}

export function heading(title, subtitle) {
  const header = el('header', { class: 'g-title season-title' });
  header.append(el('h1', {}, title));
  if (subtitle) header.append(el('p', {}, subtitle));
  return header;
}

export function section(title, ...parts) {
  const s = el('section', { class: 'season-part', 'aria-label': title });
  s.append(el('h2', {}, title), ...parts);
  return s;
}

// "Match 12 · Qualifier 1 · Group A"
export function matchLabel(match) {
  return [`Match ${match.number}`, match.stage, match.group ? `Group ${match.group}` : null]
      .filter(Boolean).join(' · ');
}

function fixtureLine(match) {
  return match.played ? match.line : `${match.home} v ${match.away}: to play`;
}

// A list of matches; each played one offers its scorecard and charts.
function matchList(matches, on, label) {
  const list = el('ol', { class: 'season-matches', 'aria-label': label });
  for (const match of matches) {
    const item = el('li', { class: match.yours ? 'yours' : undefined });
    item.append(el('p', { class: 'season-stage' }, matchLabel(match)), el('p', {}, fixtureLine(match)));
    if (match.played) {
      item.append(button('match', 'Scorecard', on, { arg: match.number }));
      item.lastChild.setAttribute('aria-label', `Scorecard of match ${match.number}`);
    }
    list.append(item);
  }
  return list;
}

function tableOf(hub) {
  const table = el('table', { class: 'figures season-table' });
  table.append(el('caption', { class: 'visually-hidden' }, 'Table'));
  const columns = ['Position', 'Team', 'P', 'W', 'L', 'T', 'Pts', hub.rateTitle];
  const head = el('tr');
  columns.forEach((c, i) => {
    // The positions' column is named for screen readers only: its figures speak for themselves.
    const th = el('th', { scope: 'col', class: i >= 2 ? 'num' : undefined }, i === 0 ? null : c);
    if (i === 0) th.append(el('span', { class: 'visually-hidden' }, c));
    head.append(th);
  });
  const thead = el('thead');
  thead.append(head);
  const body = el('tbody');
  const groups = new Set(hub.table.map((row) => row.group).filter(Boolean));
  for (const row of hub.table) {
    const tr = el('tr', { class: row.yours ? 'yours' : undefined, 'aria-current': row.yours ? 'true' : undefined });
    const team = row.team + (groups.size > 1 && row.group ? ` (${row.group})` : '');
    const name = el('th', { scope: 'row' }, team);
    if (row.yours) name.append(el('span', { class: 'visually-hidden' }, ', your team'));
    tr.append(el('td', { class: 'num' }, row.position), name);
    for (const value of [row.played, row.won, row.lost, row.tied, row.points, row.rate]) {
      tr.append(el('td', { class: 'num' }, value));
    }
    body.append(tr);
  }
  table.append(thead, body);
  const parts = [table];
  if (hub.tieBreaks) parts.push(el('p', { class: 'season-note' }, hub.tieBreaks));
  return parts;
}

export const kRacePending = 'Title race: working it out…';

// Each side's chance of the title and of the play-offs from here, in the table's order: a row
// for every side from the start, "…" until the race is worked out, so nothing under it moves
// when it comes.
function oddsTable(hub) {
  const table = el('table', { class: 'figures season-odds', 'data-season': 'odds' });
  table.append(el('caption', { class: 'visually-hidden' }, 'Title race'));
  const head = el('tr');
  for (const [title, num] of [['Team'], ['Title', true], ['Play-offs', true]]) {
    head.append(el('th', { scope: 'col', class: num ? 'num' : undefined }, title));
  }
  table.createTHead().append(head);
  const body = table.createTBody();
  hub.table.forEach((row, i) => {
    const odds = hub.odds?.[i] ?? null;
    const tr = el('tr', { 'aria-current': row.yours ? 'true' : undefined });
    tr.append(el('th', { scope: 'row' }, row.team));
    for (const [chance, text] of [[odds?.title, odds?.titleText], [odds?.playoffs, odds?.playoffsText]]) {
      const cell = el('td', { class: 'num' });
      cell.append(el('span', {}, odds ? text : '…'));
      const meter = el('span', { class: 'odds-bar', 'aria-hidden': 'true' });
      meter.style.setProperty('--share', String(odds ? chance : 0));
      cell.append(meter);
      tr.append(cell);
    }
    body.append(tr);
  });
  return table;
}

// The season's story: where every side stood after each round, and the player's title chance
// before the season and after each of his matches.
function storyCharts(hub) {
  const box = el('div', { class: 'season-story', 'data-season': 'story' });
  box.append(storyChart(hub.story.sides, hub.story.rounds), titleChanceChart(hub.you, hub.story.chances));
  return box;
}

// The title race's parts of a hub drawn before its races were all back, filled in where they
// stand: the line, each side's chances and the story. Nothing else of the hub is redrawn.
export function updateRace(root, hub) {
  const line = root.querySelector('[data-season="race"]');
  if (line) {
    line.textContent = hub.race || kRacePending;
    line.dataset.state = hub.race ? 'shown' : 'pending';
  }
  root.querySelector('[data-season="odds"]')?.replaceWith(oddsTable(hub));
  root.querySelector('[data-season="story"]')?.replaceWith(storyCharts(hub));
}

// The leaders' lists, with the figure each is ranked by; `count` lines of each, under headings
// of `level`.
const kLeaderLists = [
  ['runs', 'Most runs', (l) => `${l.value}`],
  ['wickets', 'Most wickets', (l) => `${l.value}`],
  ['highestScore', 'Highest score', (l) => `${l.value}${l.notOut ? '*' : ''} (${l.balls ?? l.second})`],
  ['bestBowling', 'Best bowling', (l) => `${l.value}/${l.runs ?? l.second}`],
  ['sixes', 'Most sixes', (l) => `${l.value}`],
];

function leadersOf(leaders, count, level = 'h3') {
  const parts = [];
  for (const [key, title, figure] of kLeaderLists) {
    const list = leaders?.[key] ?? [];
    if (list.length === 0) continue;
    const ol = el('ol', { class: 'season-leaders', 'aria-label': title });
    for (const leader of list.slice(0, count)) {
      ol.append(el('li', {}, `${leader.player} (${leader.team}) ${figure(leader)}`));
    }
    parts.push(el(level, {}, title), ol);
  }
  if (parts.length === 0) parts.push(el('p', {}, 'No match played yet.'));
  return parts;
}

export function drawCompetitions(root, competitions, on) {
  const choices = competitions.map((c, i) => button('competition', c.name, on, { arg: i }));
  root.replaceChildren(heading('Season', 'Choose a competition'),
                       actionRow('Competitions', choices),
                       actionRow('Leave', [button('menu', 'Back', on)]));
}

// The pick of a side, with the season's Captain setting (`captainParts`) under it: set before
// the side is picked, and kept all season.
export function drawTeams(root, competition, on, captainParts) {
  const choices = competition.teams.map((name, i) => button('team', name, on, { arg: i }));
  const captains = el('section', { class: 'season-part season-captains', 'aria-label': 'Captain mode' });
  captains.append(...captainParts);
  root.replaceChildren(heading(`${competition.name} season`, 'Choose your team'),
                       actionRow('Teams', choices),
                       actionRow('Leave', [button('competitions', 'Back', on)]), captains);
}

// "Captain mode: you captain Stars, the computer's sides Steady": the season's setting, or
// nothing when it is off.
function captainsLine(hub, levelName) {
  if (!hub.captains) return null;
  const level = levelName(hub.captains.opponent);
  return hub.captains.captain ? `Captain mode: you captain ${hub.you}, the computer's sides ${level}`
                              : `Captain mode: every side ${level}`;
}

// The hub, and at the end of the season its last word; the step says what Play does. `title`
// names the competition; `race` whether the title race is worked out at all (a page without a
// forecast's worker leaves it out); `levelName` names a computer captain's level.
export function drawHub(root, hub, title, on, { race = true, levelName } = {}) {
  const finished = hub.step === 'finished';
  const first = finished ? button('newSeason', 'New season', on, { key: 'n' })
      : button('play', { hub: 'Play', toss: 'Toss', playing: 'Continue match', superOver: 'Continue super over' }[hub.step] ?? 'Play',
               on, { key: 'p' });
  const actions = actionRow('Season actions', [
    first,
    // Once the season is over, Simulate's place is the record book's.
    finished ? button('records', 'Records', on, { key: 'r' })
        : button('simulate', 'Simulate', on, { key: 's', vacant: !hub.canSimulate }),
    button('fixtures', 'Fixtures', on, { key: 'f' }),
    button('leaders', 'Leaders', on, { key: 'l' }),
    button('menu', 'Menu', on, { key: 'm' }),
  ]);
  const parts = [heading(`${hub.you}: ${title} season`, `Seed ${hub.seed}`), actions];
  if (hub.change) parts.push(el('p', { class: 'season-change', 'data-season': 'change' }, hub.change));
  if (race) {
    parts.push(el('p', { class: 'season-race', 'data-season': 'race', 'aria-live': 'polite',
                         'data-state': hub.race ? 'shown' : 'pending' }, hub.race || kRacePending));
  }
  const captains = captainsLine(hub, levelName);
  if (captains) parts.push(el('p', { class: 'season-note', 'data-season': 'captains' }, captains));
  if (finished) {
    const champions = hub.champions.length > 1 ? `Champions: ${hub.champions.join(', ')}` : `Champion: ${hub.champions[0] ?? ''}`;
    parts.push(section('Season over', el('p', { 'data-season': 'champion' }, champions),
                       el('p', { 'data-season': 'finish' }, hub.finish)));
  } else if (hub.next) {
    const next = [el('p', { class: 'season-stage' }, matchLabel(hub.next)),
                  el('p', { 'data-season': 'next' }, `${hub.next.home} v ${hub.next.away}`)];
    // While the match is on, who won its toss and what they chose.
    if (hub.toss) next.push(el('p', { 'data-season': 'toss' }, hub.toss));
    parts.push(section('Next match', ...next));
  }
  parts.push(section('Table', ...tableOf(hub)));
  if (race) {
    parts.push(section('Title race', oddsTable(hub)));
    parts.push(section('Season story', storyCharts(hub)));
  }
  if (hub.lastResults.length > 0) parts.push(section('Last results', matchList(hub.lastResults, on, 'Last results')));
  if (hub.bracket.length > 0) parts.push(section('Play-offs', matchList(hub.bracket, on, 'Play-offs')));
  parts.push(section('Leaders', ...leadersOf(hub.leaders, finished ? 5 : 1)));
  root.replaceChildren(...parts);
}

export function drawFixtures(root, hub, title, on) {
  root.replaceChildren(heading('Fixtures and results', `${hub.you}: ${title} season`),
                       actionRow('Season actions', [button('hub', 'Back to the hub', on, { key: 'h' })]),
                       matchList(hub.fixtures, on, 'Fixtures'));
}

export function drawLeaders(root, hub, title, on) {
  root.replaceChildren(heading('Leaders', `${hub.you}: ${title} season`),
                       actionRow('Season actions', [button('hub', 'Back to the hub', on, { key: 'h' })]),
                       ...leadersOf(hub.leaders, 5, 'h2'));
}

// A played match: its line, and its scorecard and charts in `book` (a ScorebookPanel's root).
export function drawPlayedMatch(root, match, on) {
  const card = button('card', 'Scorecard', on, { key: 'c' });
  const charts = button('charts', 'Charts', on, { key: 'g' });
  const book = el('section', { class: 'book', 'aria-label': 'Scorecard and charts', hidden: '' });
  root.replaceChildren(heading(matchLabel(match), match.line),
                       actionRow('Season actions', [button('back', 'Back', on, { key: 'h' }), card, charts]),
                       book);
  return { book, card, charts };
}

// The toss: the player's call when his side won it, else what the other side chose, with the
// way on to the match in the place of Bat.
export function drawToss(root, hub, on) {
  const next = hub.next;
  const actions = hub.step === 'toss'
      ? actionRow('Your call', [button('bat', 'Bat', on, { key: 'b' }), button('field', 'Field', on, { key: 'f' })])
      : actionRow('The toss', [button('start', 'Play the match', on, { key: 'p' }),
                               button('simulate', 'Simulate', on, { key: 's' })]);
  root.replaceChildren(heading(`${next.home} v ${next.away}`, matchLabel(next)), actions,
                       el('p', { 'data-season': 'toss' }, hub.toss));
}

// The over's cards as the match board's: each batter with how he is out and his runs (balls),
// the striker marked, and the bowler with his wickets/runs (overs).
function superOverCards(scene) {
  const cards = el('div', { class: 'season-cards', 'data-season': 'cards' });
  const batting = el('table', { class: 'figures' });
  batting.append(el('caption', {}, 'Batting'));
  const head = el('tr');
  for (const [title, num] of [['Batter'], ['How out'], ['R (B)', true]]) {
    head.append(el('th', { scope: 'col', class: num ? 'num' : undefined }, title));
  }
  batting.createTHead().append(head);
  const body = batting.createTBody();
  for (const batter of scene.batters) {
    const row = el('tr', { 'data-state': batter.striker ? 'striker' : undefined });
    const name = el('th', { scope: 'row' }, batter.striker ? `${batter.name} *` : batter.name);
    if (batter.striker) name.append(el('span', { class: 'visually-hidden' }, ', on strike'));
    row.append(name, el('td', {}, batter.howOut),
               el('td', { class: 'num' }, `${batter.runs} (${batter.balls})`));
    body.append(row);
  }
  const bowling = el('table', { class: 'figures' });
  bowling.append(el('caption', {}, 'Bowling'));
  const bowlHead = el('tr');
  bowlHead.append(el('th', { scope: 'col' }, 'Bowler'), el('th', { scope: 'col', class: 'num' }, 'W/R (Ov)'));
  bowling.createTHead().append(bowlHead);
  const bowler = el('tr');
  bowler.append(el('th', { scope: 'row' }, scene.bowler), el('td', { class: 'num' }, scene.bowlerFigures));
  bowling.createTBody().append(bowler);
  cards.append(batting, bowling);
  return cards;
}

// The super over on a board like the match's scoreboard, marked "Super over"; its result, once
// decided, comes just under the actions, in view.
export function drawSuperOver(root, scene, on) {
  const header = el('header', { class: 'g-header season-super' });
  header.append(el('p', { class: 'season-label', 'data-season': 'label' }, scene.label),
                el('h1', {}, `${scene.battingTeam} v ${scene.bowlingTeam}`),
                el('p', { 'data-season': 'scoreline' }, scene.score));
  // The target's line is kept in the first over too, empty, so the actions never move down.
  header.append(scene.target !== null ? el('p', {}, `Target ${scene.target}`)
                                      : el('p', { 'aria-hidden': 'true' }, '\u00a0'),
                // Who wins this pair of overs from here, with every ball.
                el('p', { 'data-season': 'forecast' }, scene.forecast || '\u00a0'));
  const parts = [header, actionRow('Super over actions', scene.over
      ? [button('done', 'Back to the season', on, { key: 'h' }), button('playOut', 'Simulate', on, { vacant: true })]
      : [button('bowl', 'Bowl', on, { key: 'b' }), button('playOut', 'Simulate', on, { key: 's' })])];
  if (scene.over) {
    const result = el('section', { class: 'season-result', 'aria-label': 'Result' });
    result.append(el('p', { 'data-season': 'result' }, scene.result));
    parts.push(result);
  }
  const timeline = el('ol', { class: 'g-timeline', 'aria-label': 'This over' });
  for (const ball of scene.lastBalls) timeline.append(el('li', { class: 'chip', 'data-ball': ball }, ball));
  parts.push(timeline);
  parts.push(superOverCards(scene));
  if (scene.overs.length > 0) {
    const overs = el('ul', { class: 'season-overs', 'aria-label': 'Super overs bowled' });
    for (const line of scene.overs) overs.append(el('li', {}, line));
    parts.push(overs);
  }
  root.replaceChildren(...parts);
}
