// Takes the sound player's synthesised clips into it on the frames after the first, one a
// frame: the first picture does not wait for sound, and no later frame takes all four. A clip
// played before its turn is taken then.
#pragma once

#include "engine/scene.h"

class SoundPlayer_Imp;

class ClipIntake : public Behaviour {
public:
    SoundPlayer_Imp* player = nullptr;
    void Update() override;

private:
    bool _pastFirstFrame = false;
};
