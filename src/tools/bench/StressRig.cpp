/*
 * Runs the stress scene through the host loop and times each frame's work. Open has to succeed
 * before the first RunFrame, because it makes the renderer that Render draws with. RunFrame notes
 * the start time and hands over to the loop, which calls back into the overrides here; EndFrame
 * takes the elapsed time and only then presents.
 */
#include "StressRig.h"

#include <chrono>

#include "engine/time.h"
#include "platform/system.h"

namespace {
int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

StressRig::StressRig()
    : _system({.screenWidth = StressScene::kWidth,
               .screenHeight = StressScene::kHeight,
               .dataDirectory = "./"}),
      _loop(static_cast<HostPlatform&>(*this)) {}

StressRig::~StressRig() {
    // The scene's objects point at materials that _scene owns, so they are cleared here, before
    // the members are destroyed.
    Scene::Clear();
    _renderer.reset();
    System::Install(nullptr);  // the screen goes with the rig
}

bool StressRig::Open(std::string& error) {
    System::Install(&_system);
    Scene::Clear();
    TimeControl::Reset();
    if (!_window.Open(StressScene::kWidth, StressScene::kHeight)) {
        error = "no window and no software renderer: " + _window.error();
        return false;
    }
    if (!_scene.Build(kSeed)) {
        error = "the stress scene's fonts are missing (fonts-comfortaa, fonts-nanum)";
        return false;
    }
    _renderer = std::make_unique<SceneRenderer>(_window.renderer());
    _loop.Start();
    return true;
}

void StressRig::PumpEvents(FrameInput& /*input*/) {
    _window.PumpEvents();
}

int64_t StressRig::FrameTicks() {
    // A constant, not measured time: a slow frame advances the game no further than a fast one.
    return TimeControl::kFixedStepTicks;
}

void StressRig::Render() {
    _renderer->Draw(_window.viewport());
}

void StressRig::RunFrame() {
    _frameStart = NowNanoseconds();
    _loop.RunFrame();
}

void StressRig::EndFrame() {
    _lastWorkMs = static_cast<double>(NowNanoseconds() - _frameStart) * 1e-6;
    _window.Present();
}
