/*
 * Implements the interpolation, clamping and transform arithmetic of the value types. TRS builds a
 * matrix from position, angles and scale, the product chains such matrices, and the Multiply
 * methods apply them to points or directions.
 */
#include "engine/math.h"

#include <algorithm>

#include "engine/trig.h"

// NaN fails both comparisons and is returned unchanged.
float Mathf::Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

float Mathf::Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

int Mathf::Clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Because b - a is rounded, t = 1 may give a value slightly different from b.
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Equal ends give 0 instead of dividing by zero. Reversed ends work: from 20 to 10, the value 15
// gives -5 / -10 = 0.5.
float Mathf::InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Color Color::Lerp(Color p, Color q, float t) {
    t = Mathf::Clamp01(t);
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
}

// Entry (r, c) is row r of a times column c of b, so the product applies b first and then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[k][r] * b.m[c][k];
            }
            out.m[c][r] = sum;
        }
    }
    return out;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    // The game's own cos and sin: world positions feed the contacts.
    const auto [cx, sx] = Trig::CosSinDegrees(eulerDegrees.x);
    const auto [cy, sy] = Trig::CosSinDegrees(eulerDegrees.y);
    const auto [cz, sz] = Trig::CosSinDegrees(eulerDegrees.z);
    // R = Ry * Rx * Rz: z first, then x, then y.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4x4 out;
    // Scale multiplies whole columns, so it acts before the rotation. With z = 90 degrees and
    // scale (2, 1, 1), the first column is about (0, 2, 0): the x axis turns to y at double
    // length.
    out.m[0][0] = r00 * scale.x;
    out.m[0][1] = r10 * scale.x;
    out.m[0][2] = r20 * scale.x;
    out.m[1][0] = r01 * scale.y;
    out.m[1][1] = r11 * scale.y;
    out.m[1][2] = r21 * scale.y;
    out.m[2][0] = r02 * scale.z;
    out.m[2][1] = r12 * scale.z;
    out.m[2][2] = r22 * scale.z;
    out.m[3][0] = position.x;
    out.m[3][1] = position.y;
    out.m[3][2] = position.z;
    return out;
}

// Ignores the bottom row and does no perspective divide, so it suits matrices whose bottom row is
// 0, 0, 0, 1, as TRS makes them.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Lengths carry no sign, so a scale of -2 reads back as 2.
Vector3 Matrix4x4::GetScale() const {
    return {Vector3(m[0][0], m[0][1], m[0][2]).magnitude(),
            Vector3(m[1][0], m[1][1], m[1][2]).magnitude(),
            Vector3(m[2][0], m[2][1], m[2][2]).magnitude()};
}
