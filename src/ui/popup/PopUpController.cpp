// The open and close animations share one routine: a set-up that differs by direction, then a
// real-time ratio phase that applies the values of the advance before, and the exact end values
// in the advance in which the timer runs out. Real time, because the game is held at time scale
// 0 while a pop-up is shown.
#include "ui/popup/PopUpController.h"

#include <utility>

#include "engine/log.h"
#include "engine/startstate.h"
#include "look/CurveHolder.h"
#include "services/AdController.h"
#include "services/WebViewController.h"
#include "task/RatioPhase.h"
#include "ui/AppShell.h"
#include "ui/popup/PopUp.h"
#include "ui/popup/PopUp_Request.h"

namespace {
// The local position under `transform`'s parent that lies at `world`. The interface root is
// scaled by the aspect fitter, so the parent's scale is taken out as well as its translation
// (interface parents are never rotated).
Vector3 LocalPositionAt(const Transform& transform, Vector3 world) {
    const Transform* parent = transform.parent();
    if (parent == nullptr) {
        return world;
    }
    const Vector3 origin = parent->TransformPoint(Vector3::zero());
    const Vector3 unit = parent->TransformPoint(Vector3::one()) - origin;
    const Vector3 offset = world - origin;
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(offset.x, unit.x), divide(offset.y, unit.y), divide(offset.z, unit.z)};
}

Vector3 WorldPositionOf(const Transform* marker, const Transform& fallback) {
    return marker != nullptr ? marker->position() : fallback.position();
}
}  // namespace

PopUpController::~PopUpController() {
    if (_instance == this) {
        // The pop-ups go with the scene: forget them so nothing steps a dead one.
        _instance = nullptr;
        _currentPopUp = nullptr;
        _returnPopUp = nullptr;
        _thread_Director.Clear();
        _endAlpha = kResetAlpha;
    }
}

void PopUpController::Initialize(Action closeCallback) {
    _instance = Scene::FindObjectOfType<PopUpController>();
    _callback_Close = std::move(closeCallback);
    if (_instance == nullptr) {
        Log::Error("PopUpController: no controller in the scene; pop-ups will not open.");
        Reset();
        return;
    }
    InitializePopUp(_instance->_quit, "_quit", &CloseCurrentPopUp);
    InitializePopUp(_instance->_requestRating, "_requestRating", &CloseCurrentPopUp);
    InitializePopUp(_instance->_requestFacebook, "_requestFacebook", &CloseCurrentPopUp);
    _instance->Initialize_PopUps();
    Reset();
}

void PopUpController::InitializePopUp(PopUp* popUp, const char* field, Action closeCallback) {
    if (popUp == nullptr) {
        Log::Error(std::string("PopUpController: no pop-up is set for ") + field);
        return;
    }
    popUp->Initialize(std::move(closeCallback));
}

void PopUpController::Hide(PopUp* popUp) {
    if (popUp != nullptr) {
        popUp->gameObject().SetActive(false);
    }
}

void PopUpController::Reset() {
    _endAlpha = kResetAlpha;
    _currentPopUp = nullptr;
    _returnPopUp = nullptr;
    _thread_Director.Clear();
    ShowAlphaScreen(false);
    SetAlpha(0.0f);
    if (_instance != nullptr) {
        Hide(_instance->_quit);
        Hide(_instance->_requestRating);
        Hide(_instance->_requestFacebook);
        _instance->Reset_Instance();
    }
    AppShell::Call(AppShell::UnPause);
}

void PopUpController::HideAds() {
    AdController::Hide_BannerView();
    WebViewController::ClearInstance();
}

void PopUpController::Open_Quit() {
    OpenPopUp(_instance != nullptr ? _instance->_quit : nullptr);
}

void PopUpController::Open_RequestRating(Action closeCallback) {
    HideAds();
    _callback_PromoPopUpClose = std::move(closeCallback);
    OpenPopUp(_instance != nullptr ? _instance->_requestRating : nullptr);
}

void PopUpController::Open_RequestFacebook(Action closeCallback) {
    HideAds();
    _callback_PromoPopUpClose = std::move(closeCallback);
    OpenPopUp(_instance != nullptr ? _instance->_requestFacebook : nullptr);
}

void PopUpController::OpenPopUp(PopUp* popUp) {
    OpenPopUp(popUp, _directDuration);
}

void PopUpController::OpenPopUp_Immediately(PopUp* popUp) {
    OpenPopUp(popUp, 0.0f);
}

void PopUpController::OpenPopUp(PopUp* popUp, float duration) {
    if (_IsPopUpOpened()) {
        return;
    }
    // Checked before pausing, so a missing pop-up never leaves the game frozen.
    if (popUp == nullptr) {
        Log::Error("PopUpController: asked to open a pop-up the scene does not have.");
        return;
    }
    AppShell::Call(AppShell::Pause);
    _currentPopUp = popUp;
    _thread_Director.Set(Direct_Open(popUp, duration));
}

void PopUpController::OpenPopUp_Over(PopUp* popUp) {
    if (!_IsPopUpOpened()) {
        OpenPopUp(popUp);
        return;
    }
    if (_thread_Director.IsSet() || popUp == nullptr || popUp == _currentPopUp) {
        return;
    }
    _returnPopUp = _currentPopUp;
    SwapTo(popUp);
}

void PopUpController::SwapTo(PopUp* popUp) {
    _currentPopUp->EnableButtons(false);
    _currentPopUp->gameObject().SetActive(false);
    _currentPopUp = popUp;
    _thread_Director.Set(Thread_Direct(popUp, _directDuration, true, true));
}

void PopUpController::CloseCurrentPopUp() {
    if (!_IsPopUpOpened() || _thread_Director.IsSet()) {
        return;
    }
    if (_returnPopUp != nullptr) {
        PopUp* back = _returnPopUp;
        _returnPopUp = nullptr;
        SwapTo(back);
        return;
    }
    // The two requests: every close puts the next one a day away.
    if (auto* request = dynamic_cast<PopUp_Request*>(_currentPopUp)) {
        request->Close_ByDeviceButton();
    }
    _thread_Director.Set(Direct_Close(_currentPopUp, _directDuration));
}

void PopUpController::CloseCurrentPopUp_ByAndroidBackButton() {
    CloseCurrentPopUp();
}

void PopUpController::MoveNext() {
    _thread_Director.Tick();
    FitAlphaScreen();
}

Task PopUpController::Direct_Open(PopUp* popUp, float duration) {
    return Thread_Direct(popUp, duration, true);
}

Task PopUpController::Direct_Close(PopUp* popUp, float duration) {
    return Thread_Direct(popUp, duration, false);
}

Task PopUpController::Thread_Direct(PopUp* popUp, float duration, bool opening, bool holdDimmer) {
    Motion motion = opening ? Begin_Open(popUp) : Begin_Close(popUp);
    if (holdDimmer) {
        motion.startAlpha = motion.endAlpha;
    }
    RatioPhase phase(duration, TaskClock::Real);
    Transform& transform = popUp->transform();
    transform.localScale = motion.startScale;
    transform.localPosition = motion.startPosition;
    SetAlpha(motion.startAlpha);
    while (phase.Advance()) {
        co_yield nullptr;
        Apply(popUp, motion, phase.Ratio());
    }
    ApplyEnd(popUp, motion);
    if (opening) {
        popUp->EnableButtons(true);
    } else {
        Finish_Close(popUp);
    }
}

PopUpController::Motion PopUpController::Begin_Open(PopUp* popUp) {
    ShowAlphaScreen(true);
    popUp->gameObject().SetActive(true);
    popUp->Refresh();
    popUp->EnableButtons(false);
    Transform& transform = popUp->transform();
    Motion motion;
    motion.opening = true;
    transform.localPosition =
        LocalPositionAt(transform, WorldPositionOf(popUp->_pivot_CloseEndTransform, transform));
    motion.startPosition = transform.localPosition;
    transform.localPosition =
        LocalPositionAt(transform, WorldPositionOf(popUp->_pivot_OpenEndTransform, transform));
    motion.endPosition = transform.localPosition;
    motion.startScale = Vector3::one() * _directScaleMinRatio;
    motion.endScale = Vector3::one();
    motion.startAlpha = 0.0f;
    motion.endAlpha = _endAlpha;
    return motion;
}

PopUpController::Motion PopUpController::Begin_Close(PopUp* popUp) {
    ShowAlphaScreen(true);
    popUp->EnableButtons(false);
    const Transform& transform = popUp->transform();
    Motion motion;
    motion.opening = false;
    motion.startPosition =
        LocalPositionAt(transform, WorldPositionOf(popUp->_pivot_OpenEndTransform, transform));
    motion.endPosition =
        LocalPositionAt(transform, WorldPositionOf(popUp->_pivot_CloseEndTransform, transform));
    motion.startScale = Vector3::one();
    motion.endScale = Vector3::one() * _directScaleMinRatio;
    motion.startAlpha = _endAlpha;
    motion.endAlpha = 0.0f;
    return motion;
}

// The dimmer is up by half-time on the way in and stays up for the first half on the way out.
void PopUpController::Apply(PopUp* popUp, const Motion& motion, float ratio) {
    const float eased = CurveHolder::_AcceleratedRising().Evaluate(Mathf::Clamp01(ratio));
    Transform& transform = popUp->transform();
    transform.localScale = Vector3::Lerp(motion.startScale, motion.endScale, eased);
    transform.localPosition = Vector3::Lerp(motion.startPosition, motion.endPosition, eased);
    const float dimmer = motion.opening ? 2.0f * ratio : 2.0f * ratio - 1.0f;
    SetAlpha(Mathf::Lerp(motion.startAlpha, motion.endAlpha, Mathf::Clamp01(dimmer)));
}

void PopUpController::ApplyEnd(PopUp* popUp, const Motion& motion) {
    Transform& transform = popUp->transform();
    transform.localScale = motion.endScale;
    transform.localPosition = motion.endPosition;
    SetAlpha(motion.endAlpha);
}

// Reset clears this very task; it runs on to its end, and a callback may open the next pop-up.
void PopUpController::Finish_Close(PopUp* popUp) {
    popUp->EnableButtons(false);
    popUp->gameObject().SetActive(false);
    const bool request = IsRequest(popUp);
    Reset();
    // Copied first: the callback may store a new one while it runs.
    const Action callback = request ? _callback_PromoPopUpClose : _callback_Close;
    if (callback) {
        callback();
    }
}

bool PopUpController::IsRequest(const PopUp* popUp) {
    return _instance != nullptr && popUp != nullptr &&
           (popUp == _instance->_requestRating || popUp == _instance->_requestFacebook);
}

void PopUpController::ShowAlphaScreen(bool shown) {
    if (_instance != nullptr && _instance->_alphaScreen != nullptr) {
        _instance->_alphaScreen->gameObject().SetActive(shown);
    }
    if (shown) {
        FitAlphaScreen();
    }
}

void PopUpController::SetAlpha(float alpha) {
    if (_instance != nullptr && _instance->_alphaScreen != nullptr) {
        _instance->_alphaScreen->alpha = alpha;
    }
}

// Sized to the screen rather than made huge: it must cover any portrait shape (the interface
// root shrinks on narrow screens), and a drawing backend need not cope with shapes far past it.
void PopUpController::FitAlphaScreen() {
    if (_instance == nullptr || _instance->_alphaScreen == nullptr) {
        return;
    }
    constexpr float kMargin = 16.0f;  // units on each side, past the edge's soft rim
    UISprite* dimmer = _instance->_alphaScreen;
    dimmer->CoverScreen(kMargin);
    if (auto* shield = dimmer->gameObject().GetComponent<UIHitArea>()) {
        shield->size =
            Vector2(static_cast<float>(dimmer->width), static_cast<float>(dimmer->height));
    }
}

namespace {
[[maybe_unused]] const bool g_workRegistered = StartState::Register(
    StartState::Stage::Work, [] { PopUpController::_thread_Director.Clear(); });
[[maybe_unused]] const bool g_valuesRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        PopUpController::_instance = nullptr;
        PopUpController::_currentPopUp = nullptr;
        PopUpController::_callback_Close = nullptr;
        PopUpController::_callback_PromoPopUpClose = nullptr;
        PopUpController::_returnPopUp = nullptr;
    });
[[maybe_unused]] const bool g_alphaRegistered = StartState::Keep(PopUpController::_endAlpha);
}  // namespace
