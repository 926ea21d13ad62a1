// The frame loop. One thread; per frame, in this order:
//   1. pump input and window events; deliver focus and pause changes; interface clicks;
//   2. fixed steps: the scaled frame delta (clamped to 1/3 s) goes into an accumulator, and
//      while it holds a whole fixed delta (1/60 s) one step runs: the behaviours' fixed-step
//      update, then the physics contact pass. With time scale 0 no step runs;
//   3. the behaviours' per-frame update;  4. the routine runner;  5. the late update;
//   6. trails sample their objects (when the backend draws at all), then the backend renders
//      and presents.
// Time is counted in exact ticks, so frames of exactly 1/60 s run exactly one step each.
//
// All that comes from outside comes as one FrameInput a frame, which the loop applies: the
// backend's, or one handed in by a replay in its place. A recorder sees every frame's value
// once the frame has run.
#pragma once

#include <cstdint>

#include "engine/frameinput.h"

// What a backend provides to the loop.
class HostPlatform {
public:
    virtual ~HostPlatform() = default;
    // Reads window and input events into the frame's input: focus, pause and quit events,
    // touches, pointer, buttons and keys.
    virtual void PumpEvents(FrameInput& input) = 0;
    // Unscaled ticks (TimeControl::kTicksPerSecond) since the previous call.
    virtual int64_t FrameTicks() = 0;
    // Minimised, or the window lost a focus it had: the game's updates pause.
    virtual bool Suspended() const = 0;
    virtual void Render() = 0;
    // Whether any picture can ever be drawn. A host that never draws lets the trails go
    // unsampled: their points only ever reach the picture.
    virtual bool Draws() const { return true; }
    // Presents and waits for the next frame (vsync and the frame limiter).
    virtual void EndFrame() = 0;
};

// Frames handed in instead of the backend's (a replay). The backend's own input still goes to
// the backend's caller: a viewer's controls are not the game's.
class FrameInputSource {
public:
    virtual ~FrameInputSource() = default;
    // The next frame's input; false when there is none left (the loop then quits).
    virtual bool NextFrame(FrameInput& input) = 0;
};

// Sees each frame's input once the frame has run, its clock readings included.
class FrameInputRecorder {
public:
    virtual ~FrameInputRecorder() = default;
    virtual void FrameRan(const FrameInput& input) = 0;
};

class HostLoop {
public:
    explicit HostLoop(HostPlatform& platform);

    // Creation and start of every behaviour in the scene (the root's "on creation" and
    // "on start").
    void Start();
    // One frame; false once a quit event has been delivered.
    bool RunFrame();
    // Frames until quit.
    void Run();

    // nullptr: the backend's input again.
    void SetInputSource(FrameInputSource* source) { _source = source; }
    void SetInputRecorder(FrameInputRecorder* recorder) { _recorder = recorder; }
    // The input of the frame that ran last (or runs now).
    const FrameInput& frameInput() const { return _input; }

    int64_t frames() const { return _frames; }
    int64_t fixedSteps() const { return _fixedSteps; }
    bool quitting() const { return _quit; }

    static constexpr int64_t kMaxStepTicks = 400'000'000;  // 1/3 s

private:
    // The backend's input, or the source's in its place (quitting when it has run out).
    void ReadInput();
    void DeliverEvents();
    void RunUpdates();
    void RunFixedSteps(int64_t scaledTicks);

    HostPlatform& _platform;
    FrameInputSource* _source = nullptr;
    FrameInputRecorder* _recorder = nullptr;
    FrameInput _input;
    FrameInput _platformInput;
    int64_t _accumulator = 0;
    int64_t _fixedClock = 0;
    int64_t _frames = 0;
    int64_t _fixedSteps = 0;
    bool _quit = false;
};
