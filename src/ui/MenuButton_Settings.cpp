/*
 * Paints the settings button's sprites from the color set when MenuButton::Initialize calls the
 * hook.
 */
#include "ui/MenuButton_Settings.h"

#include "look/ColorSet.h"

void MenuButton_Settings::Initialize_Button() {
    Paint(_texture_Wall, ColorSet::_Color_ButtonFrame());
    Paint(_texture_Floor, ColorSet::_Color_ButtonBase());
    Paint(_texture_Icon, ColorSet::_Color_ButtonFrame());
}
