// Shows at most one modal pop-up at a time, animating it in real time between its closed and
// open markers over a black dimmer, and pausing the game while it is up. The state is static:
// there is exactly one controller, reached through `_instance`.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "task/Task.h"
#include "task/TaskSlot.h"

class PopUp;

class PopUpController : public Component {
public:
    using Action = std::function<void()>;

    static inline PopUpController* _instance = nullptr;
    static constexpr float _directScaleMinRatio = 0.125f;
    static constexpr float _directDuration = 0.3f;
    static inline PopUp* _currentPopUp = nullptr;
    static inline TaskSlot _thread_Director;
    // The dimmer's alpha under every pop-up but the how-to-play.
    static constexpr float kResetAlpha = 0.7f;
    static inline float _endAlpha = kResetAlpha;
    static inline Action _callback_Close;
    static inline Action _callback_PromoPopUpClose;
    // The pop-up that the current one was opened over, and that its close comes back to.
    static inline PopUp* _returnPopUp = nullptr;

    // Scene fields.
    UISprite* _alphaScreen = nullptr;
    PopUp* _quit = nullptr;
    PopUp* _requestRating = nullptr;
    PopUp* _requestFacebook = nullptr;

    ~PopUpController() override;

    static void Initialize(Action closeCallback);
    static bool _IsPopUpOpened() { return _currentPopUp != nullptr; }
    // Closes everything at once and un-pauses the game.
    static void Reset();
    static void Open_Quit();
    static void Open_RequestRating(Action closeCallback);
    static void Open_RequestFacebook(Action closeCallback);
    static void OpenPopUp(PopUp* popUp);
    static void OpenPopUp_Immediately(PopUp* popUp);
    // Opens `popUp` in place of the open pop-up, the dimmer and the pause held, so that closing
    // it comes back to the one it replaced; with none open, an ordinary open. Refused while an
    // animation runs.
    static void OpenPopUp_Over(PopUp* popUp);
    // The animated close; a pop-up opened over another goes back to that one instead.
    static void CloseCurrentPopUp();
    static void CloseCurrentPopUp_ByAndroidBackButton();
    // The per-frame step of the open or close animation.
    static void MoveNext();
    static Task Direct_Open(PopUp* popUp, float duration);
    static Task Direct_Close(PopUp* popUp, float duration);

protected:
    virtual void Initialize_PopUps() = 0;
    virtual void Reset_Instance() = 0;

    // A modal pop-up covers the ads: the banner is hidden and the web-view banner cleared.
    static void HideAds();
    // Initializes one scene pop-up, logging a missing one instead of failing.
    static void InitializePopUp(PopUp* popUp, const char* field, Action closeCallback);
    static void Hide(PopUp* popUp);

private:
    // The animated open, or with duration 0 the immediate one.
    static void OpenPopUp(PopUp* popUp, float duration);
    // Start and end values of one open or close.
    struct Motion {
        Vector3 startScale, endScale;
        Vector3 startPosition, endPosition;
        float startAlpha = 0.0f, endAlpha = 0.0f;
        bool opening = true;
    };

    // Hides the current pop-up and opens `popUp` over the dimmer as it stands.
    static void SwapTo(PopUp* popUp);
    static Task Thread_Direct(PopUp* popUp, float duration, bool opening, bool holdDimmer = false);
    static Motion Begin_Open(PopUp* popUp);
    static Motion Begin_Close(PopUp* popUp);
    static void Apply(PopUp* popUp, const Motion& motion, float ratio);
    static void ApplyEnd(PopUp* popUp, const Motion& motion);
    static void Finish_Close(PopUp* popUp);
    static bool IsRequest(const PopUp* popUp);

    static void ShowAlphaScreen(bool shown);
    static void SetAlpha(float alpha);
    // Keeps the dimmer, and the touch shield on it, as large as the screen.
    static void FitAlphaScreen();
};
