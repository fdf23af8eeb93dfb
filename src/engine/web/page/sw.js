// Keeps the game for play without the network: every file of this version
// in a cache named after it. A new version installs beside the old one and
// takes over when the page asks (after the player agrees) or once no page
// of the old one is open; then the old cache goes.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'gorvane-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // The browser's own cache already holds what the page fetched.
    return cache.addAll(FILES);
  }).then(function () {
    // The first version has no pages of an older one to disturb.
    if (!self.registration.active) return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('gorvane-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'update') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // "?lang=ja" and the like are the same page.
    return cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
