// The stress scene running in the real frame loop: the seam's scene, the host loop, the
// renderer and a window (or off-screen surface) to draw in. One frame is one HostLoop frame
// of exactly 1/60 s of game time: the balls move, the trails sample, the world is drawn and
// presented.
#pragma once

#include <memory>
#include <string>

#include "BenchWindow.h"
#include "StressScene.h"
#include "engine/host.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/sdl/render/SceneRenderer.h"

class StressRig : private HostPlatform {
public:
    static constexpr unsigned kSeed = 20240611;

    StressRig();
    StressRig(const StressRig&) = delete;
    StressRig& operator=(const StressRig&) = delete;
    ~StressRig() override;

    // False, with the reason, when there is nothing to draw on or a font is missing.
    bool Open(std::string& error);
    void RunFrame();
    // Milliseconds of the last frame before its present: the game's and the renderer's work
    // on this thread, without the driver's drawing.
    double lastWorkMs() const { return _lastWorkMs; }

    BenchWindow& window() { return _window; }
    const StressScene& scene() const { return _scene; }
    const SceneRenderer& renderer() const { return *_renderer; }

private:
    void PumpEvents(FrameInput& input) override;
    int64_t FrameTicks() override;
    bool Suspended() const override { return false; }
    void Render() override;
    void EndFrame() override;

    HeadlessSystem _system;  // a fixed logical screen
    BenchWindow _window;
    StressScene _scene;
    std::unique_ptr<SceneRenderer> _renderer;
    HostLoop _loop;
    int64_t _frameStart = 0;
    double _lastWorkMs = 0.0;
};
