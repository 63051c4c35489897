// The page as an installed app: Chromium finds nothing against installing it, and after one
// visit it plays with the server gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { firstVisitDone, kSite, launchPersistent, serverAndBrowser, startServer, tap, transfers } from './support.mjs';

const env = serverAndBrowser(launchPersistent);

// Waits until the service worker has cached the build and is active.
async function installed(page) {
  const state = await page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then((registration) => registration.active.state),
    new Promise((resolve) => setTimeout(() => resolve('not installed after 20 s'), 20000))]));
  assert.match(state, /^activat/);
}

// Starts watching; `done` resolves once the worker waiting beside the active one of the site at
// `origin` has taken over: the active one gone and the waiting one activated. Watched over the
// DevTools protocol from `page`, which must be a page no worker controls (about:blank).
async function watchTakeover(page, origin) {
  const cdp = await page.context().newCDPSession(page);
  const status = new Map();
  let old = null;
  const done = new Promise((resolve) => {
    cdp.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
      for (const v of versions) if (v.scriptURL.startsWith(origin)) status.set(v.versionId, v.status);
      // The active worker is the one first reported active.
      if (old === null || old.length === 0) old = [...status].filter(([, s]) => s === 'activated').map(([id]) => id);
      const all = [...status];
      if (old.length > 0 && old.every((id) => status.get(id) === 'redundant') &&
          all.some(([id, s]) => !old.includes(id) && s === 'activated')) resolve();
    });
  });
  await cdp.send('ServiceWorker.enable');
  // Wrapped: an async function would wait for the takeover itself.
  return { done };
}

// What a phone on a slow line waits for: the whole first visit, the service worker's offline
// copy included, by the browser's own transfer records, in a fresh profile.
test('a first visit transfers at most 180 KB, the module once, in Brotli, and never to the worker', async () => {
  const browser = await launchPersistent();
  try {
    const page = await browser.context.newPage();
    await page.goto(`${env.server.url}?seed=2024`);
    await firstVisitDone(page);
    const rows = (await transfers(page)).filter((row) => row.bytes > 0);
    const total = rows.reduce((n, row) => n + row.bytes, 0);
    assert.ok(total <= 180 * 1024, `${total} bytes: ${JSON.stringify(rows)}`);
    const module = rows.filter((row) => new URL(row.url).pathname.endsWith('/dicecricket.wasm'));
    assert.deepEqual(module.map((row) => row.where), ['page']);
    // No more than the build's Brotli copy and the headers' share.
    assert.ok(module[0].bytes <= statSync(`${kSite}/dicecricket.wasm.br`).size + 300, JSON.stringify(module));
  } finally {
    await browser.close();
  }
});

test('Chromium reports no installability errors and reads the manifest whole', async () => {
  const page = await env.browser.context.newPage();
  await page.goto(`${env.server.url}?seed=12`);
  await page.locator('[data-widget="test"]').waitFor();
  await installed(page);
  const cdp = await env.browser.context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.display, 'standalone');
  assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable'));
  for (const icon of parsed.icons) {
    const response = await page.request.get(new URL(icon.src, env.server.url).href);
    assert.equal(response.headers()['content-type'], 'image/png', icon.src);
  }
  await page.close();
});

test('after one visit the game loads and plays with the server stopped', async () => {
  const page = await env.browser.context.newPage();
  await page.goto(`${env.server.url}?seed=77`);
  await page.locator('[data-widget="test"]').waitFor();
  await installed(page);
  // The manifest's large icons, which only installing the app asks for, are kept the first time.
  const icons = ['icons/icon-512.png', 'icons/icon-maskable-512.png'];
  const fetched = () => page.evaluate((urls) => Promise.all(urls.map(async (url) => {
    const response = await fetch(url);
    return `${response.status} ${(await response.arrayBuffer()).byteLength}`;
  })), icons);
  await page.reload();
  await page.locator('[data-widget="test"]').waitFor();
  const online = await fetched();
  await env.server.stop();
  await page.reload();
  assert.deepEqual(await fetched(), online);
  assert.ok(online.every((answer) => answer.startsWith('200 ')), online.join());
  await page.locator('[data-widget="t20"]').waitFor();
  await tap(page, 't20');
  await tap(page, 'bbl');
  await tap(page, 'continue');
  await tap(page, 'bowl');
  // The ball shows on the scoreline at the next frame, and its forecast, worked out by the
  // worker from the offline copy, under it.
  await page.locator('[data-widget="scoreline"]', { hasText: /^\d+\/\d+ \(0\.1\)$/ }).waitFor();
  await page.locator('#forecast[data-state="shown"] .forecast-text', { hasText: /^Win chance: / }).waitFor();
  // Any address of the page opens it, a shared seed too (after asking, as a match is saved).
  await page.goto(`${env.server.url}?seed=5`);
  await page.locator('#replace').getByRole('button', { name: 'Play the link' }).tap();
  await page.locator('[data-widget="test"]').waitFor();
  assert.equal(await page.locator('#seed').getAttribute('data-seed'), '5');
  await page.close();
});

test('a new build installs beside the old one and takes over at the next launch', async () => {
  const site = mkdtempSync(path.join(tmpdir(), 'dicecricket-site-'));
  cpSync(kSite, site, { recursive: true });
  const server = await startServer(site);
  const caches = (page) => page.evaluate(() => caches.keys());
  try {
    let page = await env.browser.context.newPage();
    await page.goto(`${server.url}?seed=3`);
    await installed(page);
    const [first] = await caches(page);
    // The next build: another content hash, so another cache name.
    const worker = path.join(site, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const kVersion = "[^"]*"/, 'const kVersion = "next"'));
    await page.reload();
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The new build installs and waits while the old one runs the page: waited for as both, its
    // worker waiting and its cache beside the old one, which the page may see in either order.
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null &&
                                            (await caches.keys()).includes('dicecricket-next'));
    assert.deepEqual((await caches(page)).sort(), [first, 'dicecricket-next'].sort());
    // The next launch: the old build has no page left, the new one takes over and clears up.
    // The launch waits until it has, watched from a page no worker controls.
    page = await env.browser.context.newPage();
    const takeover = await watchTakeover(page, server.url);
    await env.browser.context.pages().find((p) => p.url().startsWith(server.url)).close();
    await takeover.done;
    await page.goto(`${server.url}?seed=3`);
    await page.waitForFunction(async () => (await caches.keys()).join() === 'dicecricket-next');
    await page.locator('[data-widget="test"]').waitFor();
    await page.close();
  } finally {
    await server.stop();
    rmSync(site, { recursive: true, force: true });
  }
});
