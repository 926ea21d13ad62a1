#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(int, plimbo_page_second_tab, (), {
    return Module.plimboSecondTab ? 1 : 0;
});

EM_JS(void, plimbo_page_store_files, (), {
    Module.plimboSaves.store();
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

EM_JS(void, plimbo_page_open_address, (const char* address), {
    // The page opened has no hold on this one.
    const opened = window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    if (opened) {
        opened.opener = null;
    }
});

EM_JS(char*, plimbo_page_address, (), {
    return stringToNewUTF8(location.origin + location.pathname);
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

void OpenAddress(const std::string& address) {
    plimbo_page_open_address(address.c_str());
}

std::string Address() {
    char* address = plimbo_page_address();
    std::string text = address != nullptr ? address : "";
    std::free(address);
    return text;
}

void MarkFirstFrame() {
    plimbo_page_mark_first_frame();
}

void ShowClosed() {
    plimbo_page_show_closed();
}

}  // namespace WebPage
