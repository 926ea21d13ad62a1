/*
 * Fills in the first tutorial page: its guide text, two balls of number 1 and two arrows in the
 * player's color, through pointers that must already be set.
 */
#include "ui/howtoplay/HowToPlay_Initializer_01.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_01::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide_1, TextSet::_HowToPlay_Phase_1_1);
    _playerBall_Upside->Initialize(1, 1, OwnerType::PLAYER);
    _playerBall_Downside->Initialize(1, 1, OwnerType::PLAYER);
    HowToPlay_Page::SetArrow(_texture_GuideArrow_1, ColorSet::_Color_Player());
    HowToPlay_Page::SetArrow(_texture_GuideArrow_2, ColorSet::_Color_Player());
}
