// What changing a setting does, wherever it is changed from (the settings pop-up, a script of
// the simulator): the choice is saved, and what shows it follows at once. The color set and
// every material made from it are rebuilt in place, so the field, the bands, the tutorial's
// pictures and the title's balls change in the next picture without a restart.
#pragma once

namespace SettingsActions {
void SetColorBlindSafe(bool safe);
void SetReducedMotion(bool reduced);
// Turning it on gives one short vibration, so the player feels what was chosen.
void SetVibration(bool on);
}  // namespace SettingsActions
