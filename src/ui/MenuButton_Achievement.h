// Opens the achievement view; the GUI controller keeps it hidden.
#pragma once

#include "ui/MenuButton.h"

class MenuButton_Achievement : public MenuButton {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Icon = nullptr;

    void Refresh() override {}

protected:
    void Initialize_Button() override;
};
