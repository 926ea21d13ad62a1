// The screen fader: a full-screen black sprite faded in and out in real time, so it keeps
// working while pop-ups hold the game at time scale 0. Main owns it and steps it once a frame.
//
// Each fade replaces the running one, whose end callback is then never called. The fade clears
// `_thread` before its end callback runs, so that callback may start the next fade (the second
// half of FadeOutAndIn does exactly that).
#pragma once

#include "engine/scene.h"
#include "task/Action.h"
#include "task/Task.h"
#include "task/TaskSlot_ResultIgnored.h"

class UISprite;

class SceneChanger : public Component {
public:
    static constexpr float kDirectDuration = 0.3f;

    // Set in the scene.
    UISprite* _blackScreen = nullptr;
    // Seconds of real time for one fade.
    float _directDuration = kDirectDuration;
    Action<> _callback_FadeOutEnd;
    Action<> _callback_FadeInEnd;
    TaskSlot_ResultIgnored _thread;

    // True while a fade runs.
    bool _OnChanging() const { return _thread.IsSet(); }

    // Colors the black screen black and forgets any fade; leaves its visibility and alpha.
    void Initialize();
    // Clear to black; endCallback runs at full black, and the black screen stays up.
    void FadeOut(Action<> endCallback);
    // Black to clear; the black screen is hidden at the end, then endCallback runs.
    void FadeIn(Action<> endCallback);
    // Clear to black, outEndCallback, then back to clear and inEndCallback: twice the duration.
    void FadeOutAndIn(Action<> outEndCallback, Action<> inEndCallback);
    // Steps the running fade once, and keeps the black screen as large as the screen.
    void MoveNext();

    void Callback_FadeOut();
    void Callback_FadeIn();
    void Callback_FadeOutAndIn();

    // The fade from startAlpha to endAlpha over duration seconds of real time.
    Task Thread_Fade(float startAlpha, float endAlpha, float duration, Action<> endCallback);

private:
    void StartFade(float startAlpha, float endAlpha, void (SceneChanger::*endCallback)());
    void ShowBlackScreen(float alpha);
    void FitBlackScreen();
    void SetAlpha(float alpha);
};
