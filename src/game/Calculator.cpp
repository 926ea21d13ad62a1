/*
 * Pure helpers that keep no state, though the two ratio functions read the screen size again at
 * each call. Angles go in and out in degrees, and the Vector3 overloads drop z and reuse the
 * Vector2 versions.
 */
#include "game/Calculator.h"

#include <cmath>

#include "engine/trig.h"
#include "platform/system.h"

namespace {
constexpr float kRad2Deg = 360.0f / (Mathf::PI * 2.0f);
constexpr float kMinHeightRatio = 1.5f;
constexpr float kMaxWidthRatio = 0.6666667f;

bool ScreenHasSize() {
    return System::screenWidth() > 0 && System::screenHeight() > 0;
}

float Wrap360(float angle) {
    // fmod keeps the sign of its input, so a turn is added and wrapped again: -30 becomes 330, and
    // 390 becomes 30.
    return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
}
}  // namespace

// A screen without a size yet (a window being created) gets the bound instead of infinity.
float Calculator::GetScreenHeightRatio() {
    if (!ScreenHasSize()) {
        return kMinHeightRatio;
    }
    const float ratio =
        static_cast<float>(System::screenHeight()) / static_cast<float>(System::screenWidth());
    return ratio > kMinHeightRatio ? ratio : kMinHeightRatio;
}

float Calculator::GetScreenWidthRatio() {
    if (!ScreenHasSize()) {
        return kMaxWidthRatio;
    }
    const float ratio =
        static_cast<float>(System::screenWidth()) / static_cast<float>(System::screenHeight());
    return ratio < kMaxWidthRatio ? ratio : kMaxWidthRatio;
}

float Calculator::GetAngleGap(float angle1, float angle2) {
    const float a = Wrap360(angle1);
    const float b = Wrap360(angle2);
    const float hi = a > b ? a : b;
    const float lo = a > b ? b : a;
    // A gap over half a turn is measured across zero: 350 and 10 differ by 340, so the result is
    // 10 + 360 - 350 = 20.
    return hi - lo > 180.0f ? lo + 360.0f - hi : hi - lo;
}

Vector2 Calculator::Vector2XYForce(float angle, float power) {
    // The offset is subtracted here and added in XYMeter2Angle; keep both in step or a round trip
    // shifts the angle.
    const Trig::CosSin theta = Trig::CosSinDegrees(angle - _angleOffset);
    return {power * theta.cos, power * theta.sin};
}

float Calculator::XYMeter2Angle(Vector2 v) {
    return Trig::Atan2(v.y, v.x) * kRad2Deg + _angleOffset;
}

float Calculator::XYMeter2Angle(Vector3 v) {
    return XYMeter2Angle(Vector3To2(v));
}

float Calculator::XYMeter2Power(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Calculator::XYMeter2Power(Vector3 v) {
    return XYMeter2Power(Vector3To2(v));
}

Vector3 Calculator::Vector2To3(Vector2 v) {
    return {v.x, v.y, 0.0f};
}

Vector2 Calculator::Vector3To2(Vector3 v) {
    return {v.x, v.y};
}

float Calculator::GetCircleRound(float radius) {
    return radius * 6.2831855f;
}
