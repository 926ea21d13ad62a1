/*
 * Ties a button widget to a stored callback and gives the button kinds helpers that accept null.
 */
#include "ui/MenuButton.h"

#include "engine/ui.h"

void MenuButton::Initialize(std::function<void()> touchCallback) {
    _callback_Touch = std::move(touchCallback);
    // Runs before the null test, so a kind paints its sprites even without a button widget.
    Initialize_Button();
    if (_button == nullptr) {
        return;
    }
    _button->SetOnClick([this] { ButtonResponse_Touch(); });
}

void MenuButton::ButtonResponse_Touch() {
    // Calling an empty std::function would throw.
    if (_callback_Touch) {
        _callback_Touch();
    }
}

void MenuButton::Show(MenuButton* button, bool shown) {
    if (button != nullptr) {
        button->gameObject().SetActive(shown);
    }
}

void MenuButton::Paint(UISprite* sprite, Color color) {
    if (sprite != nullptr) {
        sprite->color = color;
    }
}
