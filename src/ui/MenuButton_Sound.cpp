/*
 * Paints the sound button's sprites once on Initialize, then matches the wall and the off mark to
 * the saved setting at each Refresh.
 */
#include "ui/MenuButton_Sound.h"

#include "engine/ui.h"
#include "look/ColorSet.h"
#include "persistence/UserData.h"

void MenuButton_Sound::Initialize_Button() {
    Paint(_texture_Wall, ColorSet::_Color_ButtonFrame());
    Paint(_texture_Floor, ColorSet::_Color_ButtonBase());
    Paint(_texture_Icon, ColorSet::_Color_ButtonFrame());
    Paint(_texture_Off, ColorSet::_Color_WarningRed());
    // Comes last because it may turn the wall red, which the frame color painted above would
    // otherwise cover.
    Refresh();
}

void MenuButton_Sound::Refresh() {
    const bool on = UserData::_OnSound();
    if (_texture_Off != nullptr) {
        _texture_Off->gameObject().SetActive(!on);
    }
    Paint(_texture_Wall, on ? ColorSet::_Color_ButtonFrame() : ColorSet::_Color_WarningRed());
}
