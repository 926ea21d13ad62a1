/*
 * Turns the Prompt a subclass returns into a working request. Initialize_PopUp reads the texts and
 * title color through the prompt's function pointers, and the buttons write the player's answer
 * back through its setters, so nothing here knows which request it serves.
 */
#include "ui/popup/PopUp_Request.h"

#include "look/ColorSet.h"
#include "ui/AddressOpener.h"

void PopUp_Request::Initialize_PopUp() {
    const Prompt& p = prompt();
    ColorPanel(_texture_Wall, _texture_Floor);
    for (UISprite* pill : {_texture_Button_Yes, _texture_Button_Later, _texture_Button_No}) {
        pill->color = ColorSet::_Color_TextOrange();
    }
    _label_Title->color = p.titleColor();
    _label_Comment->color = ColorSet::_Color_TextGray();
    for (UILabel* name : {_label_ButtonName_Yes, _label_ButtonName_Later, _label_ButtonName_No}) {
        name->color = ColorSet::_Color_TextWhite();
    }
    _label_Title->text = p.title();
    _label_Comment->text = p.comment();
    _label_ButtonName_Yes->text = p.yes();
    _label_ButtonName_Later->text = p.later();
    _label_ButtonName_No->text = p.no();
    _button_Yes->SetOnClick([this] { ButtonResponse_Yes(); });
    _button_Later->SetOnClick([this] { ButtonResponse_Later(); });
    _button_No->SetOnClick([this] { ButtonResponse_No(); });
    // Runs last, so a subclass's additions find the shared widgets already colored, labelled and
    // wired.
    Initialize_Request();
}

void PopUp_Request::ButtonResponse_Yes() {
    const Prompt& p = prompt();
    AddressOpener::Open(p.address(), p.owner, p.addressName);
    p.setDone(true);
    Close();
}

void PopUp_Request::ButtonResponse_Later() {
    SetExpiryToTomorrow();
    Close();
}

void PopUp_Request::ButtonResponse_No() {
    prompt().setDone(true);
    Close();
}

void PopUp_Request::Close_ByDeviceButton() {
    SetExpiryToTomorrow();
}

// Counts a day from the current moment, not to midnight: put off at 18:00, the request waits until
// 18:00 the next day.
void PopUp_Request::SetExpiryToTomorrow() const {
    prompt().setExpiry(DateTime::Now().AddDays(1));
}
