/*
 * Bridges C++ to the browser page: each WebPage function passes its arguments, as plain C values,
 * to a JavaScript body that works on the Module object or a browser API. Storing, copying and
 * sharing finish after the call has returned, so their failures reach only the browser console.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, plimbo_page_second_tab, (), {
    return Module.plimboSecondTab ? 1 : 0;
});

EM_JS(void, plimbo_page_store_files, (), {
    const page = Module.plimboPage;
    if (page.storing) {
        // The running copy may have missed the newest changes, so one more is noted. Three calls
        // during one copy still lead to a single further copy.
        page.storeAgain = true;
        return;
    }
    page.storing = true;
    const done = function(error) {
        if (error) {
            console.error("The saves could not be stored in the browser: " + error);
        }
        if (page.storeAgain) {
            page.storeAgain = false;
            // `storing` stays true through the repeat, so calls made meanwhile set the flag again
            // and no two copies overlap.
            FS.syncfs(false, done);
            return;
        }
        page.storing = false;
        page.stored += 1;
    };
    FS.syncfs(false, done);
});

// The text becomes a JavaScript string before the call returns, as the C++ buffer need not outlive
// it.
EM_JS(void, plimbo_page_copy_text, (const char* text, int announce), {
    const value = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        console.warn("This browser has no clipboard for the game");
        return;
    }
    navigator.clipboard.writeText(value).then(function() {
        if (announce) {
            Module._plimbo_web_copied();
        }
    }, function(error) {
        console.warn("The clipboard refused the text: " + error);
    });
});

EM_JS(int, plimbo_page_share_text, (const char* text), {
    if (!navigator.share) {
        // Zero reaches the caller as false, which lets it choose another way to share.
        return 0;
    }
    navigator.share({text: UTF8ToString(text)}).catch(function(error) {
        // Dismissing the sheet also lands here, after 1 was returned, so it does not count as a
        // missing share sheet.
        console.info("Share closed: " + error);
    });
    return 1;
});

EM_JS(void, plimbo_page_mark_first_frame, (), {
    Module.plimboPage.firstFrame = performance.now();
    if (Module.plimboPage.onFirstFrame) {
        Module.plimboPage.onFirstFrame();
    }
});

EM_JS(void, plimbo_page_show_closed, (), {
    if (Module.plimboPage.onClosed) {
        Module.plimboPage.onClosed();
    }
});
// clang-format on

namespace WebPage {

bool SecondTab() {
    return plimbo_page_second_tab() != 0;
}

void StoreFiles() {
    plimbo_page_store_files();
}

void CopyText(const std::string& text, bool announce) {
    plimbo_page_copy_text(text.c_str(), announce ? 1 : 0);
}

bool ShareText(const std::string& text) {
    return plimbo_page_share_text(text.c_str()) != 0;
}

void MarkFirstFrame() {
    plimbo_page_mark_first_frame();
}

void ShowClosed() {
    plimbo_page_show_closed();
}

}  // namespace WebPage
