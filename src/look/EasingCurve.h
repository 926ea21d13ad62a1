// A rise from 0 to 1 over normalised time: one cubic Hermite segment from (0, 0) to (1, 1),
// shaped by its slopes at the two ends, as an editor's curve with two keys. Slopes in [0, 3]
// keep it monotone. Outside [0, 1] it holds its end values, so a caller may sample past 1.
#pragma once

class EasingCurve {
public:
    constexpr EasingCurve() = default;

    static constexpr EasingCurve FromSlopes(float startSlope, float endSlope) {
        // Hermite basis folded into c3*t^3 + c2*t^2 + c1*t; with integer slopes the
        // coefficients are exact and the curve reaches 1 exactly at t = 1.
        return EasingCurve(startSlope + endSlope - 2.0f, 3.0f - 2.0f * startSlope - endSlope,
                           startSlope);
    }
    static constexpr EasingCurve Linear() { return FromSlopes(1.0f, 1.0f); }
    // Starts slowly, ends fast: t^2.
    static constexpr EasingCurve EaseIn() { return FromSlopes(0.0f, 2.0f); }
    // Starts fast, ends slowly: 2t - t^2.
    static constexpr EasingCurve EaseOut() { return FromSlopes(2.0f, 0.0f); }
    // Flat at both ends: 3t^2 - 2t^3.
    static constexpr EasingCurve SShaped() { return FromSlopes(0.0f, 0.0f); }

    // Progress at a normalised time; 0 at or before 0 (and for NaN), 1 at or after 1.
    float Evaluate(float time) const;

private:
    constexpr EasingCurve(float cubic, float square, float linear)
        : _cubic(cubic), _square(square), _linear(linear) {}

    float _cubic = 0.0f;
    float _square = 0.0f;
    float _linear = 1.0f;
};
