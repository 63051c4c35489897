// Benchmarks of the phone page in headless Chromium (figures, not tests): what a first visit
// transfers by the browser's own records (the page, the forecast's worker and the service
// worker's offline copy, as make web's server sends them), and how long the page takes from
// navigation to the menu, warm from the offline cache, and to a resumed scoreboard.
// Usage (from tests/web, where playwright-core is installed): node ../../bench/web/page-bench.mjs
import { firstVisitDone, kPhone, launchPersistent, startServer, tap, transfers } from '../../tests/web/support.mjs';

const kRuns = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the start of navigation to the first drawing of a scene.
function sceneTime(page, scene) {
  return page.evaluate(async (name) => {
    for (let i = 0; i < 500; ++i) {
      const mark = performance.getEntriesByName(`dicecricket:${name}`)[0];
      if (mark) return mark.startTime;
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    throw new Error(`no ${name} scene`);
  }, scene);
}

const server = await startServer();
try {
  const cold = [];
  const warm = [];
  const resumed = [];
  let sent = null;
  for (let run = 0; run < kRuns; ++run) {
    const browser = await launchPersistent();
    const page = await browser.context.newPage();
    await page.goto(`${server.url}?seed=2024`);
    cold.push(await sceneTime(page, 'GameMode'));
    await firstVisitDone(page);
    sent ??= await transfers(page);
    await page.reload();
    warm.push(await sceneTime(page, 'GameMode'));
    await tap(page, 't20');
    await tap(page, 'bbl');
    await tap(page, 'continue');
    for (let i = 0; i < 30; ++i) await tap(page, 'bowl');
    await page.reload();
    resumed.push(await sceneTime(page, 'Scoreboard'));
    await browser.close();
  }
  const ms = (values) => `${median(values).toFixed(0)} ms (median of ${values.length})`;
  const kb = (rows) => `${(rows.reduce((n, row) => n + row.bytes, 0) / 1024).toFixed(1)} KB`;
  const moved = sent.filter((row) => row.bytes > 0);
  console.log(`first visit: ${moved.length} transfers, ${kb(moved)} on the wire (page ` +
              `${kb(moved.filter((row) => row.where === 'page'))}, forecast worker ` +
              `${kb(moved.filter((row) => row.where === 'worker'))}, service worker ` +
              `${kb(moved.filter((row) => row.where === 'service worker'))}); ` +
              `dicecricket.wasm ${kb(moved.filter((row) => row.url.endsWith('/dicecricket.wasm')))}`);
  console.log(`navigation to the menu, first visit: ${ms(cold)}`);
  console.log(`navigation to the menu, from the offline cache: ${ms(warm)}`);
  console.log(`navigation to the first scoreboard frame, resuming 30 balls: ${ms(resumed)}`);
  console.log(`viewport ${kPhone.viewport.width}x${kPhone.viewport.height}`);
} finally {
  await server.stop();
}
