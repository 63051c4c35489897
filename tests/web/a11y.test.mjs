// Accessibility of every kind of screen, in the light and the dark scheme: axe-core finds no
// violation of any impact, every control is a button of at least 48x48 CSS px, and each
// ball and the result are announced. Also takes the phone screenshot the README shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { kPhone, kSite, openSeason, playToResult, serverAndBrowser, settle, tap, violations } from './support.mjs';

export const kScreenshot = process.env.DICECRICKET_SCREENSHOT ?? path.join(path.dirname(kSite), 'phone.png');

const env = serverAndBrowser();

// Controls smaller than a thumb can hit, and controls that are not buttons or native lists.
function smallTargets(page) {
  return page.evaluate(() => [...document.querySelectorAll('button, select, a[href], [role=button], [onclick]')]
      .filter((el) => el.getClientRects().length > 0 && !el.closest('[hidden], dialog:not([open])'))
      .map((el) => ({ el, box: el.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 48 || box.height < 48)
      .map(({ el, box }) => `${el.dataset.widget ?? el.id ?? el.tagName}: ${box.width}x${box.height}`));
}

// A phone at the page's address with `query`: `check(screen)` keeps every axe violation (of any
// impact, in both colour schemes) and every small target on the screen as it stands, and
// `finish()` holds the phone to none found and no error thrown, and closes it.
async function checkedPhone(query) {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${env.server.url}${query}`);
  const found = [];
  const check = async (screen) => {
    found.push(...(await violations(page, screen, { anyImpact: true })));
    found.push(...(await smallTargets(page)).map((t) => `${screen}: small target ${t}`));
  };
  const finish = async () => {
    assert.deepEqual(found, []);
    assert.deepEqual(errors, [], 'errors on the page');
    await context.close();
  };
  return { page, check, finish };
}

test('menu, team selection, scoreboard, scorecard and result pass axe, with thumb-sized controls', async () => {
  const { page, check, finish } = await checkedPhone('?seed=2024');
  await page.locator('[data-widget="test"]').waitFor();
  await page.locator('[data-widget="ad.banner"]').waitFor();
  await check('menu');
  await tap(page, 'community');
  await page.locator('[data-widget="community.link"] a').waitFor();
  await check('menu with the community link');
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
  // The first innings' full card: eleven batters, the bowlers who bowled, the three charts.
  assert.equal(await page.locator('#book table.figures').first().locator('tbody tr').count(), 11);
  assert.equal(await page.locator('#book svg.chart').count(), 3);
  await check('scorecard');
  await page.locator('#tool-card').tap();
  await playToResult(page);
  await check('result');
  await finish();
});

test('the screens of a season pass axe, with thumb-sized controls', async () => {
  const { page, check, finish } = await checkedPhone('?season=5');
  const season = (action, index = 0) => page.locator(`#scene [data-season="${action}"]`).nth(index).tap();
  await openSeason(page);
  await check('season: competitions');
  await season('competition', 1);
  await check('season: teams');
  await season('team', 3);
  await season('simulate');
  await page.locator('#scene [data-season="change"]').waitFor();
  await check('season: hub');
  await season('fixtures');
  await check('season: fixtures');
  await season('match');
  await page.locator('#scene .book table.figures').first().waitFor();
  await check('season: played match');
  await season('back');
  await season('hub');
  await season('leaders');
  await check('season: leaders');
  await finish();
});

test('the screens of the match of the day pass axe, with thumb-sized controls', async () => {
  const { page, check, finish } = await checkedPhone('?daily=2025-06-02');
  const daily = (action) => page.locator(`#scene [data-daily="${action}"]`);
  await page.locator('#scene[data-scene="daily-intro"]').waitFor();
  await check('match of the day: the situation');
  await daily('play').tap();
  await page.locator('#scene [data-widget="scoreline"]').waitFor();
  await playToResult(page);
  await check('match of the day: the result on the board');
  await page.locator('#result-daily').tap();
  await page.locator('#scene[data-scene="daily-result"]').waitFor();
  await check('match of the day: the share line');
  await finish();
});

test('Captain mode\'s setting, its help and its board pass axe, with thumb-sized controls', async () => {
  const { page, check, finish } = await checkedPhone('?seed=2024');
  await tap(page, 't20');
  await tap(page, 'bbl');
  await page.locator('#captain-match-player').selectOption('both');
  await page.locator('.captain-help summary').tap();
  await page.locator('.captain-help pre').first().waitFor();
  await check('team selection with Captain mode and its help');
  await tap(page, 'continue');
  await tap(page, 'bowl');
  await settle(page);
  await page.waitForFunction(() => /%$/.test(document.querySelector('#captain .captain-chance').textContent));
  await check('scoreboard in Captain mode');
  await page.locator('#captain .captain-choice button').first().tap();
  await page.locator('#captain-bowler').selectOption({ index: 1 });
  await check('scoreboard in Captain mode, a choice made and a bowler picked');
  await finish();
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
  for (let i = 1; i <= 3; ++i) {
    await tap(page, 'bowl');
    // The state the press leads to: the i-th ball on the scoreline, and the announcer saying it.
    await page.waitForFunction((ball) => {
      const score = document.querySelector('[data-widget="scoreline"]').textContent;
      return score.endsWith(`(0.${ball})`) && document.getElementById('announcer').textContent.endsWith(score);
    }, i);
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

// WCAG's contrast ratio of two CSS colours as Chromium computes them (rgb() or color(srgb)).
function contrast(a, b) {
  const channels = (css) => {
    const rgb = css.match(/^rgba?\(([^)]*)\)/);
    if (rgb) return rgb[1].split(/[ ,/]+/).slice(0, 3).map((v) => Number(v) / 255);
    return css.match(/^color\(srgb ([^)]*)\)/)[1].split(' ').slice(0, 3).map(Number);
  };
  const luminance = (css) => {
    const [r, g, b] = channels(css).map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('the small faults measured on a phone: "not out" contrast, chart type, cards on its side', async () => {
  const context = await env.browser.newContext(kPhone);
  const page = await context.newPage();
  await page.goto(`${env.server.url}?seed=2024`);
  await tap(page, 't20');
  await tap(page, 'bbl');
  await tap(page, 'continue');
  await tap(page, 'bowl');
  await settle(page);
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    // "not out" is drawn by the style sheet, where axe cannot see it.
    const rows = await page.evaluate(() => {
      // The colour behind an element: its own, or the nearest one behind it that is not clear.
      const behind = (el) => {
        for (; el; el = el.parentElement) {
          const colour = getComputedStyle(el).backgroundColor;
          if (!/^rgba\(.*, 0\)$|^transparent$/.test(colour)) return colour;
        }
        return 'rgb(255, 255, 255)';
      };
      return [...document.querySelectorAll('tr[data-state="striker"], tr[data-state="crease"]')].map((row) => ({
        state: row.dataset.state, text: getComputedStyle(row.querySelector('.line.out'), '::before').color,
        back: behind(row) }));
    });
    assert.equal(rows.length, 2);
    for (const row of rows) {
      const ratio = contrast(row.text, row.back);
      assert.ok(ratio >= 4.5, `${colorScheme} ${row.state}: "not out" ${row.text} on ${row.back} is ${ratio.toFixed(2)}:1`);
    }
  }
  for (const width of [360, 390]) {
    await page.setViewportSize({ width, height: 800 });
    await page.locator('#tool-charts').tap();
    const smallest = await page.evaluate(() => Math.min(...[...document.querySelectorAll('#book svg.chart text')]
        .map((t) => t.getBoundingClientRect().height)));
    // A text box is about 1.15 times its font size tall.
    assert.ok(smallest / 1.15 >= 12 - 0.5, `${width} px: chart text ${(smallest / 1.15).toFixed(1)} px`);
    await page.locator('#tool-card').tap();
    await page.locator('#book').waitFor({ state: 'hidden' });
  }
  await page.setViewportSize({ width: 844, height: 390 });
  // The page lays the board out for a phone on its side once it hears of the turn: the meter
  // moves out of the score's panel, over the cards.
  await page.waitForFunction(() => document.getElementById('forecast').previousElementSibling?.matches('.g-header'));
  await page.evaluate(() => scrollTo({ top: 0 }));
  const inView = await page.evaluate(() => {
    const bar = document.querySelector('.g-buttons').getBoundingClientRect();
    const visible = (selector) => [...document.querySelectorAll(selector)].filter((row) => {
      const box = row.getBoundingClientRect();
      return box.top >= 0 && box.bottom <= Math.min(innerHeight, bar.top);
    }).length;
    return { batting: visible('tr.g-batterRow'), bowling: visible('tr.g-bowlerRow') };
  });
  assert.ok(inView.batting >= 2 && inView.bowling >= 2, `rows in view at 844x390: ${JSON.stringify(inView)}`);
  await context.close();
});
