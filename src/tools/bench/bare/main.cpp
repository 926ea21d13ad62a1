// plimbo-bare: the least a program can do to show the game's window. It starts SDL's video the
// way the game's host does, opens a window of the same size with the same flags and hints, makes
// a renderer with the same driver preference and flags, clears it to black and presents once.
// With --first-frame-report it then prints when that present returned, as the game does, and
// quits; with --loop it clears and presents 60 frames a second until the window is closed
// (the floor of a window that shows something); without either, it stays until the window is
// closed. plimbo-bench compares the game's start-up, peak memory and CPU with this program's.
//
// It deliberately shares no code with the game: whatever the game links in or does before its
// first frame is what the comparison shows. Keep it in step with the host's window set-up.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {
// The game's logical screen and the share of the display's usable height its window takes.
constexpr int kLogicalWidth = 1080;
constexpr int kLogicalHeight = 1920;
constexpr float kDisplayHeightShare = 0.85f;
constexpr int kMinimumWindowHeight = 480;

SDL_Window* OpenWindow() {
    SDL_Rect usable{0, 0, kLogicalWidth, kLogicalHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const int height =
        std::max(kMinimumWindowHeight,
                 static_cast<int>(std::lround(static_cast<float>(usable.h) * kDisplayHeightShare)));
    const int width =
        static_cast<int>(std::lround(static_cast<double>(height) * kLogicalWidth / kLogicalHeight));
    SDL_Window* window =
        SDL_CreateWindow("PLIMBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window != nullptr) {
        SDL_SetWindowMinimumSize(window, kMinimumWindowHeight * kLogicalWidth / kLogicalHeight,
                                 kMinimumWindowHeight);
    }
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    return renderer;
}

// As the game's first frame: events first, then the picture.
void DrawFrame(SDL_Renderer* renderer) {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void WaitForClose() {
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
}

bool QuitAsked() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return true;
        }
    }
    return false;
}

// 60 frames a second on a grid of their own, sleeping between them.
void LoopUntilClosed(SDL_Renderer* renderer) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    Clock::time_point next = Clock::now();
    while (!QuitAsked()) {
        SDL_SetRenderDrawColor(renderer, 16, 16, 16, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        next += period;
        const Clock::time_point now = Clock::now();
        if (next < now - period) {
            next = now;  // late by more than a frame: start the grid afresh
        }
        std::this_thread::sleep_until(next);
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    const bool report = argc > 1 && std::strcmp(argv[1], "--first-frame-report") == 0;
    const bool loop = argc > 1 && std::strcmp(argv[1], "--loop") == 0;
    if (argc > 2 || (argc > 1 && !report && !loop)) {
        std::fprintf(stderr, "usage: %s [--first-frame-report | --loop]\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "PLIMBO");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = OpenWindow();
    SDL_Renderer* renderer = window != nullptr ? OpenRenderer(window) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    DrawFrame(renderer);
    if (report) {
        const auto presented = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame-presented %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count()));
        std::fflush(stdout);
    } else if (loop) {
        LoopUntilClosed(renderer);
    } else {
        WaitForClose();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
