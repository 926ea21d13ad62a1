/*
 * Opens, paints once and closes a plain SDL window. Open starts SDL, then makes the window and its
 * renderer, and undoes the earlier steps if a later one fails. A non-null renderer therefore means
 * that everything is ready for DrawFirstFrame and, at the end, Close.
 */
#include "BareWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The game's logical screen and the share of the display's usable height its window takes.
constexpr int kLogicalWidth = 1080;
constexpr int kLogicalHeight = 1920;
constexpr float kDisplayHeightShare = 0.85f;
constexpr int kMinimumWindowHeight = 480;

SDL_Window* OpenWindow() {
    SDL_Rect usable{0, 0, kLogicalWidth, kLogicalHeight};
    // Falls back to the full display bounds; the logical size set above remains if neither call
    // fills the rectangle.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    // A usable height of 1040 gives a window 884 high and, at 9:16, 497 wide. The minimum wins on
    // small displays.
    const int height =
        std::max(kMinimumWindowHeight,
                 static_cast<int>(std::lround(static_cast<float>(usable.h) * kDisplayHeightShare)));
    const int width =
        static_cast<int>(std::lround(static_cast<double>(height) * kLogicalWidth / kLogicalHeight));
    SDL_Window* window =
        SDL_CreateWindow("PLIMBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window != nullptr) {
        // Multiplying before dividing keeps the integer result exact: 480 * 1080 / 1920 = 270.
        SDL_SetWindowMinimumSize(window, kMinimumWindowHeight * kLogicalWidth / kLogicalHeight,
                                 kMinimumWindowHeight);
    }
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    // At default priority this is only a preference: a driver chosen through the environment still
    // wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    return renderer;
}
}  // namespace

namespace BareWindow {

Opened Open() {
    // Hints go in before SDL_Init so that they are in place when the video system starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "PLIMBO");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start the video system: %s\n", SDL_GetError());
        return {};
    }
    Opened opened;
    opened.window = OpenWindow();
    opened.renderer = opened.window != nullptr ? OpenRenderer(opened.window) : nullptr;
    if (opened.renderer == nullptr) {
        // The error is printed before the clean-up, whose own SDL calls could replace it.
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        if (opened.window != nullptr) {
            SDL_DestroyWindow(opened.window);
        }
        SDL_Quit();
        return {};
    }
    return opened;
}

void DrawFirstFrame(SDL_Renderer* renderer) {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void Close(const Opened& opened) {
    // Reverse order of creation: the renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(opened.renderer);
    SDL_DestroyWindow(opened.window);
    SDL_Quit();
}

}  // namespace BareWindow
