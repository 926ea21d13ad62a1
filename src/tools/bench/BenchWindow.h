// Where the benchmarks draw: a window on the renderer the game would use (SDL's "opengl"
// driver, batched), with vsync off so frames run as fast as they can; or, without a display,
// an off-screen surface drawn by the software renderer.
#pragma once

#include <SDL.h>

#include <string>

// One present, stage by stage, in ms.
struct PresentStages {
    double submit = 0.0;  // the driver takes the frame's commands (on this thread)
    double draw = 0.0;    // the driver finishes drawing them (0 when it is not OpenGL)
    double show = 0.0;    // the frame goes to the window
};

class BenchWindow {
public:
    BenchWindow() = default;
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    ~BenchWindow();

    // False (with the reason in error()) when neither a window nor a surface can be had.
    bool Open(int width, int height);
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Rect viewport() const { return {0, 0, _width, _height}; }
    // "opengl in a window on x11", "software on an off-screen surface", ...
    std::string description() const;
    const std::string& error() const { return _error; }
    // Shows the frame: present on a window, finish drawing on a surface.
    void Present();
    // Presents as Present does, but waits for each stage in turn to time it. The wait for the
    // driver to finish drawing costs a little, so plain frames are timed with Present.
    PresentStages PresentInStages();
    void PumpEvents();

private:
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    void (*_glFinish)() = nullptr;  // the renderer's own OpenGL, when it draws with one
    bool _videoStarted = false;
    int _width = 0;
    int _height = 0;
    std::string _error;
};
