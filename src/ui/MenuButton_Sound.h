// Toggles sound; shows the saved setting, with a red frame and an "off" bar while it is off.
#pragma once

#include "ui/MenuButton.h"

class MenuButton_Sound : public MenuButton {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Icon = nullptr;
    // The "off" mark: drawn only while sound is off.
    UISprite* _texture_Off = nullptr;

    void Refresh() override;

protected:
    void Initialize_Button() override;
};
