// Page 4: a red chain reaching the left or the right end makes other red balls appear, more
// for a longer chain; the sideways twin of page 3.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

class HowToPlay_Initializer_04 : public Component {
public:
    UILabel* _label_Guide_1 = nullptr;
    UILabel* _label_Guide_2 = nullptr;
    HowToPlay_Ball* _ball_Enemy_Left = nullptr;
    HowToPlay_Ball* _ball_PickUp_Left = nullptr;
    HowToPlay_Ball* _ball_Enemy_Right = nullptr;
    HowToPlay_Ball* _ball_Enemy_Right_1 = nullptr;
    HowToPlay_Ball* _ball_Enemy_Right_2 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Right_1 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Right_2 = nullptr;
    HowToPlay_Ball* _ball_PickUp_Right_3 = nullptr;
    UISprite* _texture_EnemyBall_Left_Arrow = nullptr;
    UISprite* _texture_PickUpBall_Left_Arrow = nullptr;
    UISprite* _texture_EnemyBall_Down_Arrow = nullptr;
    UISprite* _texture_PickUpBall_Down_Arrow_1 = nullptr;
    UISprite* _texture_PickUpBall_Down_Arrow_2 = nullptr;

    void Initialize();
};
