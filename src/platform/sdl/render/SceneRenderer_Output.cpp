// Where pictures go: the window's renderer, and the logical screen's place in an output.
#include <cmath>

#include "engine/log.h"
#include "platform/sdl/render/SceneRenderer.h"
#include "platform/system.h"

// Opens an SDL renderer in up to two attempts, the default driver choice first and the software
// one second, and separately works out the centred rectangle that keeps the logical screen's
// proportions inside an output. The two functions share no state. The caller owns the returned
// renderer, and gets null once both attempts have failed.
SDL_Renderer* CreatePreferredRenderer(SDL_Window* window, bool vsync) {
    // Default priority: an SDL_RENDER_DRIVER in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    // Naming a driver makes SDL 2 leave batching off by default, so it is requested explicitly,
    // before creation reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, sync);
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing with the software renderer");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("Renderer: ") + info.name);
    }
    return renderer;
}

SDL_Rect FitLogicalScreen(int outputWidth, int outputHeight) {
    const int screenW = System::screenWidth();
    const int screenH = System::screenHeight();
    if (screenW <= 0 || screenH <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return {0, 0, outputWidth > 0 ? outputWidth : 0, outputHeight > 0 ? outputHeight : 0};
    }
    // The smaller ratio keeps both sides inside: 1920x1080 in 1280x960 scales by 2/3 to 1280x720,
    // placed at (0, 120).
    const double scale = std::min(static_cast<double>(outputWidth) / screenW,
                                  static_cast<double>(outputHeight) / screenH);
    const int w = std::min(outputWidth, static_cast<int>(std::lround(screenW * scale)));
    const int h = std::min(outputHeight, static_cast<int>(std::lround(screenH * scale)));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}
