// What the browser tests share: the static server (started and stopped by process id), Debian's
// Chromium as a phone, and reading the page's widgets and journal.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
export const kSite = path.resolve(repo, process.env.DICECRICKET_SITE ?? 'build-wasm/site');
export const kNative = path.resolve(repo, process.env.DICECRICKET_BIN ?? 'build/dicecricket');
// Debian's Chromium: $CHROMIUM when set, else the first `chromium` on the PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter).filter(Boolean)) {
    const candidate = path.join(dir, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}
const kChromium = findChromium();
export const kPhone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                        deviceScaleFactor: 2 };

// Starts the page's own server for `root` on a free port of 127.0.0.1; resolves to { url, stop }.
export function startServer(root = kSite) {
  const child = spawn(process.execPath, [path.join(repo, 'src/web/server/serve.mjs'), root, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('the server did not start')), 10000);
    child.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    child.stdout.on('data', (data) => {
      out += data;
      const match = out.match(/on (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (!match) return;
      clearTimeout(timer);
      const stop = () => new Promise((done) => {
        if (child.exitCode !== null) return done();
        child.once('exit', done);
        process.kill(child.pid, 'SIGTERM');
      });
      resolve({ url: match[1], stop, pid: child.pid });
    });
  });
}

export function launch() {
  return chromium.launch({ executablePath: kChromium });
}

// Starts the server and a browser (`open`: launch or launchPersistent) before a file's tests
// and stops both after them; the returned object holds them once they are up.
export function serverAndBrowser(open = launch) {
  const env = {};
  before(async () => {
    env.server = await startServer();
    env.browser = await open();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.stop();
  });
  return env;
}

// A phone of its own (a fresh browser context) whose page keeps every error it throws in
// `page.errors`; `options` go to the context (a viewport, say).
export async function newPhonePage(browser, options = {}) {
  const context = await browser.newContext({ ...kPhone, ...options });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  return page;
}

// Checks that the page threw nothing, and closes its phone.
export async function closePhonePage(page) {
  assert.deepEqual(page.errors, [], 'errors on the page');
  await page.context().close();
}

// A persistent profile, as an installed app has (installability is not judged in incognito).
export async function launchPersistent() {
  const dir = mkdtempSync(path.join(tmpdir(), 'dicecricket-profile-'));
  const context = await chromium.launchPersistentContext(dir, { executablePath: kChromium, ...kPhone });
  return { context, close: async () => {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  } };
}

// Waits for a shown widget and taps it.
export async function tap(page, id, options = {}) {
  await page.locator(`#scene [data-widget="${id}"]`).tap(options);
}

// Waits until the board is still: no simulate run going, nothing shown changed for the last
// few game frames (a card catches up with its ball at the frame after it), and the page showing
// the game as it stands.
export async function settle(page) {
  await page.evaluate(() => (window.settledSince = null));
  await page.waitForFunction(() => {
    const p = window.dicecricket;
    const dump = p.game.dump();
    const revision = p.game.revision();
    if (window.settledSince?.revision !== revision) {
      window.settledSince = { revision, frame: dump.frame };
      return false;
    }
    const simulating = dump.objects.some((o) => Object.values(o.components ?? {}).some((c) => c.isSimulating === true));
    return !simulating && dump.frame - window.settledSince.frame >= 3 && p.shownRevision === revision;
  }, null, { polling: 50 });
}

// The texts of every shown widget, the journal and the game frame, read in one go so that no
// frame runs in between.
export function snapshot(page) {
  return page.evaluate(() => {
    const p = window.dicecricket;
    const texts = {};
    for (const el of document.querySelectorAll('#scene [data-widget]')) texts[el.dataset.widget] = el.textContent;
    return { scene: p.view.scene, frame: p.frame, seed: p.journal.seed, entries: p.journal.entries.slice(), texts };
  });
}

// Plays the journal through the native script driver and returns its dump at `frame`.
export function nativeDump(journal) {
  return JSON.parse(nativeScript(journal, ['dump']).at(-1));
}

// Plays the journal through the native script driver, then the driver's `commands` at
// `frame`; returns the lines it printed.
export function nativeScript({ seed, entries, frame }, commands) {
  const lines = [];
  let at = 0;
  for (const [f, kind, id, index] of entries) {
    if (f > at) lines.push(`frame ${f - at}`);
    at = f;
    if (kind === 'p') lines.push(`press ${id}`);
    else if (kind === 's') lines.push(`select ${id} ${index}`);
    // Captain mode: its setting, the player's intent and plan, his bowler at the change and the
    // one he holds for the next over.
    else if (kind === 'c') lines.push(`captain ${id}`, `opponent ${index}`);
    else if (kind === 'i') lines.push(`intent ${id}`);
    else if (kind === 'l') lines.push(`plan ${id}`);
    else if (kind === 'b') lines.push(`bowler ${id}`);
    else if (kind === 'h') lines.push(`hold ${id}`);
    else throw new Error(`the driver has no command for journal entry "${kind}"`);
  }
  if (frame > at) lines.push(`frame ${frame - at}`);
  lines.push(...commands);
  const out = execFileSync(kNative, ['script', '--seed', seed], { input: lines.join('\n') + '\n' });
  return out.toString().trimEnd().split('\n');
}

// The page shows exactly the labels the native game shows at the same frame, text for text;
// returns the native dump.
export function assertSameAsNative(shot) {
  const dump = nativeDump(shot);
  const native = shownTexts(dump);
  const page = Object.fromEntries(Object.entries(shot.texts).filter(([id]) => id in native));
  assert.deepEqual(page, native);
  assert.deepEqual(Object.keys(native).filter((id) => !(id in shot.texts)), [], 'labels the page leaves out');
  return dump;
}

// The texts of the shown labels of a driver dump, as the page shows them.
export function shownTexts(dump) {
  const texts = {};
  for (const [id, widget] of Object.entries(dump.widgets)) {
    if (widget.visible && widget.kind === 'label') texts[id] = widget.text;
  }
  return texts;
}

// Runs in the page: the box of every control a thumb can reach, measured with the page scrolled
// to its top (the action bar sticks to the bottom of the screen). An ad covering the board is
// its own screen; with the result on the board only the board's own controls are kept, as the
// result's panel leads the board and pushes the page's foot down.
export function controlBoxes() {
  const p = window.dicecricket;
  const scrolled = scrollY;
  scrollTo(0, 0);
  // Where each control comes to rest: the result's panel rises into place as it arrives, and
  // a box measured midway would be a move that no thumb meets.
  for (const animation of document.getAnimations()) animation.finish();
  const onlyBoard = p.renderer.widget('result') !== null;
  const boxes = {};
  for (const el of document.querySelectorAll('button, a[href], select')) {
    if (el.getClientRects().length === 0 || el.closest('[hidden], dialog:not([open]), .g-overlay')) continue;
    if (onlyBoard && !el.closest('#scene')) continue;
    const box = el.getBoundingClientRect();
    boxes[el.dataset.widget ?? el.id] = [box.x, box.y, box.width, box.height].map((v) => Math.round(v)).join(',');
  }
  scrollTo(0, scrolled);
  return boxes;
}

// Watches the board from inside the page: after every redraw that shows something new and every
// forecast shown, each control's box is compared with the box it had before; each jump is kept.
export function watchControls(page) {
  return page.evaluate((boxesSource) => {
    const boxesOf = new Function(`return (${boxesSource})();`);
    const p = window.dicecricket;
    const last = new Map();
    const watched = { states: 0, scenes: new Set(), chase: false, moves: [], cut: new Set() };
    window.watched = watched;
    const look = () => {
      watched.states += 1;
      watched.scenes.add(p.view.scene);
      watched.chase ||= p.renderer.widget('chase') !== null;
      const score = p.renderer.widget('scoreline')?.textContent;
      // Captain mode's texts each keep to their room.
      for (const el of document.querySelectorAll('#captain:not([hidden]) :is(.captain-standing, .captain-label, .captain-option, .captain-chance)')) {
        if (el.scrollWidth > el.clientWidth + 1) watched.cut.add(`${el.className} "${el.textContent}"`);
      }
      for (const [id, box] of Object.entries(boxesOf())) {
        const seen = last.get(id);
        if (seen !== undefined && seen.box !== box) watched.moves.push(`${id} ${seen.box} at ${seen.score}, ${box} at ${score}`);
        last.set(id, { box, score });
      }
    };
    const redraw = p.redraw.bind(p);
    p.redraw = (options) => {
      const before = p.shownRevision;
      redraw(options);
      if (p.shownRevision !== before) look();
    };
    const show = p.forecast.show.bind(p.forecast);
    p.forecast.show = (forecast) => {
      show(forecast);
      look();
    };
    // Captain mode's chances come from the worker too.
    const answer = p.captain.answer.bind(p.captain);
    p.captain.answer = (key, advice) => {
      answer(key, advice);
      look();
    };
    look();
  }, controlBoxes.toString());
}

// Which of the buttons that move a match on are shown, and whether the result is.
function matchState(page) {
  return page.evaluate(() => {
    const shown = (id) => document.querySelector(`#scene [data-widget="${id}"]`) !== null;
    const tool = document.getElementById('tool-auto');
    return { scene: window.dicecricket.view.scene, result: shown('result'), close: shown('ad.close'), next: shown('next'),
             simulate: shown('simulate'), bowl: shown('bowl'),
             auto: !tool.hidden && !tool.closest('[hidden]') };
  });
}

// Taps just after the controls changed are let go by, as a finger's would be: waits them out.
export function controlsStill(page) {
  return page.waitForFunction(() => !window.dicecricket.guard.active());
}

// Captain mode's choices by taps, as a player makes them: in each row of choices that is his
// now, option `n` (of three, Attack first), and, while he captains the field, the first bowler
// listed for the next over. Returns how many taps and picks were made.
export async function captainTaps(page, n) {
  await controlsStill(page);
  const rows = page.locator('#captain .captain-choice');
  let made = 0;
  for (let r = 0; r < (await rows.count()); ++r) {
    const button = rows.nth(r).locator('button').nth(n % 3);
    if (!(await button.isEnabled())) continue;
    await button.tap({ timeout: 2000 }).then(() => ++made, () => {});
  }
  const bowler = page.locator('#captain-bowler');
  if (await bowler.isEnabled() && (await bowler.locator('option').count()) > 1 && (await bowler.inputValue()) === '0') {
    await bowler.selectOption({ index: 1 + (n % ((await bowler.locator('option').count()) - 1)) });
    ++made;
  }
  return made;
}

// The bowler card the board marks as bowling the over; 0 for none.
export function bowling(page) {
  return page.evaluate(() => {
    const name = document.querySelector('#scene tr.current [data-widget$=".name"]')?.dataset.widget ?? '';
    return Number(/^bowler(\d)\.name$/.exec(name)?.[1] ?? 0);
  });
}

// The bowler cards Captain mode's panel offers for the next over, the dice's choice left out.
export function offeredBowlers(page) {
  return page.locator('#captain-bowler option').evaluateAll(
      (options) => options.map((o) => Number(o.value)).filter((card) => card !== 0));
}

// Plays the match on to its result by taps: `bowlFirst` balls with Bowl (and the first
// `bowlEach` of every innings), then Simulate runs (or, with `auto`, simulate to the end of each
// innings), Next innings, and closing the ad. With `choose`, Captain mode's choices are tapped
// before every Bowl (captainTaps, the option changing ball by ball).
export async function playToResult(page, { bowlFirst = 0, bowlEach = 0, auto = false, keys = false, choose = false } = {}) {
  // A tap can meet the ad that has just covered the scene: look again and go on.
  const press = async (id, key) => (keys ? page.keyboard.press(key) : tap(page, id, { timeout: 2000 }).catch(() => {}));
  let bowled = 0;
  let inningsBowled = 0;
  let scene = null;
  let s = null;
  for (let step = 0; step < 3000; ++step) {
    s = await matchState(page);
    if (s.result) return;
    if (s.scene !== scene) [scene, inningsBowled] = [s.scene, 0];
    const revision = await page.evaluate(() => window.dicecricket.game.revision());
    if (s.close) await press('ad.close', 'x');
    else if (s.next) await press('next', 'n');
    else if (s.bowl && (bowled < bowlFirst || inningsBowled < bowlEach)) {
      if (choose) await captainTaps(page, bowled);
      await press('bowl', 'b'), ++bowled, ++inningsBowled;
    }
    else if (auto && s.auto) {
      // Simulating to the end plays one ball a frame: wait for the innings to end (or an ad to
      // cover it) rather than pressing again, which would stop the run and journal a fresh one.
      await (keys ? page.keyboard.press('e') : page.locator('#tool-auto').tap());
      await page.waitForFunction(() => {
        const shown = (id) => document.querySelector(`#scene [data-widget="${id}"]`) !== null;
        return shown('result') || shown('next') || shown('ad.close') || !shown('simulate');
      }, null, { timeout: 120000, polling: 100 }).catch(() => {});
      continue;
    } else if (!auto && s.simulate) await press('simulate', 's');
    // Each press moves the game on within a frame or two; a press that changes nothing (a
    // simulate run already going) is met again after the next ball.
    await page.waitForFunction((r) => window.dicecricket.game.revision() !== r, revision, { timeout: 5000 })
        .catch(() => {});
  }
  const shot = await snapshot(page);
  throw new Error(`the match did not reach a result: ${JSON.stringify({ ...s, scene: shot.scene,
    scoreline: shot.texts.scoreline, actions: shot.entries.length })}`);
}

// From the menu to the scoreboard of a competition with two chosen teams, by taps; `captain`,
// [sides, level] as the journal names them, sets Captain mode on the way.
export async function startMatch(page, path, team1, team2, captain = null) {
  for (const id of path) await tap(page, id);
  await page.locator('[data-widget="team1"]').selectOption({ index: team1 });
  await page.locator('[data-widget="team2"]').selectOption({ index: team2 });
  if (captain !== null) {
    await page.locator('#captain-match-opponent').selectOption(captain[1]);
    await page.locator('#captain-match-player').selectOption(captain[0]);
  }
  await tap(page, 'continue');
  await page.locator('[data-widget="scoreline"]').waitFor();
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The serious and critical axe violations on the page as it stands, in both colour schemes;
// with `anyImpact`, the moderate and minor ones too.
export async function violations(page, screen, { anyImpact = false } = {}) {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    for (const v of result.violations) {
      if (anyImpact || v.impact === 'serious' || v.impact === 'critical') {
        found.push(`${screen} (${colorScheme}): ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }
    }
  }
  return found;
}

// Taps the mode menu's Season. A tap that meets the menu being drawn again (its banner
// coming) is ignored as a finger's would be: tapped again until the menu has gone.
export async function openSeason(page) {
  const entry = page.locator('#scene [data-season="season"]');
  await entry.waitFor();
  for (let attempt = 0; attempt < 10 && (await entry.count()) > 0; ++attempt) {
    await entry.tap({ timeout: 5000 }).catch(() => {});
    await entry.waitFor({ state: 'detached', timeout: 2000 }).catch(() => {});
  }
  if ((await entry.count()) > 0) throw new Error('Season was tapped ten times and the menu stayed');
}

// What the browser itself records as sent for the page (Resource Timing's transferSize: the
// encoded body, with 300 bytes for its headers; 0 for a copy it held), by the page, each of
// its workers and the service worker: [{where, url, bytes}], one row a transfer.
export async function transfers(page) {
  const read = () => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map((entry) => ({ url: entry.name, bytes: entry.transferSize }));
  const rows = [];
  const add = async (where, target) => rows.push(...(await target.evaluate(read)).map((row) => ({ where, ...row })));
  await add('page', page);
  for (const worker of page.workers()) await add('worker', worker);
  for (const worker of page.context().serviceWorkers()) await add('service worker', worker);
  return rows;
}

// Waits until a first visit has fetched all it fetches: the menu drawn, the forecast's worker
// holding its game and the service worker active with the offline copy.
export async function firstVisitDone(page) {
  await page.locator('#scene [data-widget="test"]').waitFor();
  await page.waitForFunction(() => window.dicecricket.forecast.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
}
