// Page 7: the send-off, a guide text alone.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class HowToPlay_Initializer_07 : public Component {
public:
    UILabel* _label_Guide = nullptr;

    void Initialize();
};
