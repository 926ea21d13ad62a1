// The game's clocks. The host loop sets them once per frame (and for each fixed step); game
// code only reads them, except for the time scale and the frame-rate target.
#pragma once

#include <cstdint>

struct Time {
    // Scaled seconds of this frame; inside a fixed step, the fixed delta times the scale.
    static float deltaTime();
    // Seconds of this frame without the time scale.
    static float unscaledDeltaTime();
    // Scaled seconds since the start (at the start of this frame or fixed step).
    static float time();
    // Unscaled seconds since the start.
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    // Seconds of one fixed step (1/60).
    static float fixedDeltaTime();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static int64_t frameCount();
    static bool inFixedStep();
};

// Written by the host loop only. Clocks count exact ticks so that frames of exactly 1/60 s
// add up without drift (1/60 s is 20,000,000 ticks).
struct TimeControl {
    static constexpr int64_t kTicksPerSecond = 1'200'000'000;
    static constexpr int64_t kFixedStepTicks = kTicksPerSecond / 60;

    static void BeginFrame(int64_t unscaledTicks, int64_t scaledTicks);
    // scaledTicksAtStep: the scaled time at which this fixed step stands.
    static void BeginFixedStep(int64_t scaledTicksAtStep);
    static void EndFixedStep();
    static int64_t ScaledTicks();
    static int64_t UnscaledTicks();
    static void Reset();
};
