/*
 * Fills in the quit question and wires its two answers: yes goes straight to System::Quit without
 * closing the pop-up, no takes the ordinary Close; the widgets must be set before Initialize_PopUp
 * runs.
 */
#include "ui/popup/PopUp_Quit.h"

#include "look/ColorSet.h"
#include "platform/system.h"
#include "ui/TextSet.h"

void PopUp_Quit::Initialize_PopUp() {
    ColorPanel(_texture_Wall, _texture_Floor);
    _label_Title->color = ColorSet::_Color_ButtonFrame();
    _label_Yes->color = ColorSet::_Color_TextGray();
    _label_No->color = ColorSet::_Color_TextGray();
    _label_Title->text = TextSet::_Quit();
    _label_Yes->text = TextSet::_Yes();
    _label_No->text = TextSet::_No();
    _button_Yes->SetOnClick([this] { ButtonResponse_Yes(); });
    _button_No->SetOnClick([this] { ButtonResponse_No(); });
}

void PopUp_Quit::ButtonResponse_Yes() {
    System::Quit();
}

void PopUp_Quit::ButtonResponse_No() {
    Close();
}
