// Page 6: meeting a bigger number ends the game.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

class HowToPlay_Initializer_06 : public Component {
public:
    UILabel* _label_Guide = nullptr;
    UILabel* _label_1_Plus = nullptr;
    UILabel* _label_1_Equal = nullptr;
    // The outcome here is a text, not a ball as on page 5, because the player's ball is absorbed
    // and the game ends.
    UILabel* _label_1_Result = nullptr;
    HowToPlay_Ball* _ball_1_Player = nullptr;
    HowToPlay_Ball* _ball_1_Boss = nullptr;

    void Initialize();
};
