/*
 * Passes a vibration on to the system only while the stored switch is on and a vibrator is
 * present.
 */
#include "look/Haptics.h"

#include "engine/startstate.h"
#include "platform/system.h"

void Haptics::Play_Move() {
    Play(kMoveMilliseconds);
}

void Haptics::Play_GameOver() {
    Play(kGameOverMilliseconds);
}

void Haptics::Play(int milliseconds) {
    if (_on && System::hasVibrator()) {
        System::Vibrate(milliseconds);
    }
}

const bool Haptics::_startStateRegistered = StartState::Keep(_on);
