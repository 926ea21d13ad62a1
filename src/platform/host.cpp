/*
 * Drives the game one frame at a time. RunFrame collects the platform's events, hands them to the
 * behaviours, then runs the fixed steps, updates, routines and late updates before the platform
 * renders. Fixed steps spend an accumulator of scaled ticks whose remainder carries into the next
 * frame. A quit event sets a flag that skips the game's part of that frame and ends Run.
 */
#include "platform/host.h"

#include <cmath>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {
template <class Call>
void ForEachBehaviour(Call call) {
    // Indexing survives a reallocation when a callback adds behaviours, and the walk also reaches
    // the added ones.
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
    _events.reserve(16);
}

void HostLoop::Start() {
    Scene::AwakeAndStartNewBehaviours();
}

void HostLoop::DeliverEvents() {
    for (const HostEvent& e : _events) {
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
    _events.clear();
}

void HostLoop::RunFixedSteps(int64_t scaledTicks) {
    // The cap bounds the steps one long frame can cause. Below it, a remainder of 0.4 step plus a
    // frame of 0.7 runs one step and leaves 0.1.
    _accumulator += scaledTicks < kMaxStepTicks ? scaledTicks : kMaxStepTicks;
    while (_accumulator >= TimeControl::kFixedStepTicks) {
        _accumulator -= TimeControl::kFixedStepTicks;
        _fixedClock += TimeControl::kFixedStepTicks;
        TimeControl::BeginFixedStep(_fixedClock);
        ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
        // Contacts are tested after the step's FixedUpdate calls and before EndFixedStep, so
        // trigger callbacks run inside the step too.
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
    _platform.PumpEvents(_events);
    DeliverEvents();
    const int64_t unscaled = _platform.FrameTicks();
    if (!_quit && !_platform.Suspended()) {
        Scene::AwakeAndStartNewBehaviours();
        UIInput::Process();  // button handlers run before the frame's updates
        const float scale = Time::timeScale();
        // At scale 0.5, 20,000,000 ticks become 10,000,000; at 0 none are added, so no fixed step
        // runs while Update still does.
        const int64_t scaled =
            scale == 1.0f
                ? unscaled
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
    // Suspended and quitting frames still render, end and count.
    _platform.Render();
    _platform.EndFrame();
    ++_frames;
    return !_quit;
}

void HostLoop::Run() {
    while (RunFrame()) {
    }
}
