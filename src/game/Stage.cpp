/*
 * Draws the frame around the play field and the short warnings shown where new chains enter.
 * Initialize lays out four lines once at the default field size; later zooms only scale their
 * common holder through SetScaleRatio. Each Direct_Create takes a pooled effect and starts a task
 * for it, which MoveNext advances until the effect's second is over and Release gives it back. The
 * effect list and the task list run side by side, so Reset empties both.
 */
#include "game/Stage.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"
#include "game/CreateEffect.h"
#include "game/InGame_Imp.h"
#include "look/CurveHolder.h"
#include "look/MaterialHolder.h"
#include "look/ObjectPool.h"
#include "persistence/PlayerSettings.h"

namespace {
// A warning grows in and brightens for 0.3 s, then shrinks and fades for the rest of 1 s.
constexpr float kEffectDuration = 1.0f;
constexpr float kGrowthTime = 0.3f;
constexpr float kScaleFrom = 0.0f;
constexpr float kScaleTo = 1.0f;
constexpr float kAlphaFrom = 0.0f;
constexpr float kAlphaTo = 0.75f;

struct Envelope {
    float scale;
    float alpha;
};

// Squaring the remainder sharpens the curve's approach: 1 - (1 - d)^2.
float Sharpen(float d) {
    const float rest = 1.0f - d;
    return 1.0f - rest * rest;
}

// Both curves get a fraction of their own part: 0.15 s is 0.5 of the growth, 0.65 s is 0.5 of the
// fall. If the rising curve gives 0.5 there, Sharpen makes it 0.75, so the scale is 0.75 and the
// alpha 0.5625.
Envelope EnvelopeAt(float elapsed, const EasingCurve& rising, const EasingCurve& falling) {
    if (elapsed < kGrowthTime) {
        const float a = Sharpen(rising.Evaluate(elapsed / kGrowthTime));
        return {Mathf::Lerp(kScaleFrom, kScaleTo, a), Mathf::Lerp(kAlphaFrom, kAlphaTo, a)};
    }
    const float a =
        Sharpen(falling.Evaluate((elapsed - kGrowthTime) / (kEffectDuration - kGrowthTime)));
    return {Mathf::Lerp(kScaleTo, kScaleFrom, a), Mathf::Lerp(kAlphaTo, kAlphaFrom, a)};
}

// With reduced motion the band stands still at its full reach for the same second, fading in
// and out briefly at its ends instead of sweeping and flashing.
constexpr float kSteadyAlpha = 0.5f;
constexpr float kSteadyFade = 0.1f;

Envelope SteadyEnvelopeAt(float elapsed) {
    // The smaller ramp wins and is capped at 1: at 0.05 s the ramps are 0.5 and 9.5, giving alpha
    // 0.25; at 0.5 s both are 5, giving the full 0.5.
    const float in = elapsed / kSteadyFade;
    const float out = (kEffectDuration - elapsed) / kSteadyFade;
    return {kScaleTo, kSteadyAlpha * Mathf::Clamp01(std::min(in, out))};
}

struct LineLayout {
    Transform* transform;
    Renderer* renderer;
    Vector3 scale;
    Vector3 position;
};

void Apply(const LineLayout& line) {
    if (line.renderer != nullptr) {
        line.renderer->SetSharedMaterial(MaterialHolder::_Material_Line());
    }
    if (line.transform != nullptr) {
        line.transform->localScale = line.scale;
        line.transform->localPosition = line.position;
    }
}
}  // namespace

// The lines frame the default-sized field from outside; the side lines also cover the corners.
void Stage::Initialize() {
    const float w = InGame_Imp::_StageWidth_Default();
    const float h = InGame_Imp::_StageHeight_Default();
    const float lw = InGame_Imp::_LineWidth_Default();
    const Vector3 across(w, lw, 0.0f);
    const Vector3 along(lw, h + 2.0f * lw, 0.0f);
    // A line is centred half its width beyond the edge: with h 10 and lw 1 it sits at 5.5 and
    // spans 5 to 6, and the side lines, 12 long, reach 6 as well.
    const float upY = (h + lw) / 2.0f;
    const float rightX = (w + lw) / 2.0f;
    const LineLayout lines[] = {
        {_transform_Line_Up, _renderer_Line_Up, across, Vector3(0.0f, upY, 0.0f)},
        {_transform_Line_Down, _renderer_Line_Down, across, Vector3(0.0f, -upY, 0.0f)},
        {_transform_Line_Left, _renderer_Line_Left, along, Vector3(-rightX, 0.0f, 0.0f)},
        {_transform_Line_Right, _renderer_Line_Right, along, Vector3(rightX, 0.0f, 0.0f)},
    };
    for (const LineLayout& line : lines) {
        Apply(line);
    }
}

void Stage::SetScaleRatio(float ratio) {
    // Kept even without a holder, because the next level-up zoom starts from this value.
    _currentScaleRatio = ratio;
    if (_transform_LineHolder != nullptr) {
        _transform_LineHolder->localScale = Vector3(ratio, ratio, ratio);
    }
}

void Stage::Direct_Create(MoveDirection direction) {
    CreateEffect* effect = ObjectPool::GetObject<CreateEffect>(&Root());
    if (effect == nullptr) {
        Log::Error("Stage: no spawn warning could be taken from the pool.");
        return;
    }
    effect->Initialize(direction);
    effect->gameObject().SetActive(true);
    _createEffect_List.push_back(effect);
    _thread_Effect.Add(Thread_CreateEffect(effect));
}

void Stage::MoveNext() {
    _thread_Effect.Tick(_thread_Effect_Expired);
}

void Stage::Reset() {
    // The tasks hold plain pointers to these effects, so they are dropped in the same call; one
    // that ran on would refresh and put back an effect already returned.
    ObjectPool::PutObjectList<CreateEffect>(_createEffect_List);
    _createEffect_List.clear();
    _thread_Effect.Clear();
    _thread_Effect_Expired.Clear();
}

// The first advance shows the band at scale 0; each later one adds the scaled frame time.
Task Stage::Thread_CreateEffect(CreateEffect* effect) {
    const EasingCurve rising = CurveHolder::_DeAcceleratedRising();
    const EasingCurve falling = CurveHolder::_AcceleratedRising();
    float elapsed = 0.0f;
    for (;;) {
        // The setting is read on every advance, so switching it changes a warning already showing.
        const Envelope now = PlayerSettings::_ReducedMotion()
                                 ? SteadyEnvelopeAt(elapsed)
                                 : EnvelopeAt(elapsed, rising, falling);
        effect->Refresh(now.scale, now.alpha);
        co_yield nullptr;
        elapsed += Time::deltaTime();
        if (elapsed >= kEffectDuration) {
            break;
        }
    }
    Release(effect);
}

void Stage::Release(CreateEffect* effect) {
    // Taken off the list first, so that a later Reset does not return the same effect twice.
    const auto found = std::find(_createEffect_List.begin(), _createEffect_List.end(), effect);
    if (found != _createEffect_List.end()) {
        _createEffect_List.erase(found);
    }
    ObjectPool::PutObject<CreateEffect>(effect);
}
