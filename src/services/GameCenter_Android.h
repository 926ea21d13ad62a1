// The Android game services: starts their client and makes it the social platform the shared
// code reaches.
#pragma once

#include "services/GameCenter_Abstract.h"

class GameCenter_Android : public GameCenter_Abstract {
public:
    void Initialize() override;
    void LogOut() override;
};
