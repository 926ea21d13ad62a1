// Page 2: red chains move sideways.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

class HowToPlay_Initializer_02 : public Component {
public:
    UILabel* _label_Guide = nullptr;
    HowToPlay_Ball* _enemyBall_Left = nullptr;
    HowToPlay_Ball* _enemyBall_Right = nullptr;
    UISprite* _texture_GuideArrow_1 = nullptr;
    UISprite* _texture_GuideArrow_2 = nullptr;

    // Runs again on each repaint by HowToPlay, so it has to set values outright rather than adjust
    // the earlier ones.
    void Initialize();
};
