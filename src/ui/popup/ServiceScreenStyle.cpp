/*
 * Gathers the pop-up colors, font and dimmer into one look, which Start hands to the game-services
 * backend. Sharing kResetAlpha gives the dimmer the 0.7 black used under every pop-up but the
 * how-to-play.
 */
#include "ui/popup/ServiceScreenStyle.h"

#include "look/ColorSet.h"
#include "look/FontHolder.h"
#include "ui/popup/PopUpController.h"

void ServiceScreenStyle::Start() {
    GameServices::Backend().SetScreenLook(Look());
}

ServiceScreenLook ServiceScreenStyle::Look() {
    ServiceScreenLook look;
    look.dimmer = Color(0.0f, 0.0f, 0.0f, PopUpController::kResetAlpha);
    look.frame = ColorSet::_Color_ButtonFrame();
    look.body = ColorSet::_Color_ButtonBase();
    look.title = ColorSet::_Color_ButtonFrame();
    look.text = ColorSet::_Color_TextWhite();
    look.accent = ColorSet::_Color_TextStrongGreen();
    look.faint = ColorSet::_Color_TextGray();
    look.font = FontHolder::GetFont();
    return look;
}
