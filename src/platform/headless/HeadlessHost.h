// The frame loop's platform without a window. Every frame lasts exactly 1/60 s of a virtual
// clock; input, focus, pause and quit come from whoever drives it (the simulator's script),
// always on the next frame. The app starts focused and is told so on its first frame, as a
// phone app is at launch. While it has lost focus or is paused, the loop still counts frames
// but the game's updates stop, and fingers that were down are cancelled, as on the desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/headless/VirtualClock.h"

class HeadlessHost : public HostPlatform {
public:
    // Draws the current scene into a PNG file of the given size; false on failure (logged).
    using ScreenshotRenderer = std::function<bool(const std::string& path, int width, int height)>;

    explicit HeadlessHost(HeadlessSystem& system) : _system(system) {}

    ScriptedInput& input() { return _input; }
    const VirtualClock& clock() const { return _clock; }
    bool hasFocus() const { return _hasFocus; }
    bool paused() const { return _paused; }

    // Focus and pause changes for the next frame, delivered in the order queued; one that
    // changes nothing is not delivered.
    void QueueFocus(bool hasFocus);
    void QueuePause(bool paused);
    // As the window's close button: a pause change (unless paused), so state is saved, then
    // quit. The game's own System::Quit ends the same way.
    void QueueQuit();

    void SetScreenshotRenderer(ScreenshotRenderer renderer) { _screenshot = std::move(renderer); }
    bool canScreenshot() const { return static_cast<bool>(_screenshot); }
    // Draws the scene as the last frame left it, at the virtual screen's size.
    bool Screenshot(const std::string& path) const;

    void PumpEvents(FrameInput& input) override;
    int64_t FrameTicks() override;
    bool Suspended() const override { return !_hasFocus || _paused; }
    void Render() override {}
    // Only screenshots draw.
    bool Draws() const override { return canScreenshot(); }
    void EndFrame() override {}

private:
    void Deliver(const HostEvent& event, std::vector<HostEvent>& events);

    HeadlessSystem& _system;
    ScriptedInput _input;
    VirtualClock _clock;
    ScreenshotRenderer _screenshot;
    std::vector<HostEvent> _queued;
    bool _launched = false;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitSent = false;
};
