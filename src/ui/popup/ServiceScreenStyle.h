// Lends the pop-ups' look to the screens a platform draws for its game services itself (the
// desktop's leaderboard), so that they read as one more pop-up of the game: the panel's frame
// and body, the pop-up dimmer, the title and comment colors and the chosen font.
#pragma once

#include "engine/scene.h"
#include "platform/gameservices.h"

class ServiceScreenStyle : public Behaviour {
public:
    // The colors and the font exist once Main has woken.
    void Start() override;
    static ServiceScreenLook Look();
};
