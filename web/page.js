// The page around the game: the Module the game's script starts from, the page's own texts
// and messages, the back button, sound, full screen and the offline copy.
"use strict";

// The page's own texts, in the browser's language as the game's are (Korean for Korean,
// English for every other).
var PAGE_TEXTS = {
    en: {
        closed: "PLIMBO has closed.",
        playAgain: "Play again",
        updated: "PLIMBO has been updated. Reload to play the new version.",
        failed: "PLIMBO could not start.",
        reload: "Reload",
        secondTab: "PLIMBO is open in another tab: this one keeps no saves.",
        ok: "OK",
        fullScreen: "Full screen",
    },
    ko: {
        closed: "PLIMBO가 종료되었어요.",
        playAgain: "다시 하기",
        updated: "PLIMBO가 업데이트되었어요. 새로 고침하면 새 버전으로 플레이해요.",
        failed: "PLIMBO를 시작할 수 없어요.",
        reload: "새로 고침",
        secondTab: "PLIMBO가 다른 탭에서 열려 있어요. 이 탭에서는 저장되지 않아요.",
        ok: "확인",
        fullScreen: "전체 화면",
    },
};
var pageLanguage = (function () {
    var first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return /^ko\b/i.test(first) ? "ko" : "en";
})();
var pageText = PAGE_TEXTS[pageLanguage];
document.documentElement.lang = pageLanguage;

var Module = {
    canvas: document.getElementById("canvas"),
    print: function (text) { console.log(text); },
    printErr: function (text) {
        // The game's log: "[level] message" on the error stream.
        if (/^\[(error|exception)\]/.test(text)) { console.error(text); }
        else if (/^\[warning\]/.test(text)) { console.warn(text); }
        else { console.log(text); }
    },
    plimboPage: {
        onFirstFrame: function () {
            if (Module.plimboSecondTab) { showNotice(pageText.secondTab); }
            installOfflineCopy();
        },
        onClosed: function () { showMessage(pageText.closed, pageText.playAgain); },
        onVersionMismatch: function () { showMessage(pageText.updated, pageText.reload); },
        onFailed: function () { showMessage(pageText.failed, pageText.reload); },
    },
};

function showMessage(text, button) {
    document.getElementById("message-text").textContent = text;
    document.getElementById("message-button").textContent = button;
    document.getElementById("message").style.display = "flex";
}
document.getElementById("message-button").onclick = function () { location.reload(); };

// A notice that stays until the player dismisses it.
function showNotice(text) {
    document.getElementById("notice-text").textContent = text;
    document.getElementById("notice-button").textContent = pageText.ok;
    document.getElementById("notice").style.display = "block";
}
document.getElementById("notice-button").onclick = function () {
    document.getElementById("notice").style.display = "none";
};

var fullScreenButton = document.getElementById("fullscreen");
fullScreenButton.title = pageText.fullScreen;
fullScreenButton.setAttribute("aria-label", pageText.fullScreen);
fullScreenButton.onclick = function () {
    if (document.fullscreenElement) { document.exitFullscreen(); }
    else if (document.documentElement.requestFullscreen) { document.documentElement.requestFullscreen(); }
};

// The back button is the device's back key: one history entry is kept pushed, and going back
// from it tells the game and pushes it again.
history.pushState({plimbo: true}, "");
window.addEventListener("popstate", function () {
    history.pushState({plimbo: true}, "");
    if (Module._plimbo_web_back) { Module._plimbo_web_back(); }
});

// A tab that goes out of sight runs one frame at once: the pause reaches the game, and its
// saves the browser, before the browser stops the frames.
function frameNow() { if (Module._plimbo_web_frame_now) { Module._plimbo_web_frame_now(); } }
document.addEventListener("visibilitychange", function () { if (document.hidden) { frameNow(); } });
window.addEventListener("pagehide", frameNow);

// Browsers let a page sound only from an event that counts as the player's gesture: a key, a
// mouse press, or the end of a touch (a touch's start is not one, so sound would wait for the
// second touch). Every such event tries until the sound runs.
function resumeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") { sdl.audioContext.resume(); }
}
["touchend", "pointerup", "pointerdown", "mousedown", "keydown", "click"].forEach(function (name) {
    window.addEventListener(name, resumeSound, {capture: true});
});

// The page never scrolls, zooms, selects or opens a menu on the game.
["touchmove", "gesturestart", "dblclick"].forEach(function (name) {
    document.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
});
document.getElementById("canvas").addEventListener("contextmenu", function (event) {
    event.preventDefault();
});

// The offline copy installs once the game has run a few seconds: fetching and storing the whole
// site would otherwise compete with the first frames.
var OFFLINE_COPY_DELAY_MS = 5000;
function installOfflineCopy() {
    if (!("serviceWorker" in navigator)) { return; }
    setTimeout(function () {
        navigator.serviceWorker.register("sw.js").catch(function (error) {
            console.warn("No offline copy: " + error);
        });
    }, OFFLINE_COPY_DELAY_MS);
}
