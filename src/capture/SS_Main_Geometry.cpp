// The capture scene's field at _CurrentLevel: the game's proportions, one stage width across.
#include <cstdint>

#include "capture/SS_Main.h"
#include "engine/math.h"

namespace {
constexpr float kModelZ_Low = -0.3f;
constexpr float kModelZ_High = -0.5f;

// L * 4 + 4, widened so that an extreme level cannot overflow.
float DepthSteps() {
    return static_cast<float>(int64_t{SS_Main::_CurrentLevel} * 4 + 4);
}
}  // namespace

float SS_Main::_StageWidth_Default() {
    return (static_cast<float>(_CurrentLevel) * 0.1f + 0.9f) * 24.0f;
}

float SS_Main::_BallSpeedPerFrame_Default() {
    return _StageWidth_Default() * 0.6f * 0.0166667f;
}

float SS_Main::_BallGap() {
    return 0.1f;
}

float SS_Main::GetBallRadius_ByPower(int power) {
    return static_cast<float>(power) * 0.1f + 0.9f;
}

float SS_Main::GetBallModelZ(int power) {
    const float t = static_cast<float>(power - 1) / DepthSteps();
    return Mathf::Lerp(kModelZ_Low, kModelZ_High, t);
}

float SS_Main::GetBallZGap() {
    return GetBallModelZ(2) - GetBallModelZ(1);
}
