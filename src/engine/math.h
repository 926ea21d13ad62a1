// Shared value types of the seam: single-precision vectors, colors and the 4x4 matrix of a
// transform. All arithmetic stays in float so results match on every build (the build turns
// off floating-point contraction).
#pragma once

#include <cmath>
#include <cstdint>

// A pair of floats passed by value; the arithmetic works on each component and returns a new
// vector.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xIn, float yIn) : x(xIn), y(yIn) {}

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // Compares exactly, with no tolerance: results that differ by one rounding step are unequal,
    // and a vector holding NaN does not equal itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

// Three floats, also used for flat positions, with z left at 0.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z and the implicit constructor let {x, y} stand wherever a Vector3 is expected.
    constexpr Vector3(float xIn, float yIn, float zIn = 0.0f) : x(xIn), y(yIn), z(zIn) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    // There is no check for zero: dividing by it gives infinite or NaN components.
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    // Goes through operator+, so both forms round alike.
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared; the limit must then be squared too, so
    // a length under 5 means a result under 25.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Interpolation with the factor clamped to [0, 1], component by component.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // A factor outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
};

// Four float channels. Default construction gives transparent black, while the constructor with
// three channels gives an opaque color.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float rIn, float gIn, float bIn, float aIn = 1.0f)
        : r(rIn), g(gIn), b(bIn), a(aIn) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Sums are not clamped, so white plus white has 2 in every channel, alpha included.
    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator-(Color p, Color q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    // Alpha is scaled with the rest: white times 0.5 is half transparent, unlike gray(), which is
    // opaque.
    friend constexpr Color operator*(Color p, float d) {
        return {p.r * d, p.g * d, p.b * d, p.a * d};
    }
    friend constexpr Color operator*(float d, Color p) { return p * d; }
    friend constexpr Color operator/(Color p, float d) {
        return {p.r / d, p.g / d, p.b / d, p.a / d};
    }
    friend constexpr bool operator==(Color p, Color q) = default;

    // Clamps t to [0, 1] and blends alpha like the other channels.
    static Color Lerp(Color p, Color q, float t);
};

namespace Mathf {
inline constexpr float PI = 3.14159274f;
// Multiplies degrees into radians: 180 gives PI.
inline constexpr float Deg2Rad = PI / 180.0f;
float Clamp01(float t);
float Clamp(float value, float lo, float hi);
// Arguments that mix int and float, such as an int value with float bounds, make the call
// ambiguous; convert them to one type first.
int Clamp(int value, int lo, int hi);
// a + (b - a) * clamp01(t), evaluated in float.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// The inverse of Lerp: where value lies between a and b, clamped to [0, 1]; from 10 to 20, the
// value 15 gives 0.5.
float InverseLerp(float a, float b, float value);
}  // namespace Mathf

// Column-major 4x4 matrix (m[column][row]); transforms points as M * (x, y, z, 1).
struct Matrix4x4 {
    // Each inner brace is a column, not a row. The default is the identity, so code that fills
    // only the upper three rows keeps a valid bottom row.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Translation * RotationZXY(euler degrees, as common engines apply them) * Scale.
    static Matrix4x4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);
    // Order matters: for a child's matrix under a parent's, write parent * child.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // Includes the translation, as positions need.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Leaves the translation out, for directions and offsets; rotation and scale still apply, so a
    // unit vector may change length.
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Length of the transformed x and y basis vectors (the world scale of a 2D object).
    Vector3 GetScale() const;
};
