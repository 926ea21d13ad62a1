/*
 * Paints the leaderboard button, whose icon is made of four sprites that share the frame colour.
 */
#include "ui/MenuButton_Leaderboard.h"

#include "look/ColorSet.h"

void MenuButton_Leaderboard::Initialize_Button() {
    Paint(_texture_Wall, ColorSet::_Color_ButtonFrame());
    Paint(_texture_Floor, ColorSet::_Color_ButtonBase());
    for (UISprite* icon : {_texture_Icon, _texture_Icon_1, _texture_Icon_2, _texture_Icon_3}) {
        Paint(icon, ColorSet::_Color_ButtonFrame());
    }
}
