// Asks whether to leave the app: yes ends it, no closes the pop-up.
#pragma once

#include "engine/ui.h"
#include "ui/popup/PopUp.h"

class PopUp_Quit : public PopUp {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UILabel* _label_Title = nullptr;
    UILabel* _label_Yes = nullptr;
    UILabel* _label_No = nullptr;
    UIButton* _button_Yes = nullptr;
    UIButton* _button_No = nullptr;

    void Initialize_PopUp() override;
    void Refresh() override {}

    // Nothing is saved here: every setting was saved when it changed.
    void ButtonResponse_Yes();
    void ButtonResponse_No();
};
