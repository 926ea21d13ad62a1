// Page 5: smaller or equal numbers are absorbed. The rows read 2 + 1 = 2 1 and 3 + 3 = 4.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Ball;

class HowToPlay_Initializer_05 : public Component {
public:
    UILabel* _label_Guide = nullptr;
    UILabel* _label_1_Plus = nullptr;
    UILabel* _label_1_Equal = nullptr;
    UILabel* _label_2_Plus = nullptr;
    UILabel* _label_2_Equal = nullptr;
    HowToPlay_Ball* _ball_1_Player = nullptr;
    HowToPlay_Ball* _ball_1_PickUp = nullptr;
    // The first row needs two result balls because a smaller number stays a separate ball in the
    // chain, 2 then 1, while the second needs one because equal numbers merge, 3 and 3 into 4.
    HowToPlay_Ball* _ball_1_Result_1 = nullptr;
    HowToPlay_Ball* _ball_1_Result_2 = nullptr;
    HowToPlay_Ball* _ball_2_Player = nullptr;
    HowToPlay_Ball* _ball_2_PickUp = nullptr;
    HowToPlay_Ball* _ball_2_Result = nullptr;

    void Initialize();
};
