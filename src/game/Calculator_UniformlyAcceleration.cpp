/*
 * Solves evenly slowed motion to rest for whichever two quantities the caller lacks. The functions
 * keep no state; results go out through the reference parameters, and each second result is
 * computed from the first or from the same inputs.
 */
#include "game/Calculator_UniformlyAcceleration.h"

#include <cmath>

void Calculator_UniformlyAcceleration::Calculate_InitialSpeed_N_Duration(float moveDistance,
                                                                         float acceleration,
                                                                         float& initialSpeed,
                                                                         float& duration) {
    // Acceleration must be above 0: at 0 the next line divides 0 by 0. Distance 2 with
    // acceleration 4 gives speed sqrt(16) = 4 and duration 1.
    initialSpeed = std::sqrt(2.0f * moveDistance * acceleration);
    duration = initialSpeed / acceleration;
}

void Calculator_UniformlyAcceleration::Calculate_Acceleration_N_InitialSpeed(float moveDistance,
                                                                             float duration,
                                                                             float& acceleration,
                                                                             float& initialSpeed) {
    initialSpeed = 2.0f * moveDistance / duration;
    acceleration = initialSpeed / duration;
}

void Calculator_UniformlyAcceleration::Calculate_Acceleration_N_MoveDistance(float initialSpeed,
                                                                             float duration,
                                                                             float& acceleration,
                                                                             float& moveDistance) {
    acceleration = initialSpeed / duration;
    // The average speed is half the initial one: speed 4 over duration 1 covers 2.
    moveDistance = initialSpeed * duration * 0.5f;
}
