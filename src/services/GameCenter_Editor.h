// The variant for desktop builds: there is no client to start or sign out of.
#pragma once

#include "services/GameCenter_Abstract.h"

class GameCenter_Editor : public GameCenter_Abstract {
public:
    void Initialize() override {}
    void LogOut() override {}
};
