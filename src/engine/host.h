// The frame loop. One thread; per frame, in this order:
//   1. pump input and window events; deliver focus and pause changes; interface clicks;
//   2. fixed steps: the scaled frame delta (clamped to 1/3 s) goes into an accumulator, and
//      while it holds a whole fixed delta (1/60 s) one step runs: the behaviours' fixed-step
//      update, then the physics contact pass. With time scale 0 no step runs;
//   3. the behaviours' per-frame update;  4. the routine runner;  5. the late update;
//   6. trails sample their objects (when the backend draws at all), then the backend renders
//      and presents.
// Time is counted in exact ticks, so frames of exactly 1/60 s run exactly one step each.
#pragma once

#include <cstdint>
#include <vector>

struct HostEvent {
    enum class Kind { Focus, Pause, Quit };
    Kind kind;
    bool value = false;
};

// What a backend provides to the loop.
class HostPlatform {
public:
    virtual ~HostPlatform() = default;
    // Reads window and input events into InputControl; appends focus, pause and quit events.
    virtual void PumpEvents(std::vector<HostEvent>& events) = 0;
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

    int64_t frames() const { return _frames; }
    int64_t fixedSteps() const { return _fixedSteps; }
    bool quitting() const { return _quit; }

    static constexpr int64_t kMaxStepTicks = 400'000'000;  // 1/3 s

private:
    void DeliverEvents();
    void RunFixedSteps(int64_t scaledTicks);

    HostPlatform& _platform;
    std::vector<HostEvent> _events;
    int64_t _accumulator = 0;
    int64_t _fixedClock = 0;
    int64_t _frames = 0;
    int64_t _fixedSteps = 0;
    bool _quit = false;
};
