/*
 * Saves each choice in PlayerSettings and, for colors and vibration, passes it on to the modules
 * already running.
 */
#include "ui/SettingsActions.h"

#include "look/ColorSet.h"
#include "look/Haptics.h"
#include "look/MaterialHolder.h"
#include "persistence/PlayerSettings.h"

namespace SettingsActions {

void SetColorBlindSafe(bool safe) {
    PlayerSettings::Set_ColorBlindSafe(safe);
    ColorSet::Set_ColorBlindSafe(safe);
    // Comes after the color set has switched, so the materials are rebuilt from the new colors.
    MaterialHolder::Refresh();
}

void SetReducedMotion(bool reduced) {
    PlayerSettings::Set_ReducedMotion(reduced);
}

void SetVibration(bool on) {
    PlayerSettings::Set_Vibration(on);
    Haptics::SetOn(on);
    if (on) {
        // Played after SetOn, so haptics have already been told they are on.
        Haptics::Play_Move();
    }
}

}  // namespace SettingsActions
