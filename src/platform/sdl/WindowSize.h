// The game window's sizes in screen points: the first size (a share of the display's height,
// the logical screen's 9:16 shape) and the smallest the window may become, below which the
// interface's captions and the balls' numbers stop being readable. Header-only, so that the
// benchmarks open the same window without the desktop backend.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Letterbox.h"

namespace WindowSize {
constexpr int kMinimumWidth = 270;
constexpr int kMinimumHeight = 480;
constexpr float kDisplayHeightShare = 0.85f;

// The opening size on a display whose usable area is `usableHeight` points tall.
inline SDL_Point Initial(int usableHeight) {
    const int height = std::max(
        kMinimumHeight,
        static_cast<int>(std::lround(static_cast<float>(usableHeight) * kDisplayHeightShare)));
    const int width = static_cast<int>(std::lround(
        static_cast<double>(height) * Letterbox::kLogicalWidth / Letterbox::kLogicalHeight));
    return {width, height};
}

// The size grown to the minimum where it falls short: a window manager that ignores the
// window's size hints (or none at all) can make a window of any size.
inline SDL_Point AtLeastMinimum(SDL_Point size) {
    return {std::max(size.x, kMinimumWidth), std::max(size.y, kMinimumHeight)};
}
}  // namespace WindowSize
