/*
 * Colors and captions the pause panel and routes its three buttons: settings through the
 * controller, back to title through the shell, resume through the pop-up's own close.
 */
#include "ui/popup/PopUp_Pause.h"

#include "look/ColorSet.h"
#include "ui/AppShell.h"
#include "ui/TextSet.h"
#include "ui/popup/PopUpController_Imp.h"

void PopUp_Pause::Initialize_PopUp() {
    ColorPanel(_texture_Wall, _texture_Floor);
    _label_BackToTitle->color = ColorSet::_Color_ButtonFrame();
    _label_Resume->color = ColorSet::_Color_ButtonFrame();
    _label_BackToTitle->text = TextSet::_BackToTitle();
    _label_Resume->text = TextSet::_Resume();
    _button_BackToTitle->SetOnClick([this] { ButtonResponse_BackToTitle(); });
    _button_Resume->SetOnClick([this] { ButtonResponse_Resume(); });
    // The settings button and its label are optional, and wired only when both are set. The
    // widgets above are used unchecked, so the scene must supply them.
    if (_button_Settings != nullptr && _label_Settings != nullptr) {
        _label_Settings->color = ColorSet::_Color_ButtonFrame();
        _label_Settings->text = TextSet::_Settings_Title;
        _button_Settings->SetOnClick([this] { ButtonResponse_Settings(); });
    }
}

void PopUp_Pause::ButtonResponse_Settings() {
    if (PopUpController_Imp::_instance != nullptr) {
        PopUpController_Imp::_instance->Open_Settings_OverPause();
    }
}

void PopUp_Pause::ButtonResponse_BackToTitle() {
    AppShell::Call(AppShell::BackToTitle);
}

void PopUp_Pause::ButtonResponse_Resume() {
    Close();
}
