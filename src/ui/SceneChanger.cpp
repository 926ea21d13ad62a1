#include "ui/SceneChanger.h"

#include <utility>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "task/RatioPhase.h"

void SceneChanger::Initialize() {
    if (_blackScreen == nullptr) {
        Log::Error("SceneChanger: no black screen is set; fades will not show.");
    } else {
        _blackScreen->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    FitBlackScreen();
    _callback_FadeOutEnd = nullptr;
    _callback_FadeInEnd = nullptr;
    _thread.Clear();
}

void SceneChanger::FadeOut(Action<> endCallback) {
    _callback_FadeOutEnd = std::move(endCallback);
    StartFade(0.0f, 1.0f, &SceneChanger::Callback_FadeOut);
}

void SceneChanger::FadeIn(Action<> endCallback) {
    _callback_FadeInEnd = std::move(endCallback);
    StartFade(1.0f, 0.0f, &SceneChanger::Callback_FadeIn);
}

void SceneChanger::FadeOutAndIn(Action<> outEndCallback, Action<> inEndCallback) {
    _callback_FadeOutEnd = std::move(outEndCallback);
    _callback_FadeInEnd = std::move(inEndCallback);
    StartFade(0.0f, 1.0f, &SceneChanger::Callback_FadeOutAndIn);
}

void SceneChanger::MoveNext() {
    _thread.Tick();
    FitBlackScreen();
}

// Taken out of the field before the call: the callback may store a new one.
void SceneChanger::Callback_FadeOut() {
    Action<> callback = std::exchange(_callback_FadeOutEnd, nullptr);
    Invoke(callback);
}

void SceneChanger::Callback_FadeIn() {
    if (_blackScreen != nullptr) {
        _blackScreen->gameObject().SetActive(false);
    }
    Action<> callback = std::exchange(_callback_FadeInEnd, nullptr);
    Invoke(callback);
}

// The out callback stays stored; the fade-in starts in this same step.
void SceneChanger::Callback_FadeOutAndIn() {
    if (_callback_FadeOutEnd) {
        Action<> callback = _callback_FadeOutEnd;
        callback();
    }
    StartFade(1.0f, 0.0f, &SceneChanger::Callback_FadeIn);
}

void SceneChanger::StartFade(float startAlpha, float endAlpha,
                             void (SceneChanger::*endCallback)()) {
    _thread.Set(Thread_Fade(startAlpha, endAlpha, _directDuration,
                            [this, endCallback] { (this->*endCallback)(); }));
}

Task SceneChanger::Thread_Fade(float startAlpha, float endAlpha, float duration,
                               Action<> endCallback) {
    RatioPhase phase(duration, TaskClock::Real);
    ShowBlackScreen(startAlpha);
    while (phase.Advance()) {
        co_yield nullptr;
        SetAlpha(Mathf::Lerp(startAlpha, endAlpha, phase.Ratio()));
    }
    SetAlpha(endAlpha);
    _thread.Clear();
    Invoke(endCallback);
}

void SceneChanger::ShowBlackScreen(float alpha) {
    if (_blackScreen != nullptr) {
        _blackScreen->gameObject().SetActive(true);
    }
    SetAlpha(alpha);
}

// Sized to the screen rather than made huge: it must cover any window shape (a resize while
// black included), and a drawing backend need not cope with shapes far outside the screen.
void SceneChanger::FitBlackScreen() {
    constexpr float kMargin = 16.0f;  // units on each side, past the edge's soft rim
    if (_blackScreen != nullptr) {
        _blackScreen->CoverScreen(kMargin);
    }
}

void SceneChanger::SetAlpha(float alpha) {
    if (_blackScreen != nullptr) {
        _blackScreen->alpha = alpha;
    }
}
