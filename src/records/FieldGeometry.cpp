// Every size, position, speed and depth of the play field. "Default" values describe the
// field at scale 1; "current" ones scale them by the level's ratio, so the field grows with
// the level while a ball's radius depends only on its own number.
#include <cstdint>

#include "engine/startstate.h"
#include "records/FieldGeometry.h"

namespace {
float CurrentRatio() {
    return FieldGeometry::GetScaleRatio(FieldGeometry::_CurrentLevel);
}

// L * 4 + 4, widened so that a level read from a damaged save cannot overflow.
float DepthSteps() {
    return static_cast<float>(int64_t{FieldGeometry::_CurrentLevel} * 4 + 4);
}
}  // namespace

float FieldGeometry::_BallRadius_Default() {
    return 1.0f;
}
float FieldGeometry::_LineWidth_Default() {
    return 0.1f;
}
float FieldGeometry::_StageWidth_Default() {
    return 24.0f;
}
float FieldGeometry::_StageHeight_Default() {
    return 19.8f;
}
float FieldGeometry::_CameraWidth_Default() {
    return 24.0f;
}
Vector3 FieldGeometry::_Position_Down_Default() {
    return Vector3::down() * 11.0f;
}
Vector3 FieldGeometry::_Position_Up_Default() {
    return Vector3::up() * 11.0f;
}
// Deliberately not 0.24f: a chain at speed ratio 1 travels exactly this float per step.
float FieldGeometry::_BallSpeedPerFrame_Default() {
    return 0.24000047f;
}
float FieldGeometry::_VerticalLine_Left_X_Default() {
    return -6.0f;
}
float FieldGeometry::_VerticalLine_Right_X_Default() {
    return 6.0f;
}
float FieldGeometry::_HorizontalLine_Down_Y_Default() {
    return -6.0f;
}
float FieldGeometry::_HorizontalLine_Up_Y_Default() {
    return 6.0f;
}
float FieldGeometry::_MergeSpeedRatio() {
    return 1.5f;
}
float FieldGeometry::_BallGap() {
    return 0.1f;
}

float FieldGeometry::_BallRadius_Current() {
    return CurrentRatio();
}
float FieldGeometry::_LineWidth_Current() {
    return CurrentRatio() * _LineWidth_Default();
}
float FieldGeometry::_StageWidth_Current() {
    return CurrentRatio() * _StageWidth_Default();
}
float FieldGeometry::_StageHeight_Current() {
    return CurrentRatio() * _StageHeight_Default();
}
float FieldGeometry::_CameraWidth_Current() {
    return CurrentRatio() * _CameraWidth_Default();
}

// From the stage width, not its height: at every level they sit at y = +-(R * 12 - R).
Vector3 FieldGeometry::_Position_Down_Current() {
    return Vector3::down() * (_StageWidth_Current() * 0.5f - _BallRadius_Current());
}
Vector3 FieldGeometry::_Position_Up_Current() {
    return Vector3::up() * (_StageWidth_Current() * 0.5f - _BallRadius_Current());
}

float FieldGeometry::_VerticalLine_Left_X_Current() {
    return CurrentRatio() * _VerticalLine_Left_X_Default();
}
float FieldGeometry::_VerticalLine_Right_X_Current() {
    return CurrentRatio() * _VerticalLine_Right_X_Default();
}
float FieldGeometry::_HorizontalLine_Down_Y_Current() {
    return CurrentRatio() * _HorizontalLine_Down_Y_Default();
}
float FieldGeometry::_HorizontalLine_Up_Y_Current() {
    return CurrentRatio() * _HorizontalLine_Up_Y_Default();
}

float FieldGeometry::GetScaleRatio(int power) {
    return static_cast<float>(power) * 0.1f + 0.9f;
}
float FieldGeometry::GetBallRadius_ByPower(int power) {
    return GetScaleRatio(power);
}
float FieldGeometry::GetStageHeight_ByPower(int power) {
    return GetScaleRatio(power) * _StageHeight_Default();
}
float FieldGeometry::GetStageWidth_ByPower(int power) {
    return GetScaleRatio(power) * _StageWidth_Default();
}

// Bigger numbers relative to the level sit nearer the viewer, so they draw over smaller ones.
float FieldGeometry::GetBallModelZ(int power) {
    const float t = static_cast<float>(int64_t{power} - 1) / DepthSteps();
    return Mathf::Lerp(-0.3f, -0.5f, t);
}

float FieldGeometry::GetBallZGap() {
    return GetBallModelZ(2) - GetBallModelZ(1);
}

Vector3 FieldGeometry::_ShadowPositionOffset() {
    return (Vector3::left() + Vector3::down() * 2.0f) * _StageWidth_Current() * 0.005f;
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(FieldGeometry::_CurrentLevel);
}  // namespace
