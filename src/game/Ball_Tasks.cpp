// The ball's animations: the 0.4 s color blend after a change of chain, and the power-up's
// swell and flash. Both power-up animations share one timeline: an ease-out rise to a peak by
// 0.05 s, then an ease-in settle that ends at 0.35 s. The settle's fraction is the whole
// elapsed time over the settle's length, so it runs from 1/6 to 7/6 and the curve holds its end
// past 1. Each step applies the value for the time reached so far, yields, then adds the
// scaled frame time.
#include "engine/time.h"
#include "game/Ball.h"
#include "game/InGame_Imp.h"
#include "look/ColorUtil.h"
#include "look/CurveHolder.h"

namespace {
constexpr float ChangeMaterialTime = 0.4f;
constexpr float PowerUpPeakTime = 0.05f;
constexpr float PowerUpTime = 0.35f;
// The settle's length, written out: the float difference 0.35f - 0.05f is a different number.
constexpr float PowerUpSettleTime = 0.3f;
constexpr float PowerUpPeakScale = 1.5f;
constexpr float PowerUpPeakIllumination = 0.9f;
}  // namespace

void Ball::ChangeMaterial(OwnerType /*ownerType*/) {
    _thread_ColorDirector.Set(Thread_ChangeMaterial());
}

// The disc's and trail's own copies are the start and are what changes, so each step moves the
// color that fraction of the remaining way. The disc's end is looked up again at every step.
Task Ball::Thread_ChangeMaterial() {
    float elapsed = 0.0f;
    const Material* endTrail = GetTrailMaterial();
    while (elapsed < ChangeMaterialTime) {
        const float t = elapsed / ChangeMaterialTime;
        if (const Material* endModel = GetEndMaterial()) {
            SetModelColor(Color::Lerp(GetModelColor(), endModel->color, t));
        }
        if (endTrail != nullptr) {
            Material* trail = _renderer_Trail->material();
            trail->color = Color::Lerp(trail->color, endTrail->color, t);
        }
        co_yield nullptr;
        elapsed += Time::deltaTime();
    }
    AssignEndMaterials();
    _thread_ColorDirector.Clear();
}

// The visible radius: from the present size up to 1.5 times the power's radius and back.
struct Ball::ScaleTrack {
    Ball& ball;
    float start;
    float end;
    float peak;

    explicit ScaleTrack(Ball& b)
        : ball(b),
          start(b._transform_Model->localScale.x * 0.5f),
          end(InGame_Imp::GetBallRadius_ByPower(b._Power())),
          peak(PowerUpPeakScale * end) {}

    void Rise(float t) { ball.SetRadius(Mathf::Lerp(start, peak, t)); }
    void Peak() { ball.SetRadius(peak); }
    void Settle(float t) { ball.SetRadius(Mathf::Lerp(peak, end, t)); }
    void End() {
        ball.SetRadius(end);
        ball._thread_ScaleDirector.Clear();
    }
};

// The disc color: a flash to a bright midway color, then the owner's color. The end and the
// peak follow the owner's material at every step; the trail is not animated.
struct Ball::ColorTrack {
    Ball& ball;
    Color start;

    explicit ColorTrack(Ball& b) : ball(b), start(b.GetModelColor()) {}

    Color EndColor() const {
        const Material* end = ball.GetEndMaterial();
        return end != nullptr ? end->color : start;
    }
    Color PeakColor() const {
        return ColorUtil::ModifyIllumination(Color::Lerp(start, EndColor(), 0.5f),
                                             PowerUpPeakIllumination);
    }

    void Rise(float t) { ball.SetModelColor(Color::Lerp(start, PeakColor(), t)); }
    void Peak() { ball.SetModelColor(PeakColor()); }
    void Settle(float t) { ball.SetModelColor(Color::Lerp(PeakColor(), EndColor(), t)); }
    void End() {
        ball.AssignEndMaterials();
        ball._thread_ColorDirector.Clear();
    }
};

template <class Track>
Task Ball::Thread_Swell() {
    Track track(*this);
    float elapsed = 0.0f;
    EasingCurve curve = CurveHolder::_DeAcceleratedRising();
    while (elapsed < PowerUpPeakTime) {
        track.Rise(curve.Evaluate(elapsed / PowerUpPeakTime));
        co_yield nullptr;
        elapsed += Time::deltaTime();
    }
    track.Peak();
    curve = CurveHolder::_AcceleratedRising();
    while (elapsed < PowerUpTime) {
        track.Settle(curve.Evaluate(elapsed / PowerUpSettleTime));
        co_yield nullptr;
        elapsed += Time::deltaTime();
    }
    track.End();
}

Task Ball::Thread_PowerUpScale() {
    return Thread_Swell<ScaleTrack>();
}

Task Ball::Thread_PowerUpColor() {
    return Thread_Swell<ColorTrack>();
}
