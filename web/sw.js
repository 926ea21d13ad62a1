// The offline copy of the site: every file of this version is cached when the worker installs;
// pages are served from the cache first. A new version installs beside the old one and takes
// over on the next launch, when no page of the old one is open any more. Where the browser
// routes requests itself, it reads the site's files from the cache without starting this
// worker at all (the launch does not wait for it); the fetch handler serves the rest.
"use strict";
const CACHE = "plimbo-@PLIMBO_SITE_VERSION@";
const FILES = [@PLIMBO_SITE_FILES@];

function addRoutes(event) {
    if (!event.addRoutes || typeof URLPattern !== "function") {
        return Promise.resolve();
    }
    const site = new URLPattern({protocol: self.location.protocol.replace(":", ""),
                                 hostname: self.location.hostname, port: self.location.port,
                                 search: ""});
    return event.addRoutes([{condition: {requestMethod: "GET", urlPattern: site},
                             source: {cacheName: CACHE}}]).catch(function (error) {
        console.info("The browser does not route to the offline copy itself: " + error);
    });
}

self.addEventListener("install", function (event) {
    event.waitUntil(Promise.all([
        caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }),
        addRoutes(event)]));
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
