/*
 * Builds two sums from balls and text signs, with the numbers written in by hand: no game rule is
 * run, so a rule change must be copied here.
 */
#include "ui/howtoplay/HowToPlay_Initializer_05.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_05::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide, TextSet::_HowToPlay_Phase_5_1);

    _ball_1_Player->Initialize(2, 4, OwnerType::PLAYER);
    _ball_1_PickUp->Initialize(1, 4, OwnerType::HORIZONTAL);
    _ball_1_Result_1->Initialize(2, 4, OwnerType::PLAYER);
    // The smaller 1 keeps its number and joins the chain to the right of the 2.
    _ball_1_Result_2->Initialize(1, 4, OwnerType::PLAYER);
    _ball_1_Result_2->StackAfter(*_ball_1_Result_1, Vector3::right());

    _ball_2_Player->Initialize(3, 4, OwnerType::PLAYER);
    _ball_2_PickUp->Initialize(3, 4, OwnerType::HORIZONTAL);
    // Equal numbers merge: 3 and 3 leave a single 4, so nothing is stacked in this row.
    _ball_2_Result->Initialize(4, 4, OwnerType::PLAYER);

    const Color white = ColorSet::_Color_TextWhite();
    HowToPlay_Page::SetSign(_label_1_Plus, white, "+");
    HowToPlay_Page::SetSign(_label_1_Equal, white, "=");
    HowToPlay_Page::SetSign(_label_2_Plus, white, "+");
    HowToPlay_Page::SetSign(_label_2_Equal, white, "=");
}
