/*
 * Connects the scene's pause, how-to-play and settings pop-ups to the inherited static open and
 * close calls. Initialize_PopUps has to run first: it sets the `_instance` through which the
 * static methods reach the scene fields. Both ways of opening the how-to-play set `_endAlpha`
 * before they open, in place of the usual 0.7.
 */
#include "ui/popup/PopUpController_Imp.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "persistence/UserData.h"
#include "ui/howtoplay/HowToPlay.h"

PopUpController_Imp::~PopUpController_Imp() {
    // A controller that has been replaced in `_instance` leaves its successor registered.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PopUpController_Imp::Open_Pause() {
    OpenPopUp(_pause);
}

void PopUpController_Imp::Open_Settings() {
    OpenPopUp(_settings);
}

void PopUpController_Imp::Open_Settings_OverPause() {
    if (_currentPopUp == _pause) {
        OpenPopUp_Over(_settings);
    }
}

void PopUpController_Imp::Open_HowToPlay() {
    HideAds();
    _endAlpha = 1.0f;
    OpenPopUp(_howToPlay);
}

void PopUpController_Imp::Open_HowToPlay_Immediately() {
    if (_instance == nullptr) {
        Log::Error("PopUpController_Imp: no controller in the scene; the tutorial cannot open.");
        return;
    }
    HideAds();
    _endAlpha = 1.0f;
    OpenPopUp_Immediately(_instance->_howToPlay);
}

void PopUpController_Imp::Callback_PopUpClose() {
    const PopUp* howToPlay = _instance != nullptr ? _instance->_howToPlay : nullptr;
    // Tested before the close, while `_currentPopUp` still names the pop-up being closed. Closing
    // the pause panel leaves the tutorial flag alone.
    if (howToPlay != nullptr && _currentPopUp == howToPlay) {
        UserData::Set_IsTutorialCleared(true);
    }
    CloseCurrentPopUp();
}

void PopUpController_Imp::Initialize_PopUps() {
    _instance = this;
    if (_alphaScreen != nullptr) {
        _alphaScreen->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        Log::Error("PopUpController_Imp: no dimmer is set; pop-ups open without one.");
    }
    InitializePopUp(_pause, "_pause", &Callback_PopUpClose);
    InitializePopUp(_howToPlay, "_howToPlay", &Callback_PopUpClose);
    InitializePopUp(_settings, "_settings", &CloseCurrentPopUp);
}

void PopUpController_Imp::Reset_Instance() {
    Hide(_pause);
    Hide(_howToPlay);
    Hide(_settings);
    if (_howToPlay != nullptr) {
        _howToPlay->Reset();
    }
}

namespace {
// Only the initializer's side effect counts: it hands `_instance` to StartState during static
// initialization.
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Keep(PopUpController_Imp::_instance);
}  // namespace
