#include "look/CurveHolder.h"

#include "look/CurveHolder_Imp.h"
#include "platform/log.h"

void CurveHolder::Initialize() {
    static CurveHolder_Imp holder;
    _instance = &holder;
}

EasingCurve CurveHolder::_LinearRising() {
    return Instance()._linearRising;
}
EasingCurve CurveHolder::_AcceleratedRising() {
    return Instance()._acceleratedRising;
}
EasingCurve CurveHolder::_DeAcceleratedRising() {
    return Instance()._deAcceleratedRising;
}
EasingCurve CurveHolder::_TangentRising() {
    return Instance()._tangentRising;
}

// A read before Initialize gets the default shapes rather than a null holder.
const CurveHolder& CurveHolder::Instance() {
    if (_instance == nullptr) {
        Log::Error("CurveHolder read before Initialize; using the default curves.");
        Initialize();
    }
    return *_instance;
}
