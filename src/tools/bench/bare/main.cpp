// plimbo-bare: the floor the game's start-up is measured against, on the bare window. It draws
// the first frame; with --first-frame-report it then prints when that present returned, as the
// game does, and quits; with --loop it clears and presents 60 frames a second until the window
// is closed (the floor of a window that shows something); without either, it stays until the
// window is closed. plimbo-bench compares the game's start-up, peak memory and CPU with this
// program's.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "BareWindow.h"

namespace {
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
    const BareWindow::Opened opened = BareWindow::Open();
    if (opened.renderer == nullptr) {
        return 1;
    }
    BareWindow::DrawFirstFrame(opened.renderer);
    if (report) {
        const auto presented = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame-presented %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count()));
        std::fflush(stdout);
    } else if (loop) {
        LoopUntilClosed(opened.renderer);
    } else {
        WaitForClose();
    }
    BareWindow::Close(opened);
    return 0;
}
