// The service worker: keeps every file of one build in a cache named after the build's
// content hash, so the game plays with no network after one visit. A new build installs
// beside the old one and takes over on the next launch (or when the page asks for it), so a
// player never runs half of an old build. The build step fills in the two constants below.
const kVersion = '@VERSION@';
const kAssets = /* @ASSETS@ */ [];
const kCache = `dicecricket-${kVersion}`;

self.addEventListener('install', (event) => {
  // 'no-cache': checked with the server, so a file the page has just loaded is not sent twice.
  event.waitUntil(caches.open(kCache).then((cache) =>
      cache.addAll(kAssets.map((url) => new Request(url, { cache: 'no-cache' })))));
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
  event.respondWith(lookup.then((cached) => cached ?? fetch(request)));
});
