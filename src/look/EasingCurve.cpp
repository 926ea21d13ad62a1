/*
 * Samples the cubic in Horner form and holds both ends constant.
 */
#include "look/EasingCurve.h"

float EasingCurve::Evaluate(float time) const {
    if (!(time > 0.0f)) {
        return 0.0f;
    }
    if (time >= 1.0f) {
        return 1.0f;
    }
    return ((_cubic * time + _square) * time + _linear) * time;
}
