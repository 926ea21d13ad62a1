// Tween timelines. The factor runs 0 to 1 forward (1 to 0 in reverse) at 1 / duration per
// second. Once stops at the end; Loop jumps back to the start; PingPong turns round at each
// end, so a pulse of period 2 x duration needs no second tween.
#include <cmath>

#include "engine/time.h"
#include "engine/ui.h"

void UITweener::ResetToBeginning() {
    _factor = _forward ? 0.0f : 1.0f;
    Sample(_factor);
}

void UITweener::Play(bool forward) {
    _forward = forward;
    enabled = true;
}

void UITweener::Sample(float factor) {
    const float clamped = factor > 0.0f ? (factor < 1.0f ? factor : 1.0f) : 0.0f;  // NaN: 0
    Apply(curve ? curve(clamped) : clamped);
}

void UITweener::Advance(float seconds) {
    if (!enabled || !(seconds > 0.0f)) {
        return;
    }
    if (!(duration > 0.0f)) {
        // No time to run through: straight to the end, where only Once stops.
        _factor = _forward ? 1.0f : 0.0f;
        Sample(_factor);
        if (style == Style::Once) {
            Finish();
        }
        return;
    }
    const float step = seconds / duration;
    float f = _factor + (_forward ? step : -step);
    bool finished = false;
    if (f > 1.0f || f < 0.0f) {
        switch (style) {
            case Style::Once:
                f = f > 1.0f ? 1.0f : 0.0f;
                finished = true;
                break;
            case Style::Loop:
                f -= std::floor(f);
                break;
            case Style::PingPong:
                // Reflect off the end passed; a step longer than a whole period is cut short.
                f = f > 1.0f ? 2.0f - f : -f;
                f = f > 1.0f ? 1.0f : (f < 0.0f ? 0.0f : f);
                _forward = !_forward;
                break;
        }
    }
    _factor = f;
    Sample(_factor);
    if (finished) {
        Finish();
    }
}

void UITweener::Finish() {
    enabled = false;
    const auto handlers = onFinished;  // a handler may replace the list
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

void UITweener::Update() {
    Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UITweenScale::Apply(float t) {
    transform().localScale = Vector3::LerpUnclamped(from, to, t);
}

void UITweenAlpha::Apply(float t) {
    const float value = from + (to - from) * t;
    for (const auto& component : gameObject().components()) {
        if (auto* widget = dynamic_cast<UIWidget*>(component.get())) {
            widget->alpha = value;
        }
    }
}
