// The level-up: eating the boss raises the level at once (every current size grows with it,
// and the play manager makes the next boss at the new level), then the field zooms out over
// three phases of 0.2 s of scaled time: the stage frame grows to its new scale, the camera
// widens past its new width by a fifth, then settles on it. A phase's last advance lands on
// the exact end value, because a lerp to 1 need not reproduce its end in float. With reduced
// motion the camera takes the same path and only its picture stops at the new width.
#include <climits>

#include "engine/time.h"
#include "game/CameraController_Imp.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Stage.h"
#include "look/CurveHolder.h"

namespace {
constexpr float kPhaseTime = 0.2f;
constexpr float kOvershoot = 1.2f;
constexpr int kLevelStep = 4;

// 1 -> 4 -> 8 -> 12 ...; a level read from a damaged save stops at the largest one.
int NextLevel(int level) {
    if (level == 1) {
        return kLevelStep;
    }
    return level <= INT_MAX - kLevelStep ? level + kLevelStep : level;
}
}  // namespace

void InGame_Imp::Callback_BossDie(BallOwner* /*boss*/) {
    _CurrentLevel = NextLevel(_CurrentLevel);
    const float startWidth =
        _camInstance != nullptr ? _camInstance->_currentWidth : _CameraWidth_Current();
    const float startScale = _stage != nullptr ? _stage->_currentScaleRatio : 1.0f;
    // A zoom still running is abandoned; the new one starts where it stood.
    _thread_Direct.Set(Thread_ChangeScale(startWidth, _CameraWidth_Current(), startScale,
                                          GetScaleRatio(_CurrentLevel)));
}

Task InGame_Imp::Thread_ChangeScale(float startCameraWidth, float endCameraWidth,
                                    float startStageScale, float endStageScale) {
    const float overshootWidth = endCameraWidth * kOvershoot;
    const auto setStageScale = [this](float scale) {
        if (_stage != nullptr) {
            _stage->SetScaleRatio(scale);
        }
    };
    const auto setCameraWidth = [this](float width) { SetCameraWidth(width); };
    if (_camInstance != nullptr) {
        _camInstance->SetZoomEnd(endCameraWidth);
    }
    Task phases[] = {
        Thread_Tween(startStageScale, endStageScale, CurveHolder::_AcceleratedRising(),
                     setStageScale),
        Thread_Tween(startCameraWidth, overshootWidth, CurveHolder::_DeAcceleratedRising(),
                     setCameraWidth),
        Thread_Tween(overshootWidth, endCameraWidth, CurveHolder::_AcceleratedRising(),
                     setCameraWidth),
    };
    for (Task& phase : phases) {
        while (phase.MoveNext()) {
            co_yield nullptr;
        }
    }
    if (_camInstance != nullptr) {
        _camInstance->SetZoomEnd(0.0f);
    }
    if (_playManager != nullptr) {
        _playManager->Refresh_ShadowPosition();
    }
}

// Yields at once; every later advance adds the frame's scaled delta and applies the eased
// value; the advance in which 0.2 s is reached applies the exact end and finishes.
Task InGame_Imp::Thread_Tween(float from, float to, EasingCurve curve, Action<float> apply) {
    float elapsed = 0.0f;
    co_yield nullptr;
    for (;;) {
        elapsed += Time::deltaTime();
        apply(Mathf::Lerp(from, to, curve.Evaluate(elapsed / kPhaseTime)));
        if (elapsed >= kPhaseTime) {
            break;
        }
        co_yield nullptr;
    }
    apply(to);
}
