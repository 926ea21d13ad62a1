// The game's own trigonometry. A C library's sinf, cosf and atan2f may round differently from
// another's (glibc's and the browser build's differ by a unit in the last place on about one
// argument in a hundred), and a game must play the same on every build: these are polynomials
// evaluated with + - * / in float alone, so their results are the same bits everywhere (the
// build keeps floating-point contraction off). Rendering and sound may keep the C library's.
#pragma once

namespace Trig {
struct CosSin {
    float cos = 1.0f;
    float sin = 0.0f;
};

// Cosine and sine of an angle in degrees; exact at every multiple of 90 (0 or +-1, never -0).
CosSin CosSinDegrees(float degrees);
// Cosine and sine of an angle in radians; within two units in the last place for |x| up to
// 50000, and the same bits on every build for any argument. NaN for infinities and NaN.
CosSin CosSinRadians(float radians);
float Sin(float radians);
float Cos(float radians);
// The arctangent in radians, in [-pi/2, pi/2]; within four units in the last place.
float Atan(float x);
// The angle of (x, y) in radians, in [-pi, pi], with the C library's signs at the axes; within
// four units in the last place.
float Atan2(float y, float x);
}  // namespace Trig
