// Accessibility of every kind of screen, in the light and the dark scheme: axe-core finds no
// serious or critical violation, every control is a button of at least 48x48 CSS px, and each
// ball and the result are announced. Also takes the phone screenshot the README shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { kPhone, kSite, playToResult, serverAndBrowser, settle, tap } from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export const kScreenshot = process.env.DICECRICKET_SCREENSHOT ?? path.join(path.dirname(kSite), 'phone.png');

const env = serverAndBrowser();

// The serious and critical axe violations on the page as it stands, in both colour schemes.
async function violations(page, screen) {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    for (const v of result.violations) {
      if (v.impact === 'serious' || v.impact === 'critical') {
        found.push(`${screen} (${colorScheme}): ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }
    }
  }
  return found;
}

// Controls smaller than a thumb can hit, and controls that are not buttons or native lists.
function smallTargets(page) {
  return page.evaluate(() => [...document.querySelectorAll('button, select, a[href], [role=button], [onclick]')]
      .filter((el) => el.getClientRects().length > 0 && !el.closest('[hidden], dialog:not([open])'))
      .map((el) => ({ el, box: el.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 48 || box.height < 48)
      .map(({ el, box }) => `${el.dataset.widget ?? el.id ?? el.tagName}: ${box.width}x${box.height}`));
}

test('menu, team selection, scoreboard, scorecard and result pass axe, with thumb-sized controls', async () => {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${env.server.url}?seed=2024`);
  const found = [];
  const check = async (screen) => {
    found.push(...(await violations(page, screen)));
    found.push(...(await smallTargets(page)).map((t) => `${screen}: small target ${t}`));
  };
  await page.locator('[data-widget="test"]').waitFor();
  await page.locator('[data-widget="ad.banner"]').waitFor();
  await check('menu');
  await tap(page, 't20');
  await tap(page, 'bbl');
  await check('team selection');
  await page.locator('[data-widget="team1"]').selectOption({ index: 4 });
  await page.locator('[data-widget="team2"]').selectOption({ index: 6 });
  await tap(page, 'continue');
  for (let i = 0; i < 14; ++i) await tap(page, 'bowl');
  await settle(page);
  await check('scoreboard');
  await page.emulateMedia({ colorScheme: 'light', reducedMotion: 'reduce' });
  await page.screenshot({ path: kScreenshot });
  await page.locator('#tool-card').tap();
  // The first innings' full card: eleven batters, the bowlers who bowled, both charts.
  assert.equal(await page.locator('#book table.figures').first().locator('tbody tr').count(), 11);
  assert.equal(await page.locator('#book svg.chart').count(), 2);
  await check('scorecard');
  await page.locator('#tool-card').tap();
  await playToResult(page);
  await check('result');
  assert.deepEqual(found, []);
  assert.deepEqual(errors, [], 'errors on the page');
  await context.close();
});

test('each ball and the result are announced politely', async () => {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  await page.goto(`${env.server.url}?seed=3`);
  const announcer = page.locator('#announcer');
  assert.equal(await announcer.getAttribute('aria-live'), 'polite');
  await tap(page, 'odi');
  await tap(page, 'continue');
  const said = [];
  for (let i = 0; i < 3; ++i) {
    await tap(page, 'bowl');
    await page.waitForFunction((before) => document.getElementById('announcer').textContent !== before,
                               said.at(-1) ?? '');
    said.push(await announcer.textContent());
  }
  await settle(page);
  const scoreline = await page.locator('[data-widget="scoreline"]').textContent();
  assert.ok(said.at(-1).endsWith(scoreline), `"${said.at(-1)}" ends with the score ${scoreline}`);
  const commentary = page.locator('[data-widget="commentary"]');
  if (await commentary.count()) assert.ok(said.at(-1).startsWith(await commentary.textContent()));
  await playToResult(page);
  assert.ok((await announcer.textContent()).startsWith(await page.locator('[data-widget="result"]').textContent()));
  await context.close();
});
