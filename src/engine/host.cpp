/*
 * Drives the game one frame at a time: a single FrameInput is filled by the platform or by a
 * source, applied to the polled input state, turned into callbacks on the behaviours, and then
 * used to run the updates. The tick accumulator and the fixed clock carry over between frames, so
 * time short of a whole fixed step is kept for later. Once the quit flag is set nothing here
 * clears it, and RunFrame refuses further frames.
 */
#include "engine/host.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui.h"

namespace {
// The size is read afresh on each turn and entries are fetched by index, so a callback may add
// behaviours without breaking the walk, and appended ones are visited in the same pass.
template <class Call>
void ForEachBehaviour(Call call) {
    const std::vector<Behaviour*>& list = Scene::Behaviours();
    for (size_t i = 0; i < list.size(); ++i) {  // the list may grow while it is walked
        Behaviour* b = list[i];
        if (b != nullptr && b->isActiveAndEnabled()) {
            call(*b);
        }
    }
}
}  // namespace

HostLoop::HostLoop(HostPlatform& platform) : _platform(platform) {
    // Steady frames reuse the lists' storage.
    for (FrameInput* input : {&_input, &_platformInput}) {
        input->events.reserve(16);
        input->touches.reserve(16);
        input->keys.reserve(16);
        input->clockReadings.reserve(8);
    }
}

void HostLoop::Start() {
    Scene::AwakeAndStartNewBehaviours();
}

void HostLoop::ReadInput() {
    if (_source == nullptr) {
        _input.Clear();
        _platform.PumpEvents(_input);
        return;
    }
    // The backend keeps its window running on its own input; only its quit reaches the loop.
    _platformInput.Clear();
    _platform.PumpEvents(_platformInput);
    for (const HostEvent& e : _platformInput.events) {
        if (e.kind == HostEvent::Kind::Quit) {
            _quit = true;
        }
    }
    _input.Clear();
    if (!_source->NextFrame(_input)) {
        _quit = true;
    }
}

void HostLoop::DeliverEvents() {
    for (const HostEvent& e : _input.events) {
        switch (e.kind) {
            case HostEvent::Kind::Focus:
                ForEachBehaviour([&](Behaviour& b) { b.OnApplicationFocus(e.value); });
                break;
            case HostEvent::Kind::Pause:
                ForEachBehaviour([&](Behaviour& b) { b.OnApplicationPause(e.value); });
                break;
            case HostEvent::Kind::Quit:
                _quit = true;
                break;
        }
    }
}

void HostLoop::RunFixedSteps(int64_t scaledTicks) {
    // The cap bounds the catch-up: a half-second frame adds only 1/3 s, and as less than one step
    // was left over, at most 20 steps run.
    _accumulator += scaledTicks < kMaxStepTicks ? scaledTicks : kMaxStepTicks;
    while (_accumulator >= TimeControl::kFixedStepTicks) {
        _accumulator -= TimeControl::kFixedStepTicks;
        _fixedClock += TimeControl::kFixedStepTicks;
        TimeControl::BeginFixedStep(_fixedClock);
        ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
        Physics::RunContactPass();
        TimeControl::EndFixedStep();
        ++_fixedSteps;
    }
}

bool HostLoop::RunFrame() {
    if (_quit) {
        return false;
    }
    InputControl::BeginFrame();
    ReadInput();
    // This exit drops the frame before it is applied, recorded, rendered or counted. Without a
    // source, quit is found in DeliverEvents instead, and that last frame still renders.
    if (_quit && _source != nullptr) {
        return false;  // the handed-in frames ran out, or the window closed
    }
    InputControl::Apply(_input);
    WallClockControl::BeginFrame(&_input, _source != nullptr);
    DeliverEvents();
    // Read once the events are delivered: a pause's save counts in the frame it happens in.
    const int64_t platformTicks = _platform.FrameTicks();
    // The platform's ticks are fetched even when a source overrides them, because they count from
    // the previous call; otherwise the first frame after a replay would span all of it.
    if (_source == nullptr) {
        _input.ticks = platformTicks;
        _input.suspended = _platform.Suspended();
    }
    if (!_quit && !_input.suspended) {
        RunUpdates();
    }
    WallClockControl::EndFrame();
    if (_recorder != nullptr) {
        _recorder->FrameRan(_input);
    }
    _platform.Render();
    _platform.EndFrame();
    ++_frames;
    return !_quit;
}

void HostLoop::RunUpdates() {
    Scene::AwakeAndStartNewBehaviours();
    UIInput::Process();  // button handlers run before the frame's updates
    const float scale = Time::timeScale();
    const int64_t unscaled = _input.ticks;
    // Scale 1 keeps the exact tick count. At scale 0.5 a 1/60 s frame gives half a step, so a
    // fixed step runs every second frame.
    const int64_t scaled =
        scale == 1.0f ? unscaled
                      : static_cast<int64_t>(std::llround(static_cast<double>(unscaled) * scale));
    TimeControl::BeginFrame(unscaled, scaled);
    RunFixedSteps(scaled);
    ForEachBehaviour([](Behaviour& b) { b.Update(); });
    RoutineRunner::Tick();
    ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
    if (_platform.Draws()) {
        RenderRegistry::SampleTrails(Time::time());
    }
}

void HostLoop::Run() {
    while (RunFrame()) {
    }
}
