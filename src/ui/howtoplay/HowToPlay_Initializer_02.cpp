/*
 * Fills in the second tutorial page: its guide text, then two BOSS balls of number 4 and two
 * arrows in the enemy color, all through preset pointers.
 */
#include "ui/howtoplay/HowToPlay_Initializer_02.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_02::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide, TextSet::_HowToPlay_Phase_2_1);
    _enemyBall_Left->Initialize(4, 4, OwnerType::BOSS);
    _enemyBall_Right->Initialize(4, 4, OwnerType::BOSS);
    HowToPlay_Page::SetArrow(_texture_GuideArrow_1, ColorSet::_Color_Enemy());
    HowToPlay_Page::SetArrow(_texture_GuideArrow_2, ColorSet::_Color_Enemy());
}
