// A script runs only with the wasm of its own version: a deploy caught half way (or a cache
// holding part of one) must not start new code on old WebAssembly. The build writes the
// version into this script (PLIMBO_VERSION, first line) and into the wasm, as its custom
// section "plimbo.version"; the wasm is compiled while it downloads, as the runtime would, and
// instantiated only when the two agree. Otherwise the page says so and offers a reload.
Module.instantiateWasm = function (imports, receiveInstance) {
    "use strict";
    var versionOf = function (module) {
        var sections = WebAssembly.Module.customSections(module, "plimbo.version");
        return sections.length ? new TextDecoder().decode(sections[0]) : "";
    };
    var compile = function () {
        var response = fetch(wasmBinaryFile, {credentials: "same-origin"});
        if (WebAssembly.compileStreaming) {
            return WebAssembly.compileStreaming(response).catch(function (error) {
                console.warn("The game's wasm did not compile while it downloaded: " + error);
                return fetch(wasmBinaryFile, {credentials: "same-origin"}).then(function (again) {
                    return again.arrayBuffer();
                }).then(function (bytes) { return WebAssembly.compile(bytes); });
            });
        }
        return response.then(function (r) { return r.arrayBuffer(); })
            .then(function (bytes) { return WebAssembly.compile(bytes); });
    };
    compile().then(function (module) {
        var found = versionOf(module);
        var expected = typeof PLIMBO_VERSION === "string" ? PLIMBO_VERSION : "";
        if (found !== expected) {
            console.warn("The game's script is version " + (expected || "unknown") + " but its wasm is " +
                         (found || "of no version") + ": not starting");
            Module.plimboPage.versionMismatch = true;
            if (Module.plimboPage.onVersionMismatch) { Module.plimboPage.onVersionMismatch(); }
            return;
        }
        return WebAssembly.instantiate(module, imports).then(function (instance) {
            receiveInstance(instance, module);
        });
    }).catch(function (error) {
        console.error("The game could not start: " + error);
        if (Module.plimboPage.onFailed) { Module.plimboPage.onFailed(); }
    });
    return {};
};
