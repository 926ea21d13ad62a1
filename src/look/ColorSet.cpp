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
    own._Color_Player = ChainColor(_Hue_Player);
    own._Color_Enemy = ChainColor(_Hue_Enemy);
    // The boss stands out: more saturated and darker than the other chains.
    own._Color_Boss = ColorUtil::GetColor_From_HCL(_Hue_Boss, 0.9f, 0.4f);
    own._Color_PickUp = ChainColor(_Hue_PickUp);
    own._Color_Shadow = own._Color_ButtonFrame;
    own._Color_Shadow.a = 0.3f;
}

Color ColorSet::ChainColor(float hue) {
    return ColorUtil::GetColor_From_HCL(hue, _Chroma_Default, _Luma_Default);
}

const bool ColorSet::_startStateRegistered = StartState::Keep(own);
