// Benchmarks of the phone page in headless Chromium (figures, not tests): what a first visit
// downloads, gzip-compressed as a server would send it, and how long the page takes from
// navigation to the menu, warm from the offline cache, and to a resumed scoreboard.
// Usage (from tests/web, where playwright-core is installed): node ../../bench/web/page-bench.mjs
import { gzipSync } from 'node:zlib';
import { kPhone, launchPersistent, startServer, tap } from '../../tests/web/support.mjs';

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
  let bytes = null;
  for (let run = 0; run < kRuns; ++run) {
    const browser = await launchPersistent();
    const page = await browser.context.newPage();
    const bodies = new Map();
    page.on('response', async (response) => {
      if (response.status() === 200 && !bodies.has(response.url())) {
        bodies.set(response.url(), await response.body().catch(() => Buffer.alloc(0)));
      }
    });
    await page.goto(`${server.url}?seed=2024`);
    cold.push(await sceneTime(page, 'GameMode'));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(300);
    if (bytes === null) {
      const files = [...bodies.entries()];
      bytes = { files: files.length, raw: files.reduce((n, [, b]) => n + b.length, 0),
                gzip: files.reduce((n, [, b]) => n + gzipSync(b, { level: 9 }).length, 0) };
    }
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
  console.log(`first visit: ${bytes.files} files, ${(bytes.raw / 1024).toFixed(1)} KB, ` +
              `${(bytes.gzip / 1024).toFixed(1)} KB gzip`);
  console.log(`navigation to the menu, first visit: ${ms(cold)}`);
  console.log(`navigation to the menu, from the offline cache: ${ms(warm)}`);
  console.log(`navigation to the first scoreboard frame, resuming 30 balls: ${ms(resumed)}`);
  console.log(`viewport ${kPhone.viewport.width}x${kPhone.viewport.height}`);
} finally {
  await server.stop();
}
