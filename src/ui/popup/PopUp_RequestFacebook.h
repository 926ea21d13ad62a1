// Asks the player to visit the game's social page; its title wears the network's blue.
#pragma once

#include "ui/popup/PopUp_Request.h"

class PopUp_RequestFacebook : public PopUp_Request {
protected:
    const Prompt& prompt() const override;
};
