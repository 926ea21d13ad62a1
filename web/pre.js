// Runs inside the game's script before main(). As soon as the script has loaded, while the wasm
// still compiles, the saves' database is opened and the lock that keeps a second tab from
// writing saves is asked for. Once the wasm is up (the file system writes into its memory), the
// saves folder is mounted from IndexedDB and read. main() starts once all have answered.
Module.plimboPage = Object.assign({storing: false, storeAgain: false, stored: 0, firstFrame: null},
                                  Module.plimboPage || {});
var PLIMBO_SAVES = "/plimbo";
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
    // The file system keeps the connection and reads through it; a failure here is met again,
    // and reported, when the folder is read.
    IDBFS.getDB(PLIMBO_SAVES, function () {});
    Module.plimboSecondTab = false;
    if (navigator.locks && navigator.locks.request) {
        addRunDependency("plimbo-lock");
        navigator.locks.request("plimbo-saves", {ifAvailable: true}, function (lock) {
            Module.plimboSecondTab = lock === null;
            removeRunDependency("plimbo-lock");
            // Held for as long as the page lives.
            return lock === null ? undefined : new Promise(function () {});
        });
    }
});
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir(PLIMBO_SAVES);
    FS.mount(IDBFS, {}, PLIMBO_SAVES);
    addRunDependency("plimbo-saves");
    FS.syncfs(true, function (error) {
        if (error) {
            console.warn("The saves could not be read from the browser: " + error);
        }
        removeRunDependency("plimbo-saves");
    });
});
