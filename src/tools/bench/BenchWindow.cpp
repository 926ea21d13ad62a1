/*
 * Opens a place to draw, shows frames there and times the steps of showing one. Open tries the
 * display first and an in-memory surface second, and must succeed before a frame is shown. From
 * then on the window pointer chooses the path in Present, description and PumpEvents.
 */
#include "BenchWindow.h"

#include <chrono>
#include <cstring>

#include "Benchmark.h"
#include "platform/sdl/render/SceneRenderer.h"

namespace {
using Clock = std::chrono::steady_clock;

// The renderer's glFinish, found through SDL, whose GL renderers keep their context current.
void (*FindGlFinish(SDL_Renderer* renderer))() {
    SDL_RendererInfo info{};
    // Only the first six characters are compared, so "opengles2" passes too. Other drivers get
    // null, and PresentInStages then skips the wait.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return nullptr;
    }
    return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}
}  // namespace

// The renderer goes before the window or surface it draws on, and the video subsystem last. It is
// quit only if Open started it, since SDL counts these calls.
BenchWindow::~BenchWindow() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool BenchWindow::Open(int width, int height) {
    _width = width;
    _height = height;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        _videoStarted = true;
        _window = SDL_CreateWindow("plimbo-bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_SHOWN);
        if (_window != nullptr) {
            _renderer = CreatePreferredRenderer(_window, false);
        }
        if (_renderer != nullptr) {
            _glFinish = FindGlFinish(_renderer);
            return true;
        }
    }
    // Saved before the calls below can overwrite SDL's message. It stays set when the surface
    // works, so a non-empty error() does not mean that Open failed.
    _error = SDL_GetError();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    return _renderer != nullptr;
}

std::string BenchWindow::description() const {
    SDL_RendererInfo info{};
    if (_renderer == nullptr || SDL_GetRendererInfo(_renderer, &info) != 0) {
        return "none";
    }
    if (_window == nullptr) {
        return std::string(info.name) + " on an off-screen surface";
    }
    const char* video = SDL_GetCurrentVideoDriver();
    return std::string(info.name) + " in a window on " + (video != nullptr ? video : "?");
}

void BenchWindow::Present() {
    if (_window != nullptr) {
        SDL_RenderPresent(_renderer);
    } else {
        // Runs the queued drawing commands, so that the work falls within this frame.
        SDL_RenderFlush(_renderer);
    }
}

PresentStages BenchWindow::PresentInStages() {
    PresentStages stages;
    const Clock::time_point start = Clock::now();
    // The software renderer does its drawing inside this call, so there its cost counts as submit
    // and draw is close to zero.
    SDL_RenderFlush(_renderer);
    const Clock::time_point submitted = Clock::now();
    if (_glFinish != nullptr) {
        _glFinish();
    }
    const Clock::time_point drawn = Clock::now();
    Present();
    stages.submit = Milliseconds(submitted - start);
    stages.draw = Milliseconds(drawn - submitted);
    stages.show = Milliseconds(Clock::now() - drawn);
    return stages;
}

void BenchWindow::PumpEvents() {
    if (_window == nullptr) {
        return;
    }
    SDL_Event event;
    // Events are thrown away; emptying the queue keeps the window responsive to the desktop.
    while (SDL_PollEvent(&event) != 0) {
    }
}
