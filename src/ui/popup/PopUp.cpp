/*
 * Passes a pop-up's close request to its owner and switches its hit areas on and off as a group.
 */
#include "ui/popup/PopUp.h"

#include <utility>

#include "look/ColorSet.h"

void PopUp::Initialize(std::function<void()> closeCallback) {
    _callback_Close = std::move(closeCallback);
    Initialize_PopUp();
    // Runs after the pop-up's own set-up, so areas activated there are found.
    UpdateColliderCash();
}

void PopUp::UpdateColliderCash() {
    // A snapshot: areas activated later are missed by EnableButtons until this runs again.
    _collider_Array = UIFindActive<UIHitArea>(gameObject());
}

void PopUp::EnableButtons(bool b) {
    for (UIHitArea* area : _collider_Array) {
        area->enabled = b;
    }
}

void PopUp::Close() {
    if (_callback_Close) {
        _callback_Close();
    }
}

void PopUp::ColorPanel(UISprite* wall, UISprite* floor) {
    wall->color = ColorSet::_Color_ButtonFrame();
    floor->color = ColorSet::_Color_ButtonBase();
}
