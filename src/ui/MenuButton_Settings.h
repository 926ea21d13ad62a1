// Opens the settings pop-up; shown on the title, beside the sound button.
#pragma once

#include "ui/MenuButton.h"

class MenuButton_Settings : public MenuButton {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Icon = nullptr;

    void Refresh() override {}

protected:
    void Initialize_Button() override;
};
