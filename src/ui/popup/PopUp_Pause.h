// The pause panel: resume closes it; settings puts the settings panel in its place, the game
// still paused; back to title asks the shell to leave the game, and the pop-up stays up, the
// game paused, until the title's entry resets it.
#pragma once

#include "engine/ui.h"
#include "ui/popup/PopUp.h"

class PopUp_Pause : public PopUp {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UILabel* _label_BackToTitle = nullptr;
    UILabel* _label_Resume = nullptr;
    UIButton* _button_BackToTitle = nullptr;
    UIButton* _button_Resume = nullptr;
    UILabel* _label_Settings = nullptr;
    UIButton* _button_Settings = nullptr;

    void Initialize_PopUp() override;
    void Refresh() override {}

    void ButtonResponse_BackToTitle();
    void ButtonResponse_Resume();
    void ButtonResponse_Settings();
};
