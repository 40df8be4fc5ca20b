// Keeps the game's files so that it starts and plays without a network. The build writes the version and
// the file list into the two lines below; a new build is a new version, whose cache replaces the old one
// when it has every file (the next start of the page runs it).
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "wingbound-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Checked with the server, so a new version never stores an old file; what the page has just
      // loaded costs only the check.
      await cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("wingbound-") && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      // Every page of the game is the one page.
      const key = request.mode === "navigate" ? new URL("index.html", self.registration.scope).href : request;
      const cached = await cache.match(key, { ignoreSearch: true });
      return cached || fetch(request);
    })(),
  );
});
