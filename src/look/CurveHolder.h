// Static access to the four shared easing curves. The holder is a component whose curves are
// authored with the scene; Initialize finds it and every caller then uses the static getters.
#pragma once

#include "engine/scene.h"
#include "look/EasingCurve.h"

class CurveHolder : public Component {
public:
    ~CurveHolder() override;

    static void Initialize();

    static EasingCurve _LinearRising();
    // Ease-in.
    static EasingCurve _AcceleratedRising();
    // Ease-out.
    static EasingCurve _DeAcceleratedRising();
    // S-shaped.
    static EasingCurve _TangentRising();

    static inline CurveHolder* _instance = nullptr;

    // Authored curves; these defaults are the game's shapes.
    EasingCurve _linearRising = EasingCurve::Linear();
    EasingCurve _acceleratedRising = EasingCurve::EaseIn();
    EasingCurve _deAcceleratedRising = EasingCurve::EaseOut();
    EasingCurve _tangentRising = EasingCurve::SShaped();

protected:
    CurveHolder() = default;

private:
    static const CurveHolder& Instance();
};
