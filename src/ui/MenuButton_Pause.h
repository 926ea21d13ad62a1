// Opens the pause pop-up.
#pragma once

#include "ui/MenuButton.h"

class MenuButton_Pause : public MenuButton {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Icon = nullptr;
    UISprite* _texture_Icon_1 = nullptr;
    UISprite* _texture_Icon_2 = nullptr;

    // Empty because the colours are fixed once painted; showing and hiding is the GUI controller's
    // work.
    void Refresh() override {}

protected:
    void Initialize_Button() override;
};
