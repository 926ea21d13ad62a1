// Where the benchmarks draw: a window on the renderer the game would use (SDL's "opengl"
// driver, batched), with vsync off so frames run as fast as they can; or, without a display,
// an off-screen surface drawn by the software renderer.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/system.h"

// The device as the benchmarks present it: a fixed logical screen, nothing else.
class BenchSystem : public SystemBackend {
public:
    BenchSystem(int width, int height) : _width(width), _height(height) {}
    SystemLanguage Language() const override { return SystemLanguage::English; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Other; }
    int ScreenWidth() const override { return _width; }
    int ScreenHeight() const override { return _height; }
    void SetSleepTimeout(SleepTimeout) override {}
    void OpenURL(const std::string&) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }
    std::string PersistentDataPath() const override { return "./"; }
    std::string DataPath() const override { return "./"; }
    void SetClipboardText(const std::string&) override {}

private:
    int _width;
    int _height;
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
    void PumpEvents();

private:
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    int _width = 0;
    int _height = 0;
    std::string _error;
};
