#include "look/CurveHolder.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "look/CurveHolder_Imp.h"

CurveHolder::~CurveHolder() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void CurveHolder::Initialize() {
    _instance = Scene::FindObjectOfType<CurveHolder>();
    if (_instance == nullptr) {
        // Without an authored holder the built-in shapes serve, so animations still run.
        Log::Error("No CurveHolder in the scene; using the default curves.");
        static CurveHolder_Imp fallback;
        _instance = &fallback;
    }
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

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(CurveHolder::_instance);
}  // namespace
