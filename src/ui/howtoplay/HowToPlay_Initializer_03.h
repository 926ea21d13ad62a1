// Page 3: the player's chain reaching the top or the bottom makes green balls appear, more
// for a longer chain. The upper picture is a chain of one, the lower one a chain of three.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

class HowToPlay_Initializer_03 : public Component {
public:
    UILabel* _label_Guide_1 = nullptr;
    HowToPlay_Ball* _ball_Player_Up = nullptr;
    HowToPlay_Ball* _ball_PickUp_Up = nullptr;
    HowToPlay_Ball* _ball_Player_Down = nullptr;
    HowToPlay_Ball* _ball_Player_Down_1 = nullptr;
    HowToPlay_Ball* _ball_Player_Down_2 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Down_1 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Down_2 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Down_3 = nullptr;
    UISprite* _texture_PlayerBall_Up_Arrow = nullptr;
    UISprite* _texture_PickUpBall_Up_Arrow = nullptr;
    UISprite* _texture_PlayerBall_Down_Arrow = nullptr;
    UISprite* _texture_PickUpBall_Down_Arrow_1 = nullptr;
    UISprite* _texture_PickUpBall_Down_Arrow_2 = nullptr;

    void Initialize();
};
