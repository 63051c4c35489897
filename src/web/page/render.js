import { drawDice, kDiceLabel } from './dice.js';

// Draws the game's view (the shown widgets of the scene in their layout groups) as HTML.
// Every widget becomes one element carrying data-widget = its id, its text content the
// widget's text; groups become the element their layout word calls for. A new view with the
// same widgets only patches texts, options and colours, so focus and an open list survive.

// The element each layout word is drawn as, with the role it plays for assistive technology.
const kGroups = {
  title: { tag: 'header' },
  menu: { tag: 'nav', label: 'Choices' },
  selection: { tag: 'div' },
  header: { tag: 'header' },
  timeline: { tag: 'ol', label: 'Last 12 balls, newest first' },
  situation: { tag: 'div' },
  // The cards name their table roles outright: a narrow column lays a card's rows out as
  // grids, which would otherwise take their table roles away.
  battingCard: { tag: 'table', role: 'table', caption: 'Batting', columns: ['On strike', 'Batter', 'R (B)'] },
  bowlingCard: { tag: 'table', role: 'table', caption: 'Bowling', columns: ['This over', 'Bowler', 'W/R (Ov)'] },
  // A batter's name and how he is out share a cell, one line each, as a phone's scorecard
  // shows them: the card keeps its width on a narrow screen.
  batterRow: { tag: 'tr', role: 'row', cells: ['.background', ['.name', '.out'], '.figures'] },
  bowlerRow: { tag: 'tr', role: 'row', cells: ['.background', '.name', '.figures'] },
  result: { tag: 'section', label: 'Result' },
  buttons: { tag: 'div', role: 'group', label: 'Actions' },
  footer: { tag: 'footer' },
  banner: { tag: 'aside', label: 'Advertisement' },
  overlay: { tag: 'div', role: 'dialog', label: 'Advertisement', modal: true },
};

const kBowlerTag = 'CurrentBowler';
// The label that gives the community's address, drawn with the address as a link.
const kCommunityLabel = 'community.link';
// A web address in a text: "discord.gg/dicecricket", "https://example.org/x".
const kAddress = /(?:https?:\/\/)?(?:[a-z0-9-]+\.)+[a-z]{2,}(?:\/[^\s]*)?/i;

// The first web address in `text`: where it starts, as written, and where it leads (over https
// when it names no scheme); null when there is none.
export function addressIn(text) {
  const found = kAddress.exec(text);
  if (found === null) return null;
  const address = found[0];
  return { index: found.index, address, href: /^https?:\/\//i.test(address) ? address : `https://${address}` };
}

// Writes `text` into `el` with its web address as a link; a text without one as it is.
function drawLinked(el, text) {
  const found = addressIn(text);
  if (found === null) {
    el.textContent = text;
    return;
  }
  const link = element('a', { href: found.href, class: 'address', rel: 'noopener' }, found.address);
  el.replaceChildren(text.slice(0, found.index), link, text.slice(found.index + found.address.length));
}

// The structure of a view: which widgets and groups are shown, in which order. Tags (who
// bats, who bowls) change ball by ball and are patched, not rebuilt.
function shapeOf(view) {
  const parts = [view.scene];
  const walk = (node) => {
    parts.push(`${node.id}:${node.kind ?? node.layout ?? ''}`);
    if (node.children) {
      parts.push('(');
      node.children.forEach(walk);
      parts.push(')');
    }
  };
  (view.groups ?? []).forEach(walk);
  return parts.join(' ');
}

function cssColor([r, g, b, a]) {
  const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgb(${c(r)} ${c(g)} ${c(b)} / ${Math.min(1, Math.max(0, a))})`;
}

// Where a batter stands, read off his card colour: the game colours the striker, the
// non-striker and the rest differently.
export function cardState([r, g, b, a]) {
  if (a < 0.5) return 'none';
  if (r > 0.8 && g > 0.8 && b < 0.5) return 'striker';
  if (r > 0.9 && g > 0.9 && b > 0.9) return 'crease';
  return 'away';
}

// A card row takes its card's colour, and says where the batter stands for the marks.
function paintRow(row, color = [0, 0, 0, 0]) {
  row.style.setProperty('--card', cssColor(color));
  row.dataset.state = cardState(color);
  markText(row);
}

// A card row carries its card's tag; the bowler of the current over is marked.
function tagRow(row, tag = '') {
  if (row.dataset.tag === tag) return;
  row.dataset.tag = tag;
  row.classList.toggle('current', tag === kBowlerTag);
  markText(row);
}

// What the mark column says to a screen reader: who is on strike, who has the ball.
function markText(row) {
  const text = row.dataset.state === 'striker' ? 'on strike' : row.classList.contains('current') ? 'bowling' : '';
  const mark = row.querySelector('.mark-text');
  if (mark && mark.textContent !== text) mark.textContent = text;
}

function element(tag, attrs = {}, text = null) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (v !== undefined && v !== null) el.setAttribute(k, v);
  }
  if (text !== null) el.textContent = text;
  return el;
}

export class SceneRenderer {
  // `root` receives the scene; `actions` has press(id), select(id, index) and follow(url, text)
  // for a link in a label's text.
  constructor(root, actions) {
    this.root = root;
    this.shape = null;
    this.widgets = new Map();
    this.groups = new Map();
    root.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-widget]');
      if (button && root.contains(button)) actions.press(button.dataset.widget);
      const link = event.target.closest('[data-widget] a[href]');
      if (link && root.contains(link)) {
        event.preventDefault();
        actions.follow(link.href, link.textContent);
      }
    });
    root.addEventListener('change', (event) => {
      const select = event.target.closest('select[data-widget]');
      if (select) actions.select(select.dataset.widget, select.selectedIndex);
    });
  }

  // Draws the view; returns whether the scene's structure changed (a new scene, a widget
  // shown or hidden).
  draw(view) {
    const shape = shapeOf(view);
    if (shape === this.shape) {
      this.patch(view.groups);
      return false;
    }
    const focused = document.activeElement?.closest?.('[data-widget]')?.dataset.widget;
    const hadFocus = this.root.contains(document.activeElement);
    this.shape = shape;
    this.widgets.clear();
    this.groups.clear();
    const fragment = document.createDocumentFragment();
    for (const node of view.groups ?? []) fragment.append(this.build(node, null));
    this.root.replaceChildren(fragment);
    this.root.dataset.scene = view.scene;
    // A full-screen ad covers the scene: nothing under it can be reached until it closes.
    const overlay = this.root.querySelector(':scope > [role=dialog]');
    for (const child of this.root.children) child.inert = overlay !== null && child !== overlay;
    const again = focused && this.widgets.get(focused);
    const dialogButton = this.root.querySelector('[role=dialog] button');
    if (dialogButton) {
      dialogButton.focus();
    } else if (again) {
      again.focus();
    } else if (hadFocus) {
      this.root.querySelector('button, select')?.focus();
    }
    return true;
  }

  // The element of a shown widget, or nothing.
  widget(id) {
    return this.widgets.get(id) ?? null;
  }

  build(node, parentGroup) {
    if (node.children) return this.buildGroup(node);
    return this.buildWidget(node, parentGroup);
  }

  buildGroup(node) {
    const kind = kGroups[node.layout] ?? { tag: 'div' };
    const el = element(kind.tag, {
      class: `g-${node.layout || 'plain'}`,
      'data-group': node.id,
      role: kind.role,
      'aria-label': kind.label,
      'aria-modal': kind.modal ? 'true' : undefined,
    });
    this.groups.set(node.id, el);
    if (kind.tag === 'table') {
      el.append(element('caption', {}, kind.caption));
      const head = element('tr', { role: 'row' });
      // The first column is the card's colour and mark: named for screen readers only.
      kind.columns.forEach((title, i) => {
        const th = element('th', { scope: 'col', role: 'columnheader', class: i === 0 ? 'mark' : undefined },
                           i === 0 ? null : title);
        if (i === 0) th.append(element('span', { class: 'visually-hidden' }, title));
        head.append(th);
      });
      el.append(element('thead', { role: 'rowgroup' }, null), element('tbody', { role: 'rowgroup' }));
      el.tHead.append(head);
      for (const child of node.children) el.tBodies[0].append(this.build(child, node));
      return el;
    }
    if (kind.cells) {
      // One cell per column, in the card's column order, empty where the widget is hidden; a
      // cell of several widgets has a line for each, kept while its widget is hidden.
      const cells = kind.cells.map((column) => {
        const suffixes = [column].flat();
        const td = element('td', { role: 'cell', class: suffixes[0].slice(1) });
        const slots = suffixes.length === 1 ? [{ suffix: suffixes[0], at: td }]
            : suffixes.map((suffix) => ({ suffix, at: td.appendChild(element('span', { class: `line ${suffix.slice(1)}` })) }));
        return { td, slots };
      });
      for (const child of node.children) {
        const slot = cells.flatMap((c) => c.slots).find((s) => child.id.endsWith(s.suffix));
        const content = this.build(child, node);
        if (slot) {
          slot.at.append(content);
        } else {
          cells.push({ td: element('td', { role: 'cell' }), slots: [] });
          cells.at(-1).td.append(content);
        }
      }
      cells[0].td.append(element('span', { class: 'visually-hidden mark-text' }));
      cells.forEach((c) => el.append(c.td));
      const image = node.children.find((child) => child.kind === 'image');
      if (image) paintRow(el, image.color);
      tagRow(el, node.tag);
      return el;
    }
    node.children.forEach((child, i) => el.append(this.build(child, node, i)));
    return el;
  }

  buildWidget(node, parentGroup) {
    const layout = parentGroup?.layout;
    let el;
    switch (node.kind) {
      case 'button':
        el = element('button', { type: 'button', 'data-key': node.key || undefined,
                                 'aria-keyshortcuts': node.key || undefined });
        break;
      case 'dropdown':
        el = element('select', { id: `w-${node.id}` });
        break;
      case 'image':
        el = element('span', { class: 'swatch', 'aria-hidden': 'true' });
        break;
      default:
        el = this.labelElement(node, parentGroup);
    }
    el.dataset.widget = node.id;
    if (layout === 'timeline') el.classList.add('chip');
    if (el.tagName === 'LABEL') el.setAttribute('for', `w-${node.id.slice(0, -'.caption'.length)}`);
    this.widgets.set(node.id, el);
    this.update(el, node);
    return el;
  }

  labelElement(node, parentGroup) {
    const layout = parentGroup?.layout;
    if (layout === 'timeline') return element('li');
    if (node.id.endsWith('.caption')) return element('label');
    const first = parentGroup?.children?.[0] === node;
    if ((layout === 'title' && first) || node.id === 'teams') return element('h1');
    if (layout === 'batterRow' || layout === 'bowlerRow') return element('span');
    return element('p');
  }

  patch(groups) {
    const walk = (node) => {
      if (node.children) {
        const group = this.groups.get(node.id);
        if (group?.tagName === 'TR') tagRow(group, node.tag);
        node.children.forEach(walk);
        return;
      }
      const el = this.widgets.get(node.id);
      if (el) this.update(el, node);
    };
    groups.forEach(walk);
  }

  update(el, node) {
    switch (node.kind) {
      case 'button':
        if (el.textContent !== node.caption) el.textContent = node.caption ?? '';
        break;
      case 'dropdown': {
        const options = node.options ?? [];
        const same = el.options.length === options.length &&
                     options.every((text, i) => el.options[i].text === text);
        if (!same) el.replaceChildren(...options.map((text, i) => element('option', { value: i }, text)));
        if (el.selectedIndex !== node.selected) el.selectedIndex = node.selected;
        break;
      }
      case 'image': {
        const color = node.color ?? [0, 0, 0, 0];
        el.style.setProperty('--card', cssColor(color));
        const row = el.closest('tr');
        if (row) paintRow(row, color);
        break;
      }
      default: {
        const text = node.text ?? '';
        if (el.textContent === text) break;
        if (node.id === kDiceLabel) {
          drawDice(el, text);
          break;
        }
        if (node.id === kCommunityLabel) {
          drawLinked(el, text);
          break;
        }
        el.textContent = text;
        if (el.classList.contains('chip')) el.dataset.ball = text;
      }
    }
  }
}
