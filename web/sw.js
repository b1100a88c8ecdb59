// The offline copy: every file of this version of the game is kept in a
// cache of its own, named by a hash of the files, and served from there. A new
// version installs beside the old one, waits until the page asks it to take
// over (a page that is starting, before it loads the game) or until no page of
// the old version is open, and then deletes the older caches.
'use strict';

// Filled in when the page is put together: the files and their hash.
const VERSION = 'unversioned';
const FILES = [];

const CACHE = 'trailmaze-' + VERSION;
const scope = new URL(self.registration ? self.registration.scope : self.location.href);
const urlOf = (file) => new URL(file, scope).href;
const KEPT = new Set(FILES.map(urlOf));
const INDEX = urlOf('index.html');

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      // Straight from the server, not from the browser's HTTP cache, so the
      // copy is the version named above.
      cache.addAll(FILES.map((f) => new Request(urlOf(f), { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((n) => n.startsWith('trailmaze-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  url.search = '';
  url.hash = '';
  let key = url.href;
  if (req.mode === 'navigate' && url.href.startsWith(scope.href) && !KEPT.has(key)) key = INDEX;
  if (!KEPT.has(key)) return; // not part of the game: the network as usual
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key))
      .then((hit) => hit || fetch(req)));
});
