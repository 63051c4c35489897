// The dice of the last ball, drawn as die faces from the game's `dice` label ("Dice: 2 6",
// the values in the order they were drawn). The label's text stays in the page for screen
// readers and for the checks against the native game; the faces are only drawn.

export const kDiceLabel = 'dice';

// Where the pips of each face sit on a 3x3 grid, as [column, row] from 0 to 2.
const kPips = {
  1: [[1, 1]],
  2: [[0, 0], [2, 2]],
  3: [[0, 0], [1, 1], [2, 2]],
  4: [[0, 0], [2, 0], [0, 2], [2, 2]],
  5: [[0, 0], [2, 0], [1, 1], [0, 2], [2, 2]],
  6: [[0, 0], [2, 0], [0, 1], [2, 1], [0, 2], [2, 2]],
};

// The values a dice label's text names, in order; none for any other text.
export function diceValues(text) {
  const match = /^Dice:((?: \d{1,3})+)$/.exec(text ?? '');
  return match ? match[1].trim().split(' ').map(Number) : [];
}

// The dice label of a view when it is shown (a hidden widget is not in the view), or null.
export function diceLabel(view) {
  const find = (nodes) => {
    for (const node of nodes ?? []) {
      if (node.id === kDiceLabel && node.kind === 'label') return node;
      const inside = find(node.children);
      if (inside) return inside;
    }
    return null;
  };
  return find(view?.groups);
}

// The faces to draw for a label's text: each value with its pips; a value no die face has is
// drawn as its number.
export function diceFaces(text) {
  return diceValues(text).map((value) => ({ value, pips: kPips[value] ?? null }));
}

// Draws the faces of `text` into `el`, keeping the text itself for screen readers.
export function drawDice(el, text) {
  const doc = el.ownerDocument;
  const said = doc.createElement('span');
  said.className = 'visually-hidden';
  said.textContent = text;
  const faces = diceFaces(text).map(({ value, pips }) => {
    const face = doc.createElement('span');
    face.className = 'die';
    face.dataset.value = String(value);
    face.setAttribute('aria-hidden', 'true');
    for (const [column, row] of pips ?? []) {
      const pip = doc.createElement('i');
      pip.style.gridArea = `${row + 1} / ${column + 1}`;
      face.append(pip);
    }
    if (!pips) face.classList.add('numeral');
    return face;
  });
  el.replaceChildren(said, ...faces);
}
