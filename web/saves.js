// The saves folder in the browser's IndexedDB. The game writes its files into an in-memory
// folder; at launch the folder is filled from the database, and after every change the files
// that changed are stored again. Every record is read as hostile: only regular files directly
// inside the folder (after normalising the key as a path) are loaded, and a record the game
// cannot use is moved under a key of its own (QUARANTINE), never deleted and never in the way of
// later stores. The records keep the layout earlier versions wrote ({timestamp, mode, contents}
// under the file's path), so a returning player's saves load.
Module.plimboSaves = (function () {
    "use strict";
    var FOLDER = "/plimbo";
    var DATABASE_VERSION = 21;
    var STORE = "FILE_DATA";
    var QUARANTINE = "/plimbo.unreadable/";
    var MAX_FILE_BYTES = 8 * 1024 * 1024;  // far above any save file; more is not one
    var FILE_MODE = 0o100000;
    var TYPE_MASK = 0o170000;

    var db = null;
    // What the database holds, by file name: the bytes stored last. Compared whole (save files
    // are small): a file written twice within a millisecond keeps its modification time.
    var stored = new Map();

    function page() { return Module.plimboPage; }

    function open(done) {
        var request;
        try {
            request = indexedDB.open(FOLDER, DATABASE_VERSION);
        } catch (error) {
            done(error);
            return;
        }
        request.onupgradeneeded = function () {
            var store = request.result.objectStoreNames.contains(STORE)
                ? request.transaction.objectStore(STORE)
                : request.result.createObjectStore(STORE);
            if (!store.indexNames.contains("timestamp")) {
                store.createIndex("timestamp", "timestamp", {unique: false});
            }
        };
        request.onsuccess = function () {
            var connection = request.result;
            // Storage cleared by the player or the browser: the next store opens it again.
            connection.onclose = function () {
                console.warn("The browser closed the saves' database: it is opened again, and " +
                             "the whole folder stored, at the next store");
                if (db === connection) { db = null; }
            };
            connection.onversionchange = function () { connection.close(); if (db === connection) { db = null; } };
            db = connection;
            done(null);
        };
        request.onerror = function (event) {
            event.preventDefault();
            done(request.error);
        };
    }

    // The file name a key stands for, or null when it lies outside the folder or is not a file
    // directly in it. Dots and doubled slashes are resolved first, as a path.
    function nameOf(key) {
        if (typeof key !== "string") { return null; }
        var parts = [];
        key.split("/").forEach(function (part) {
            if (part === "" || part === ".") { return; }
            if (part === "..") { parts.pop(); return; }
            parts.push(part);
        });
        if (parts.length !== 2 || "/" + parts[0] !== FOLDER) { return null; }
        return parts[1];
    }

    // The bytes of a record the game can load as a file, or a reason it cannot.
    function contentsOf(value) {
        if (value === null || typeof value !== "object") { return {reason: "not a record"}; }
        if (typeof value.mode !== "number" || (value.mode & TYPE_MASK) !== FILE_MODE) {
            return {reason: "not a regular file"};
        }
        var contents = value.contents;
        if (contents instanceof ArrayBuffer) { contents = new Uint8Array(contents); }
        if (!(contents instanceof Uint8Array)) { return {reason: "no file contents"}; }
        if (contents.length > MAX_FILE_BYTES) { return {reason: "larger than any save file"}; }
        return {bytes: contents};
    }

    function stamp() {
        return new Date().toISOString().replace(/[-:]/g, "").replace(/\..*$/, "");
    }

    // Opens the database and reads every record, as soon as the script runs; `load` waits for it.
    var read = null;
    function readRecords() {
        read = new Promise(function (resolve) {
            var fail = function (error) {
                console.warn("The saves could not be read from the browser: " + error);
                resolve([]);
            };
            open(function (error) {
                if (error) {
                    fail(error);
                    return;
                }
                var records = [];
                var transaction;
                try {
                    transaction = db.transaction(STORE, "readonly");
                    transaction.objectStore(STORE).openCursor().onsuccess = function (event) {
                        var cursor = event.target.result;
                        if (cursor) {
                            records.push({key: cursor.key, value: cursor.value});
                            cursor.continue();
                        }
                    };
                } catch (thrown) {
                    fail(thrown);
                    return;
                }
                transaction.oncomplete = function () { resolve(records); };
                transaction.onerror = function (event) {
                    event.preventDefault();
                    fail(transaction.error);
                };
            });
        });
    }

    // Fills the folder with what could be read; done() once it holds it.
    function load(done) {
        if (read === null) { readRecords(); }
        read.then(function (records) {
            try {
                place(records);
            } catch (error) {
                console.warn("The saves could not be read from the browser: " + error);
            }
            done();
        });
    }

    // Writes the usable records into the folder and sets the others aside.
    function place(records) {
        var canonical = new Set();
        records.forEach(function (r) {
            var name = nameOf(r.key);
            if (name !== null && r.key === FOLDER + "/" + name) { canonical.add(name); }
        });
        var aside = [];
        var rekeyed = [];
        records.forEach(function (r) {
            if (typeof r.key === "string" && (r.key === FOLDER || r.key.startsWith(QUARANTINE))) {
                return;  // the folder's own record, or one set aside before
            }
            var name = nameOf(r.key);
            var reason = null;
            var found = null;
            if (name === null) {
                reason = "outside the saves folder";
            } else if (r.key !== FOLDER + "/" + name && canonical.has(name)) {
                reason = "another key for " + name;
            } else {
                found = contentsOf(r.value);
                reason = found.reason || null;
            }
            if (reason !== null) {
                aside.push({key: r.key, value: r.value, reason: reason});
                return;
            }
            var path = FOLDER + "/" + name;
            FS.writeFile(path, found.bytes);
            var time = r.value.timestamp instanceof Date ? r.value.timestamp.getTime() : NaN;
            if (isFinite(time) && r.key === path) {
                FS.utime(path, time, time);
                stored.set(name, found.bytes);
            } else {
                // Stored again, in the layout it should have had, at the first store; another
                // key standing for the same file is set aside.
                canonical.add(name);
                if (r.key !== path) { rekeyed.push(r.key); }
            }
        });
        aside.forEach(function (r) {
            console.warn("A saved record the game cannot use was set aside (" + r.reason + "): " +
                         String(r.key));
        });
        if ((aside.length || rekeyed.length) && !Module.plimboSecondTab) {
            setAside(aside, rekeyed);
        }
    }

    function setAside(aside, rekeyed) {
        var when = stamp();
        try {
            var transaction = db.transaction(STORE, "readwrite");
            var store = transaction.objectStore(STORE);
            aside.forEach(function (r, index) {
                var name = typeof r.key === "string" && r.key.split("/").pop() || "record";
                store.put({key: r.key, record: r.value, reason: r.reason},
                          QUARANTINE + name + ".unreadable-" + when + "-" + index);
                store.delete(r.key);
            });
            rekeyed.forEach(function (key) { store.delete(key); });
            transaction.onerror = function (event) {
                event.preventDefault();
                console.warn("Unusable saved records could not be set aside: " + transaction.error);
            };
        } catch (error) {
            console.warn("Unusable saved records could not be set aside: " + error);
        }
    }

    // The regular files of the folder now: name -> {stat, bytes}.
    function folderFiles() {
        var files = new Map();
        FS.readdir(FOLDER).forEach(function (name) {
            if (name === "." || name === "..") { return; }
            var path = FOLDER + "/" + name;
            var stat = FS.stat(path);
            if (FS.isFile(stat.mode)) { files.set(name, {stat: stat, bytes: FS.readFile(path)}); }
        });
        return files;
    }

    function same(a, b) {
        if (!a || a.length !== b.length) { return false; }
        for (var i = 0; i < a.length; ++i) {
            if (a[i] !== b[i]) { return false; }
        }
        return true;
    }

    // One store of what changed since the last; done(error) when the database has it or not.
    function storeChanges(done) {
        if (db === null) {
            open(function (error) {
                if (error) { done(error); return; }
                stored.clear();  // a new connection: the database may have lost everything
                storeChanges(done);
            });
            return;
        }
        var files = folderFiles();
        var writes = [];
        files.forEach(function (file, name) {
            if (!same(stored.get(name), file.bytes)) { writes.push(name); }
        });
        var removals = [];
        stored.forEach(function (bytes, name) { if (!files.has(name)) { removals.push(name); } });
        if (!writes.length && !removals.length) {
            done(null);
            return;
        }
        var transaction;
        try {
            transaction = db.transaction(STORE, "readwrite");
            var store = transaction.objectStore(STORE);
            store.put({timestamp: new Date(), mode: FS.stat(FOLDER).mode}, FOLDER);
            writes.forEach(function (name) {
                var file = files.get(name);
                store.put({timestamp: file.stat.mtime, mode: file.stat.mode, contents: file.bytes},
                          FOLDER + "/" + name);
            });
            removals.forEach(function (name) { store.delete(FOLDER + "/" + name); });
        } catch (error) {
            done(error);
            return;
        }
        transaction.oncomplete = function () {
            writes.forEach(function (name) { stored.set(name, files.get(name).bytes); });
            removals.forEach(function (name) { stored.delete(name); });
            done(null);
        };
        transaction.onabort = function () { done(transaction.error || new Error("aborted")); };
        transaction.onerror = function (event) { event.preventDefault(); };
    }

    function closing(error) {
        return error && (error.name === "InvalidStateError" || error.name === "UnknownError" ||
                         /clos/i.test(String(error.message)));
    }

    // Stores the folder; a store asked for while one runs follows it. A connection the browser
    // closed (site data cleared while the game runs) is opened again and the whole folder is
    // written; a store the browser refuses (no room) is told to the player once, and the next
    // write tries again.
    function store() {
        var p = page();
        if (p.storing) {
            p.storeAgain = true;
            return;
        }
        p.storing = true;
        var reopened = false;
        var finish = function (error) {
            if (error && closing(error) && !reopened) {
                reopened = true;
                console.warn("The saves' database was closed (" + error.name +
                             "): it is opened again and the whole folder stored");
                db = null;
                storeChanges(finish);
                return;
            }
            if (error) {
                p.storeFailures += 1;
                if (error.name === "QuotaExceededError") {
                    console.warn("The browser has no room for the saves: " + error);
                    // The game tells the player, once a visit.
                    if (Module._plimbo_web_store_refused) { Module._plimbo_web_store_refused(); }
                } else {
                    console.warn("The saves could not be stored in the browser: " + error);
                    if (closing(error)) { db = null; }
                }
            } else {
                p.stored += 1;
            }
            if (p.storeAgain) {
                p.storeAgain = false;
                reopened = false;
                storeChanges(finish);
                return;
            }
            p.storing = false;
        };
        storeChanges(finish);
    }

    return {folder: FOLDER, read: readRecords, load: load, store: store};
})();
