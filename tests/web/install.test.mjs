// The page as an installed app: Chromium finds nothing against installing it, and after one
// visit it plays with the server gone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchPersistent, startServer, tap } from './support.mjs';

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launchPersistent();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// Waits until the service worker has cached the build and is active.
async function installed(page) {
  const state = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then((registration) => registration.active.state),
    new Promise((resolve) => setTimeout(() => resolve('not installed after 20 s'), 20000))]));
  assert.match(state, /^activat/);
}

test('Chromium reports no installability errors and reads the manifest whole', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?seed=12`);
  await page.locator('[data-widget="test"]').waitFor();
  await installed(page);
  const cdp = await browser.context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.display, 'standalone');
  assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable'));
  for (const icon of parsed.icons) {
    const response = await page.request.get(new URL(icon.src, server.url).href);
    assert.equal(response.headers()['content-type'], 'image/png', icon.src);
  }
  await page.close();
});

test('after one visit the game loads and plays with the server stopped', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?seed=77`);
  await page.locator('[data-widget="test"]').waitFor();
  await installed(page);
  await server.stop();
  await page.reload();
  await page.locator('[data-widget="t20"]').waitFor();
  await tap(page, 't20');
  await tap(page, 'bbl');
  await tap(page, 'continue');
  await tap(page, 'bowl');
  assert.match(await page.locator('[data-widget="scoreline"]').textContent(), /^\d+\/\d+ \(0\.1\)$/);
  // Any address of the page opens it, a shared seed too.
  await page.goto(`${server.url}?seed=5`);
  await page.locator('[data-widget="test"]').waitFor();
  assert.equal(await page.locator('#seed').getAttribute('data-seed'), '5');
  await page.close();
});
