/*
 * Lets one Update pass, then disables itself once TakeNextClip returns false or player is null.
 */
#include "look/ClipIntake.h"

#include "look/SoundPlayer_Imp.h"

void ClipIntake::Update() {
    if (!_pastFirstFrame) {
        _pastFirstFrame = true;
        return;
    }
    if (player == nullptr || !player->TakeNextClip()) {
        enabled = false;
    }
}
