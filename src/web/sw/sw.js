// The service worker: keeps every file of one build in a cache named after the build's
// content hash, so the game plays with no network after one visit. A new build installs
// beside the old one and takes over on the next launch (or when the page asks for it), so a
// player never runs half of an old build. The build step fills in the two constants below:
// every file as [address, its SHA-256 as a fetch's integrity].
const kVersion = '@VERSION@';
const kAssets = /* @ASSETS@ */ [];
// The files only the browser asks for, when the app is installed (the manifest's large icons):
// kept in the same cache the first time they are asked for, not on the first visit.
const kOnRequest = /* @ON_REQUEST@ */ [];
const kCache = `dicecricket-${kVersion}`;

// A file of this build: the browser's own copy when it holds this build's (the page has just
// loaded most of them on a first visit, and none is asked for again), else the server's. The
// integrity refuses a copy of any other build, so the offline copy is one build whole or the
// install fails, nothing of it is used, and it is tried again at the next visit.
async function fetchAsset([url, integrity]) {
  const held = await fetch(new Request(url, { cache: 'force-cache', integrity })).catch(() => null);
  const response = held?.ok ? held : await fetch(new Request(url, { cache: 'no-cache', integrity }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

self.addEventListener('install', (event) => {
  // Every file is fetched before any is kept.
  event.waitUntil(Promise.all(kAssets.map(fetchAsset)).then(async (responses) => {
    const cache = await caches.open(kCache);
    await Promise.all(responses.map((response, i) => cache.put(kAssets[i][0], response)));
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
      Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'skip-waiting') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the page (with ?seed=N or not) is the one page.
  const lookup = request.mode === 'navigate' ? caches.match('./', { cacheName: kCache })
                                              : caches.match(request, { cacheName: kCache, ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached ?? fetchAndKeep(request)));
});

// The server's answer; a file of kOnRequest is fetched as this build's and kept.
async function fetchAndKeep(request) {
  const path = new URL(request.url).pathname;
  const asset = kOnRequest.find(([url]) => new URL(url, self.location).pathname === path);
  if (!asset) return fetch(request);
  const response = await fetchAsset(asset);
  const cache = await caches.open(kCache);
  await cache.put(asset[0], response.clone());
  return response;
}
