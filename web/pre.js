// Runs inside the game's script as soon as it has loaded, while the wasm still compiles: the
// saves folder is mounted from IndexedDB and read, and the lock that keeps a second tab from
// writing saves is asked for. main() starts once both have answered.
Module.plimboPage = Object.assign({storing: false, storeAgain: false, stored: 0, firstFrame: null},
                                  Module.plimboPage || {});
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
    FS.mkdir("/plimbo");
    FS.mount(IDBFS, {}, "/plimbo");
    addRunDependency("plimbo-saves");
    FS.syncfs(true, function (error) {
        if (error) {
            console.warn("The saves could not be read from the browser: " + error);
        }
        removeRunDependency("plimbo-saves");
    });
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
