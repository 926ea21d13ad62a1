// The offline copy of the site. A version installs only whole: the build lists every file of it
// with its SHA-256 (version.json, and the same list below); the worker fetches them all from
// the network, checks each against the list, and caches them only when every one matches. A
// deploy caught half way (some files of one version, some of another) fails the install, the
// copy that runs stays the old one, and the browser tries again at a later launch. Pages are
// served from the cache first. A new version takes over on the next launch, when no page of the
// old one is open any more. Where the browser routes requests itself, it reads the site's files
// from the cache without starting this worker at all (the launch does not wait for it).
"use strict";
const VERSION = "@PLIMBO_SITE_VERSION@";
const CACHE = "plimbo-" + VERSION;
const FILES = {@PLIMBO_SITE_HASHES@};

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

function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function (b) {
        return b.toString(16).padStart(2, "0");
    }).join("");
}

// The file as this version has it, or an error naming what differs.
function fetchChecked(name) {
    // Revalidated with the site: the browser's copy serves only if it is still the current file.
    return fetch(name, {cache: "no-cache"}).then(function (response) {
        if (!response.ok) {
            throw new Error(name + ": HTTP " + response.status);
        }
        return response.arrayBuffer().then(function (bytes) {
            return crypto.subtle.digest("SHA-256", bytes).then(function (digest) {
                if (hex(digest) !== FILES[name]) {
                    throw new Error(name + " is not the one of version " + VERSION);
                }
                const headers = new Headers(response.headers);
                headers.delete("Content-Encoding");
                headers.delete("Content-Length");
                return new Response(bytes, {status: 200, headers: headers});
            });
        });
    });
}

function install() {
    return fetch("version.json", {cache: "no-cache"}).then(function (response) {
        return response.json();
    }).then(function (manifest) {
        if (manifest.version !== VERSION) {
            throw new Error("the site is at version " + manifest.version + ", this worker " + VERSION);
        }
        const names = Object.keys(FILES);
        return Promise.all(names.map(fetchChecked)).then(function (responses) {
            const page = responses[names.indexOf("index.html")].clone();
            return caches.open(CACHE).then(function (cache) {
                const stores = responses.map(function (response, i) {
                    return cache.put(names[i], response);
                });
                stores.push(cache.put("./", page));
                return Promise.all(stores);
            });
        });
    }).catch(function (error) {
        console.warn("The offline copy of version " + VERSION + " was not installed: " + error);
        return caches.delete(CACHE).then(function () { throw error; });
    });
}

self.addEventListener("install", function (event) {
    event.waitUntil(Promise.all([install(), addRoutes(event)]));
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
