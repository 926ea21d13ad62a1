// A motion that starts at some speed and slows down evenly to rest: from two of distance d,
// deceleration a, initial speed v and duration t, the other two.
#pragma once

class Calculator_UniformlyAcceleration {
public:
    // v = sqrt(2 d a), t = v / a.
    static void Calculate_InitialSpeed_N_Duration(float moveDistance, float acceleration,
                                                  float& initialSpeed, float& duration);
    // v = 2 d / t, a = v / t.
    static void Calculate_Acceleration_N_InitialSpeed(float moveDistance, float duration,
                                                      float& acceleration, float& initialSpeed);
    // a = v / t, d = v t / 2.
    static void Calculate_Acceleration_N_MoveDistance(float initialSpeed, float duration,
                                                      float& acceleration, float& moveDistance);
};
