/*
 * Fills the game's own palette from the common text colors and from hues turned into colors at a
 * given chroma and luma. The chain colors have a step of their own, so switching the color-blind
 * safe set recomputes just those four and leaves the rest alone.
 */
#include "look/ColorSet.h"

#include "engine/startstate.h"
#include "look/ColorUtil.h"

void ColorSet::Initialize() {
    Initialize_GUIColor();
    Initialize_ColorElement();
    Initialize_Color();
}

void ColorSet::Initialize_Color() {
    own._Color_Background = _Color_TextBlack();
    own._Color_ButtonFrame = _Color_TextWhite();
    own._Color_ButtonBase = _Color_TextBlack();
    own._Color_Line = own._Color_ButtonFrame;
    own._Color_Block = ChainColor(240.0f);
    Initialize_ChainColor();
    own._Color_Shadow = own._Color_ButtonFrame;
    // Set after the copy, which would otherwise overwrite it with the frame's alpha.
    own._Color_Shadow.a = 0.3f;
}

void ColorSet::Initialize_ChainColor() {
    // Initialize leaves this flag alone, so a set chosen earlier survives another call.
    if (own._colorBlindSafe) {
        own._Color_Player = ChainColor(_Safe_Player);
        own._Color_Enemy = ChainColor(_Safe_Enemy);
        own._Color_Boss = ChainColor(_Safe_Boss);
        own._Color_PickUp = ChainColor(_Safe_PickUp);
        return;
    }
    own._Color_Player = ChainColor(_Hue_Player);
    own._Color_Enemy = ChainColor(_Hue_Enemy);
    // The boss stands out: more saturated and darker than the other chains.
    own._Color_Boss = ColorUtil::GetColor_From_HCL(_Hue_Boss, 0.9f, 0.4f);
    own._Color_PickUp = ChainColor(_Hue_PickUp);
}

void ColorSet::Set_ColorBlindSafe(bool safe) {
    own._colorBlindSafe = safe;
    Initialize_ChainColor();
    // Raised after the colors are replaced, and even when the same set is chosen again.
    ++own._generation;
}

Color ColorSet::ChainColor(float hue) {
    // Hue 225 gives about (0.44, 0.59, 1): blue comes out at 1.04 and is clamped.
    return ColorUtil::GetColor_From_HCL(hue, _Chroma_Default, _Luma_Default);
}

Color ColorSet::ChainColor(ChainTone tone) {
    return ColorUtil::GetColor_From_HCL(tone.hue, tone.chroma, tone.luma);
}

const bool ColorSet::_startStateRegistered = StartState::Keep(own);
