// Page 7: the send-off, a guide text alone.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

class HowToPlay_Initializer_07 : public Component {
public:
    UILabel* _label_Guide = nullptr;

    void Initialize();
};
