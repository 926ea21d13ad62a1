/*
 * Sets up the two pictures of the third page: one player ball with one green ball, and a player
 * chain of three with three green balls. Balls get their numbers first, then are stacked, and the
 * edge calls come last.
 */
#include "ui/howtoplay/HowToPlay_Initializer_03.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_03::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide_1, TextSet::_HowToPlay_Phase_3_1);
    const Vector3 up = Vector3::up();
    const Vector3 down = Vector3::down();

    // The first argument is the ball's own number; the second is 8 throughout, the highest number
    // on this page.
    _ball_Player_Up->Initialize(8, 8, OwnerType::PLAYER);
    _ball_PickUp_Up->Initialize(1, 8, OwnerType::VERTICAL);
    HowToPlay_Page::SetArrow(_texture_PlayerBall_Up_Arrow, ColorSet::_Color_Player());
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Up_Arrow, ColorSet::_Color_PickUp());
    _ball_PickUp_Up->PutAtEdge(_texture_PickUpBall_Up_Arrow->transform(), down);

    _ball_Player_Down->Initialize(8, 8, OwnerType::PLAYER);
    _ball_Player_Down_1->Initialize(3, 8, OwnerType::PLAYER);
    _ball_Player_Down_2->Initialize(1, 8, OwnerType::PLAYER);
    _ball_PickUp_Down_1->Initialize(1, 8, OwnerType::VERTICAL);
    _ball_PickUp_Down_2->Initialize(1, 8, OwnerType::VERTICAL);
    _ball_PickUp_Down_3->Initialize(4, 8, OwnerType::VERTICAL);
    _ball_Player_Down_1->StackAfter(*_ball_Player_Down, up);
    // This names _ball_Player_Down_1 as its reference, so that ball is stacked first; the chain
    // reads 8, 3, 1 going up.
    _ball_Player_Down_2->StackAfter(*_ball_Player_Down_1, up);
    _ball_PickUp_Down_3->StackAfter(*_ball_PickUp_Down_2, up);
    HowToPlay_Page::SetArrow(_texture_PlayerBall_Down_Arrow, ColorSet::_Color_Player());
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Down_Arrow_1, ColorSet::_Color_PickUp());
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Down_Arrow_2, ColorSet::_Color_PickUp());
    _ball_PickUp_Down_1->PutAtEdge(_texture_PickUpBall_Down_Arrow_1->transform(), up);
    _ball_PickUp_Down_3->PutAtEdge(_texture_PickUpBall_Down_Arrow_2->transform(), up);
}
