#include "platform/headless/HeadlessHost.h"

#include "engine/log.h"

void HeadlessHost::QueueFocus(bool hasFocus) {
    _queued.push_back({HostEvent::Kind::Focus, hasFocus});
}

void HeadlessHost::QueuePause(bool paused) {
    _queued.push_back({HostEvent::Kind::Pause, paused});
}

void HeadlessHost::QueueQuit() {
    _queued.push_back({HostEvent::Kind::Quit, false});
}

// As the desktop does: only real changes go out, a finger on the glass is cancelled when the
// app leaves the foreground, and quitting pauses first so the game saves as on a phone.
void HeadlessHost::Deliver(const HostEvent& event, std::vector<HostEvent>& events) {
    if (_quitSent) {
        return;
    }
    if (event.kind == HostEvent::Kind::Quit) {
        Deliver({HostEvent::Kind::Pause, true}, events);
        _quitSent = true;
        events.push_back(event);
        return;
    }
    bool& state = event.kind == HostEvent::Kind::Focus ? _hasFocus : _paused;
    if (state == event.value) {
        return;
    }
    const bool wasSuspended = Suspended();
    state = event.value;
    if (Suspended() && !wasSuspended) {
        _input.CancelAll();
    }
    events.push_back(event);
}

void HeadlessHost::PumpEvents(FrameInput& input) {
    std::vector<HostEvent>& events = input.events;
    if (!_launched) {
        _launched = true;  // the app has focus from its first frame, as on a phone
        events.push_back({HostEvent::Kind::Focus, true});
    }
    for (const HostEvent& event : _queued) {
        Deliver(event, events);
    }
    _queued.clear();
    if (_system.QuitRequested()) {
        Deliver({HostEvent::Kind::Quit, false}, events);
    }
    _input.ApplyNextFrame(input);
}

int64_t HeadlessHost::FrameTicks() {
    _clock.AdvanceFrame();
    return VirtualClock::kFrameTicks;
}

bool HeadlessHost::Screenshot(const std::string& path) const {
    if (!_screenshot) {
        Log::Error("Screenshot " + path + " not written: no renderer is installed");
        return false;
    }
    return _screenshot(path, _system.ScreenWidth(), _system.ScreenHeight());
}
