/*
 * Sets two guide texts and builds the two pictures of the fourth page: a single BOSS ball with one
 * new ball, and a chain of three with three new balls. Each picture initializes its balls before
 * it stacks them or makes its edge calls.
 */
#include "ui/howtoplay/HowToPlay_Initializer_04.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_04::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide_1, TextSet::_HowToPlay_Phase_4_1);
    HowToPlay_Page::SetGuide(_label_Guide_2, TextSet::_HowToPlay_Phase_4_2);
    const Vector3 left = Vector3::left();
    const Vector3 right = Vector3::right();

    _ball_Enemy_Left->Initialize(8, 8, OwnerType::BOSS);
    _ball_PickUp_Left->Initialize(1, 8, OwnerType::HORIZONTAL);
    HowToPlay_Page::SetArrow(_texture_EnemyBall_Left_Arrow, ColorSet::_Color_Enemy());
    // The new balls are red on this page, so their arrows take the enemy color too, unlike page 3
    // with its separate pickup color.
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Left_Arrow, ColorSet::_Color_Enemy());
    _ball_PickUp_Left->PutAtEdge(_texture_PickUpBall_Left_Arrow->transform(), right);

    _ball_Enemy_Right->Initialize(8, 8, OwnerType::BOSS);
    // Only the head of the chain is a BOSS ball; its followers are HORIZONTAL, like the balls that
    // appear.
    _ball_Enemy_Right_1->Initialize(3, 8, OwnerType::HORIZONTAL);
    _ball_Enemy_Right_2->Initialize(1, 8, OwnerType::HORIZONTAL);
    _ball_PickUp_Right_1->Initialize(1, 8, OwnerType::HORIZONTAL);
    _ball_PickUp_Right_2->Initialize(1, 8, OwnerType::HORIZONTAL);
    _ball_PickUp_Right_3->Initialize(4, 8, OwnerType::HORIZONTAL);
    _ball_Enemy_Right_1->StackAfter(*_ball_Enemy_Right, left);
    // The chain reads 8, 3, 1 going left, so the 3 has to be stacked before the 1 that refers to
    // it.
    _ball_Enemy_Right_2->StackAfter(*_ball_Enemy_Right_1, left);
    _ball_PickUp_Right_3->StackAfter(*_ball_PickUp_Right_2, left);
    HowToPlay_Page::SetArrow(_texture_EnemyBall_Down_Arrow, ColorSet::_Color_Enemy());
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Down_Arrow_1, ColorSet::_Color_Enemy());
    HowToPlay_Page::SetArrow(_texture_PickUpBall_Down_Arrow_2, ColorSet::_Color_Enemy());
    _ball_PickUp_Right_1->PutAtEdge(_texture_PickUpBall_Down_Arrow_1->transform(), left);
    _ball_PickUp_Right_3->PutAtEdge(_texture_PickUpBall_Down_Arrow_2->transform(), left);
}
