// Plain math helpers on floats and vectors: screen ratios, angles in degrees (counter-clockwise
// from +x) and conversions between 2- and 3-component vectors.
#pragma once

#include "engine/math.h"

class Calculator {
public:
    static constexpr float _angleOffset = 0.0f;

    // max(height / width, 1.5) of the screen in pixels.
    static float GetScreenHeightRatio();
    // min(width / height, 0.6666667) of the screen in pixels.
    static float GetScreenWidthRatio();
    // The smaller angle between two directions, in [0, 180].
    static float GetAngleGap(float angle1, float angle2);
    static Vector2 Vector2XYForce(float angle, float power);
    static float XYMeter2Angle(Vector2 v);
    static float XYMeter2Angle(Vector3 v);
    static float XYMeter2Power(Vector2 v);
    static float XYMeter2Power(Vector3 v);
    static Vector3 Vector2To3(Vector2 v);
    static Vector2 Vector3To2(Vector3 v);
    static float GetCircleRound(float radius);
};
