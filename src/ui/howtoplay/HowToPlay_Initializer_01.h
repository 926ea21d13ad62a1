// Page 1: the player's chain moves up and down.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

// Holds the page's parts by pointer and fills them in Initialize, which HowToPlay calls again when
// the colors have changed.
class HowToPlay_Initializer_01 : public Component {
public:
    UILabel* _label_Guide_1 = nullptr;
    HowToPlay_Ball* _playerBall_Upside = nullptr;
    HowToPlay_Ball* _playerBall_Downside = nullptr;
    UISprite* _texture_GuideArrow_1 = nullptr;
    UISprite* _texture_GuideArrow_2 = nullptr;

    void Initialize();
};
