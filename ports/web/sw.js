// The page's service worker: the build's files are cached at the first visit,
// so the game starts with no network. A new build is a new sw.js (its id
// below), whose cache replaces the old one.
"use strict";
const Build = "@BUILD@";
const Cache = `tinsel-${Build}`;
const Files = ["./", "index.html", `tinsel.js?v=${Build}`, `tinsel.wasm?v=${Build}`,
  `tinsel.data?v=${Build}`, "manifest.webmanifest", "tinsel-48.png", "tinsel-128.png",
  "tinsel-192.png", "tinsel-512.png", "credits.html", "LICENSE.txt", "COPYRIGHT.txt",
  "licences/SDL2.txt", "licences/libogg.txt", "licences/libvorbis.txt",
  "licences/emscripten.txt"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("tinsel-") && name !== Cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself from the network while there is one, so that a new build
// is seen; everything else, named by its build, from the cache first.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).catch(() =>
      caches.open(Cache).then((cache) => cache.match("index.html"))));
    return;
  }
  event.respondWith(caches.open(Cache).then((cache) => cache.match(request))
    .then((hit) => hit || fetch(request)));
});
