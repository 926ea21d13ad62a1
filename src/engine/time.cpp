/*
 * Holds the clocks as whole ticks in one static record and turns them into float seconds only when
 * they are read. BeginFrame moves the frame clocks on; between BeginFixedStep and EndFixedStep,
 * time and deltaTime answer for the fixed step instead.
 */
#include "engine/time.h"
#include "engine/startstate.h"

namespace {
struct Clock {
    int64_t deltaTicks = 0;
    int64_t unscaledDeltaTicks = 0;
    int64_t scaledTicks = 0;
    int64_t unscaledTicks = 0;
    int64_t fixedTicks = 0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

// Divides in double, so large tick counts are rounded to float only once, at the end: 20,000,000
// ticks give about 0.016667.
float Seconds(int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) /
                              static_cast<double>(TimeControl::kTicksPerSecond));
}
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] { State() = Clock{}; });
}  // namespace

float Time::deltaTime() {
    const Clock& c = State();
    return c.inFixedStep ? fixedDeltaTime() * c.timeScale : Seconds(c.deltaTicks);
}
float Time::unscaledDeltaTime() {
    return Seconds(State().unscaledDeltaTicks);
}
float Time::time() {
    const Clock& c = State();
    return Seconds(c.inFixedStep ? c.fixedTicks : c.scaledTicks);
}
float Time::realtimeSinceStartup() {
    return Seconds(State().unscaledTicks);
}
float Time::timeScale() {
    return State().timeScale;
}
// A negative scale becomes 0, so it cannot make the fixed step's delta negative.
void Time::setTimeScale(float scale) {
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::fixedDeltaTime() {
    return 1.0f / 60.0f;
}
int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int64_t Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedStep() {
    return State().inFixedStep;
}

// Deltas are replaced and totals grow. The caller has already applied the time scale: at half
// speed a 1/60 s frame passes 20,000,000 unscaled and 10,000,000 scaled ticks.
void TimeControl::BeginFrame(int64_t unscaledTicks, int64_t scaledTicks) {
    Clock& c = State();
    c.unscaledDeltaTicks = unscaledTicks;
    c.deltaTicks = scaledTicks;
    c.scaledTicks += scaledTicks;
    c.unscaledTicks += unscaledTicks;
    ++c.frameCount;
}

// Leaves the frame's own clocks alone, so they read as before once EndFixedStep is called.
void TimeControl::BeginFixedStep(int64_t scaledTicksAtStep) {
    State().fixedTicks = scaledTicksAtStep;
    State().inFixedStep = true;
}

void TimeControl::EndFixedStep() {
    State().inFixedStep = false;
}
int64_t TimeControl::ScaledTicks() {
    return State().scaledTicks;
}
int64_t TimeControl::UnscaledTicks() {
    return State().unscaledTicks;
}

// Carries the frame-rate target over, unlike the reset registered with StartState, which puts it
// back to -1 too.
void TimeControl::Reset() {
    const int target = State().targetFrameRate;
    State() = Clock{};
    State().targetFrameRate = target;
}
