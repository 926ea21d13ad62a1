// Opens the how-to-play pop-up.
#pragma once

#include "ui/MenuButton.h"

class MenuButton_HowToPlay : public MenuButton {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Icon = nullptr;

    // The look does not depend on any setting, so there is nothing to redraw.
    void Refresh() override {}

protected:
    void Initialize_Button() override;
};
