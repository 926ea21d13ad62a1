// The offline copy of the site: every file of this version is cached when the worker installs;
// pages are served from the cache first. A new version installs beside the old one and takes
// over on the next launch, when no page of the old one is open any more.
"use strict";
const CACHE = "plimbo-@PLIMBO_SITE_VERSION@";
const FILES = [@PLIMBO_SITE_FILES@];

self.addEventListener("install", function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.startsWith("plimbo-") && name !== CACHE;
        }).map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(caches.open(CACHE).then(function (cache) {
        return cache.match(event.request, {ignoreSearch: true}).then(function (hit) {
            return hit || fetch(event.request);
        });
    }));
});
