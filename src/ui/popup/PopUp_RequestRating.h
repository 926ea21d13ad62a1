// Asks the player to rate the game in the store, with a row of stars over the comment.
#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/popup/PopUp_Request.h"

class PopUp_RequestRating : public PopUp_Request {
public:
    std::vector<UISprite*> _texture_Star_List;

protected:
    const Prompt& prompt() const override;
    void Initialize_Request() override;
};
