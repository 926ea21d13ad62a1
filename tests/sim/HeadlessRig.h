// The headless backends installed around a tiny scene: one probe object that records what the
// game would see each frame. Everything global is put back to its start on both ends.
#pragma once

#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "platform/audio.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"

class Probe : public Behaviour {
public:
    struct Frame {
        std::vector<Touch> touches;
        bool escapeDown = false;
        bool mouseDown = false;
        Vector2 mouse;
    };
    std::vector<std::string> events;  // "focus1", "pause0", "update", in order
    std::vector<Frame> frames;        // one per update

    // Input is sampled inside the update, where game code would read it, and one Frame is stored
    // for each "update" event.
    void Update() override {
        events.push_back("update");
        Frame frame;
        for (int i = 0; i < Input::touchCount(); ++i) {
            frame.touches.push_back(Input::GetTouch(i));
        }
        frame.escapeDown = Input::GetKeyDown(KeyCode::Escape);
        frame.mouseDown = Input::GetMouseButton(0);
        frame.mouse = Input::mousePosition();
        frames.push_back(frame);
    }
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus1" : "focus0"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause1" : "pause0"); }
};

class HeadlessRig {
public:
    // The order matters: the restore would undo the installs if it came later, and the probe must
    // be in the scene before the loop starts.
    HeadlessRig() {
        StartState::Restore();
        System::Install(&system);
        Audio::Install(&audio);
        probe = GameObject::Create("Probe")->AddComponent<Probe>();
        loop.Start();
    }
    // Runs while the members still exist, so the globals are reset before system and audio are
    // destroyed.
    ~HeadlessRig() { StartState::Restore(); }
    // A copy would have its own backends while the globals still led to the first rig's.
    HeadlessRig(const HeadlessRig&) = delete;
    HeadlessRig& operator=(const HeadlessRig&) = delete;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
    }
    // Needs at least one update before it: back() on an empty vector is undefined.
    const Probe::Frame& lastFrame() const { return probe->frames.back(); }

    // Each member is built from ones above it (host from system, audio from the host's clock, loop
    // from host), so keep this order.
    HeadlessSystem system;
    HeadlessHost host{system};
    HeadlessAudio audio{host.clock()};
    HostLoop loop{host};
    Probe* probe = nullptr;
};
