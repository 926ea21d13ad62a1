// The bare page: the bare window in the browser. It draws the first frame, records on the page
// when that present returned (Module.bareFirstFrame, milliseconds since the navigation, as the
// game records Module.plimboPage.firstFrame) and leaves the canvas to the browser, which shows
// the frame once main() returns. scripts/bench-web compares the game's first frame with it.
#include <emscripten.h>

#include "BareWindow.h"

// clang-format off
EM_JS(void, bare_mark_first_frame, (), {
    Module.bareFirstFrame = performance.now();
});
// clang-format on

int main() {
    const BareWindow::Opened opened = BareWindow::Open();
    if (opened.renderer == nullptr) {
        return 1;
    }
    BareWindow::DrawFirstFrame(opened.renderer);
    bare_mark_first_frame();
    return 0;
}
