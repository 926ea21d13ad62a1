/*
 * Keeps a static pointer to the live GUI controller, set through the base class's Initialize and
 * cleared on destruction, so the static open calls need no object in hand.
 */
#include "ui/GUIController_Imp.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "ui/MenuButton.h"
#include "ui/popup/PopUpController_Imp.h"

GUIController_Imp::~GUIController_Imp() {
    // If another controller has since taken `_instance`, destroying this one leaves that pointer
    // alone.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GUIController_Imp::Initialize_Instance() {
    _instance = this;
}

void GUIController_Imp::OpenHowToPlay() {
    if (_instance == nullptr) {
        Log::Error("GUIController: there is no GUI controller to open the how-to-play on.");
        return;
    }
    // Does not go through Callback_OpenHowToPlay, which would use the ordinary opening.
    MenuButton::Show(_instance->_howToPlay, false);
    PopUpController_Imp::Open_HowToPlay_Immediately();
}

void GUIController_Imp::OpenPause() {
    if (_instance == nullptr) {
        Log::Error("GUIController: there is no GUI controller to open the pause pop-up on.");
        return;
    }
    _instance->Callback_OpenPause();
}

namespace {
// Exists only for the call in its initialiser; the value is not read.
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(GUIController_Imp::_instance);
}  // namespace
