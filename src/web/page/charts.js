// The worm and the Manhattan of a match, drawn as SVG from the scorebook's over-by-over
// figures. Pure functions of the figures, so the shapes can be checked without a browser.

const kSvg = 'http://www.w3.org/2000/svg';
const kWidth = 360;
const kHeight = 200;
// Room for the axes' labels, drawn at 14 px so they stay 12 px or more on a 360 px phone.
const kPad = { left: 38, right: 8, top: 10, bottom: 32 };

// The top of a chart's scale: the smallest step of 1, 2 or 5 times a power of ten that gives
// at most five grid lines and reaches `value`. Returns [top, step].
export function niceScale(value) {
  const target = Math.max(1, value);
  for (let power = 1; ; power *= 10) {
    for (const unit of [1, 2, 5]) {
      const step = unit * power;
      const top = Math.ceil(target / step) * step;
      if (top / step <= 5) return [top, step];
    }
  }
}

// The worm of one innings: its score after each over, starting from 0 before the first ball.
export function wormPoints(overs) {
  const points = [[0, 0]];
  let total = 0;
  for (const over of overs) {
    total += over.runs;
    points.push([over.over + over.balls / 6, total]);
  }
  return points;
}

function svg(tag, attrs = {}, text = null) {
  const el = document.createElementNS(kSvg, tag);
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, v);
  if (text !== null) el.textContent = text;
  return el;
}

function frame(title, description) {
  const root = svg('svg', { viewBox: `0 0 ${kWidth} ${kHeight}`, role: 'img', class: 'chart' });
  root.append(svg('title', {}, title), svg('desc', {}, description));
  return root;
}

// Grid lines and labels of both axes; returns the functions that place a point.
function axes(root, maxX, maxY, xTitle) {
  const [topY, stepY] = niceScale(maxY);
  const [topX, stepX] = niceScale(maxX);
  const w = kWidth - kPad.left - kPad.right;
  const h = kHeight - kPad.top - kPad.bottom;
  const x = (v) => kPad.left + (v / topX) * w;
  const y = (v) => kPad.top + h - (v / topY) * h;
  for (let v = 0; v <= topY; v += stepY) {
    root.append(svg('line', { x1: kPad.left, x2: kWidth - kPad.right, y1: y(v), y2: y(v), class: 'grid' }));
    root.append(svg('text', { x: kPad.left - 4, y: y(v) + 5, class: 'tick', 'text-anchor': 'end' }, String(v)));
  }
  for (let v = 0; v <= topX; v += stepX) {
    root.append(svg('text', { x: x(v), y: kHeight - 16, class: 'tick', 'text-anchor': 'middle' }, String(v)));
  }
  root.append(svg('text', { x: kWidth / 2, y: kHeight - 1, class: 'axis', 'text-anchor': 'middle' }, xTitle));
  return { x, y, topX, w };
}

// The worm: the score by over, one line per innings. `innings` holds
// {label, overs: [{over, runs, wickets, balls}]} in the order they were played.
export function wormChart(innings) {
  const lines = innings.map((i) => ({ label: i.label, points: wormPoints(i.overs) }));
  const maxX = Math.max(1, ...lines.flatMap((l) => l.points.map((p) => p[0])));
  const maxY = Math.max(1, ...lines.flatMap((l) => l.points.map((p) => p[1])));
  const description = lines.map((l) => `${l.label}: ${l.points.at(-1)[1]} runs`).join('; ');
  const root = frame('Worm: the score over by over', description);
  const { x, y } = axes(root, maxX, maxY, 'Overs');
  lines.forEach((line, i) => {
    const d = line.points.map((p) => `${x(p[0]).toFixed(1)},${y(p[1]).toFixed(1)}`).join(' ');
    root.append(svg('polyline', { points: d, class: `worm series-${i}` }));
    root.append(svg('text', { x: kPad.left + 6, y: kPad.top + 14 + 17 * i, class: `legend series-${i}` }, line.label));
  });
  return root;
}

// The Manhattan: runs in each over of one innings as bars, a dot above each over with a
// wicket in it (one per wicket).
export function manhattanChart(label, overs) {
  const maxY = Math.max(1, ...overs.map((o) => o.runs));
  const wickets = overs.reduce((sum, o) => sum + o.wickets, 0);
  const root = frame(`Manhattan: runs per over, ${label}`,
                     `${overs.length} overs, ${wickets} wickets; most in an over: ${maxY}`);
  const { x, y } = axes(root, Math.max(1, overs.length), maxY + 2, 'Overs');
  const barWidth = Math.max(1, x(1) - x(0) - 1);
  for (const over of overs) {
    const left = x(over.over) + 0.5;
    root.append(svg('rect', { x: left, y: y(over.runs), width: barWidth,
                              height: Math.max(0, y(0) - y(over.runs)), class: 'bar' }));
    for (let k = 0; k < over.wickets; ++k) {
      root.append(svg('circle', { cx: left + barWidth / 2, cy: y(over.runs) - 4 - 7 * k,
                                  r: Math.min(3, barWidth / 2 + 0.5), class: 'wicket' }));
    }
  }
  return root;
}

// Shares from 0 to 1 as a line on a chart from 0 to 100 %, the i-th at x(first + i); a null
// share (still to come) breaks the line.
function chanceLines(root, points, x, y, first, className) {
  let run = [];
  const lines = [];
  points.forEach((share, i) => {
    if (share === null || share === undefined) {
      if (run.length > 0) lines.push(run);
      run = [];
    } else {
      run.push(`${x(first + i).toFixed(1)},${y(share * 100).toFixed(1)}`);
    }
  });
  if (run.length > 0) lines.push(run);
  for (const line of lines) {
    // A lone point shows as a dot.
    if (line.length === 1) line.push(line[0]);
    root.append(svg('polyline', { points: line.join(' '), class: className }));
  }
}

function latestOf(points) {
  const known = points.filter((p) => p !== null && p !== undefined);
  return known.length > 0 ? `latest ${Math.round(known.at(-1) * 100)}%` : 'still being worked out';
}

// The first side's win chance after each over of the match, both innings (all four in a Test),
// as a line from 0 to 100 %; `points` holds a share from 0 to 1 for each over, or null for one
// whose forecast is still to come, which breaks the line. `overs` is the length of the axis.
export function winChanceChart(firstSide, points, overs) {
  const root = frame(`Win chance of ${firstSide} after each over`,
                     `${points.length} overs of the match; ${latestOf(points)}`);
  const { x, y } = axes(root, Math.max(1, overs, points.length), 100, 'Overs of the match');
  root.append(svg('text', { x: kPad.left + 6, y: kPad.top + 14, class: 'legend series-0' }, firstSide));
  chanceLines(root, points, x, y, 1, 'worm series-0 chance');
  return root;
}

// The season's story: every side's place in the table after each round of the league, one line
// a side, the player's drawn over the rest and named; places run down from the first at the
// top. `sides` holds {team, yours, positions} (the hub's story), `rounds` the league's length.
export function storyChart(sides, rounds) {
  const places = Math.max(2, ...sides.flatMap((side) => side.positions));
  const yours = sides.find((side) => side.yours);
  const played = sides[0]?.positions.length ?? 0;
  const where = sides.map((side) => `${side.team} ${side.positions.at(-1) ?? '–'}`);
  const root = frame('Table position after each round',
                     `${played} of ${rounds} rounds played; places now: ${where.join(', ')}`);
  const [topX, stepX] = niceScale(Math.max(1, rounds));
  const w = kWidth - kPad.left - kPad.right;
  const h = kHeight - kPad.top - kPad.bottom;
  const x = (v) => kPad.left + (v / topX) * w;
  const y = (p) => kPad.top + ((p - 1) / (places - 1)) * h;
  for (let p = 1; p <= places; ++p) {
    root.append(svg('line', { x1: kPad.left, x2: kWidth - kPad.right, y1: y(p), y2: y(p), class: 'grid' }));
    root.append(svg('text', { x: kPad.left - 4, y: y(p) + 5, class: 'tick', 'text-anchor': 'end' }, String(p)));
  }
  for (let v = 0; v <= topX; v += stepX) {
    root.append(svg('text', { x: x(v), y: kHeight - 16, class: 'tick', 'text-anchor': 'middle' }, String(v)));
  }
  root.append(svg('text', { x: kWidth / 2, y: kHeight - 1, class: 'axis', 'text-anchor': 'middle' }, 'Rounds'));
  for (const side of [...sides.filter((s) => !s.yours), ...(yours ? [yours] : [])]) {
    const points = side.positions.map((p, i) => `${x(i + 1).toFixed(1)},${y(p).toFixed(1)}`);
    if (points.length === 0) continue;
    // A lone round shows as a dot.
    if (points.length === 1) points.push(points[0]);
    root.append(svg('polyline', { points: points.join(' '), class: side.yours ? 'story yours' : 'story' }));
  }
  if (yours) {
    root.append(svg('text', { x: kWidth - kPad.right - 4, y: kPad.top + 14, class: 'legend yours',
                              'text-anchor': 'end' }, yours.team));
  }
  return root;
}

// The player's title chance before the season and after each of his matches, from 0 to 100 %;
// `chances` holds {match, stage, title} (the hub's story), title null while it is worked out.
export function titleChanceChart(team, chances) {
  const points = chances.map((c) => c.title);
  const root = frame(`Title chance of ${team} after each of its matches`,
                     `${Math.max(0, chances.length - 1)} matches played; ${latestOf(points)}`);
  const { x, y } = axes(root, Math.max(1, chances.length - 1), 100, 'Matches played');
  root.append(svg('text', { x: kPad.left + 6, y: kPad.top + 14, class: 'legend yours' }, team));
  chanceLines(root, points, x, y, 0, 'worm chance yours');
  return root;
}
