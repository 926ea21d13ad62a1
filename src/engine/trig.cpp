// Range reduction to [-pi/4, pi/4] and Cephes' single-precision minimax polynomials for sin,
// cos and atan: float throughout, no fused multiply-add, so every build rounds alike.
#include "engine/trig.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = 1.57079632679490f;
constexpr float kQuarterPi = 0.785398163397448f;
constexpr float kTwoOverPi = 0.636619772367581f;
constexpr float kDegreesToRadians = 0.0174532925199433f;
// pi/2 in three parts, the first two short enough that k times them is exact for |k| < 2^15.
constexpr float kHalfPi1 = 1.5703125f;
constexpr float kHalfPi2 = 4.837512969970703125e-4f;
constexpr float kHalfPi3 = 7.54978995489188216e-8f;
// Beyond this |k| the reduction loses its accuracy (still the same bits on every build).
constexpr float kLargestReduced = 1.0e15f;

float SinPolynomial(float r) {
    const float z = r * r;
    return ((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * r + r;
}

float CosPolynomial(float r) {
    const float z = r * r;
    return ((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z *
               z -
           0.5f * z + 1.0f;
}

// cos and sin of k * pi/2 + r; adding 0 turns a -0 into +0.
Trig::CosSin InQuadrant(int64_t k, float r) {
    const float s = SinPolynomial(r);
    const float c = CosPolynomial(r);
    switch (k & 3) {
        case 0:
            return {c + 0.0f, s + 0.0f};
        case 1:
            return {-s + 0.0f, c + 0.0f};
        case 2:
            return {-c + 0.0f, -s + 0.0f};
        default:
            return {s + 0.0f, -c + 0.0f};
    }
}

// The nearest whole number, halves away from zero; |x| stays far below 2^63.
int64_t Nearest(float x) {
    return static_cast<int64_t>(x >= 0.0f ? x + 0.5f : x - 0.5f);
}

// atan of x >= 0.
float AtanPositive(float x) {
    float base = 0.0f;
    if (x > 2.414213562373095f) {  // tan(3 pi / 8)
        base = kHalfPi;
        x = -1.0f / x;
    } else if (x > 0.4142135623730950f) {  // tan(pi / 8)
        base = kQuarterPi;
        x = (x - 1.0f) / (x + 1.0f);
    }
    const float z = x * x;
    return base +
           (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z -
            3.33329491539e-1f) *
               z * x +
           x;
}
}  // namespace

namespace Trig {
CosSin CosSinRadians(float radians) {
    if (!(std::fabs(radians) <= kLargestReduced)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    const int64_t k = Nearest(radians * kTwoOverPi);
    const float kf = static_cast<float>(k);
    const float r = ((radians - kf * kHalfPi1) - kf * kHalfPi2) - kf * kHalfPi3;
    return InQuadrant(k, r);
}

CosSin CosSinDegrees(float degrees) {
    if (!std::isfinite(degrees)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    // fmod is exact on every C library; so is taking the nearest multiple of 90 off a value
    // below 360.
    const float d = std::fmod(degrees, 360.0f);
    const int64_t k = Nearest(d / 90.0f);
    const float r = d - static_cast<float>(k) * 90.0f;
    return InQuadrant(k, r * kDegreesToRadians);
}

float Sin(float radians) {
    return CosSinRadians(radians).sin;
}

float Cos(float radians) {
    return CosSinRadians(radians).cos;
}

float Atan(float x) {
    if (std::isnan(x) || x == 0.0f) {
        return x;  // keeps the sign of a zero
    }
    return x < 0.0f ? -AtanPositive(-x) : AtanPositive(x);
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const bool yNegative = std::signbit(y);
    if (std::isinf(x) && std::isinf(y)) {
        const float a = x > 0.0f ? kQuarterPi : 3.0f * kQuarterPi;
        return yNegative ? -a : a;
    }
    if (x == 0.0f) {
        if (y == 0.0f) {
            return std::signbit(x) ? (yNegative ? -kPi : kPi) : y;
        }
        return yNegative ? -kHalfPi : kHalfPi;
    }
    const float a = Atan(y / x);
    if (x > 0.0f) {
        return a;
    }
    return yNegative ? a - kPi : a + kPi;
}
}  // namespace Trig
