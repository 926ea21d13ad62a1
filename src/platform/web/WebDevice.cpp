#include "platform/web/WebDevice.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, plimbo_device_can_vibrate, (), {
    const touch = navigator.maxTouchPoints > 0 ||
        (window.matchMedia && window.matchMedia("(pointer: coarse)").matches);
    return typeof navigator.vibrate === "function" && touch ? 1 : 0;
});

EM_JS(void, plimbo_device_vibrate, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (error) {
        console.info("The browser refused to vibrate: " + error);
    }
});

EM_JS(int, plimbo_device_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches
        ? 1 : 0;
});
// clang-format on

namespace WebDevice {

bool CanVibrate() {
    return plimbo_device_can_vibrate() != 0;
}

void Vibrate(int milliseconds) {
    plimbo_device_vibrate(milliseconds);
}

bool PrefersReducedMotion() {
    return plimbo_device_prefers_reduced_motion() != 0;
}

}  // namespace WebDevice
