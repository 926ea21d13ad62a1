// Runs inside the game's script before main(). As soon as the script has loaded, while the wasm
// still compiles, the saves are read from the browser's storage and the lock that keeps a
// second tab from writing saves is asked for. Once the wasm is up (the file system writes into
// its memory), the saves folder is filled with what was read (saves.js). main() starts once
// both have answered.
Module.plimboPage = Object.assign({storing: false, storeAgain: false, stored: 0, storeFailures: 0,
                                   firstFrame: null},
                                  Module.plimboPage || {});
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
    Module.plimboSaves.read();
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
    FS.mkdir(Module.plimboSaves.folder);
    addRunDependency("plimbo-saves");
    Module.plimboSaves.load(function () { removeRunDependency("plimbo-saves"); });
});
