/*
 * Colors and labels the pause panel, then binds each button through a lambda that holds `this`, so
 * the panel must outlive its buttons' clicks and have its widgets set before Initialize_PopUp
 * runs.
 */
#include "ui/popup/PopUp_Pause.h"

#include "look/ColorSet.h"
#include "ui/AppShell.h"
#include "ui/TextSet.h"

void PopUp_Pause::Initialize_PopUp() {
    ColorPanel(_texture_Wall, _texture_Floor);
    _label_BackToTitle->color = ColorSet::_Color_ButtonFrame();
    _label_Resume->color = ColorSet::_Color_ButtonFrame();
    _label_BackToTitle->text = TextSet::_BackToTitle();
    _label_Resume->text = TextSet::_Resume();
    _button_BackToTitle->SetOnClick([this] { ButtonResponse_BackToTitle(); });
    _button_Resume->SetOnClick([this] { ButtonResponse_Resume(); });
}

void PopUp_Pause::ButtonResponse_BackToTitle() {
    AppShell::Call(AppShell::BackToTitle);
}

void PopUp_Pause::ButtonResponse_Resume() {
    Close();
}
