/*
 * Shows a losing meeting as a sum: a player ball of 6 plus a BOSS ball of 8 equals the game-over
 * title in warning red. The outcome is fixed text, not worked out from the numbers.
 */
#include "ui/howtoplay/HowToPlay_Initializer_06.h"

#include "look/ColorSet.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Page.h"

void HowToPlay_Initializer_06::Initialize() {
    HowToPlay_Page::SetGuide(_label_Guide, TextSet::_HowToPlay_Phase_6_1);
    _ball_1_Player->Initialize(6, 8, OwnerType::PLAYER);
    _ball_1_Boss->Initialize(8, 8, OwnerType::BOSS);

    const Color pureWhite(1.0f, 1.0f, 1.0f, 1.0f);
    HowToPlay_Page::SetSign(_label_1_Plus, pureWhite, "+");
    HowToPlay_Page::SetSign(_label_1_Equal, pureWhite, "=");
    HowToPlay_Page::SetSign(_label_1_Result, ColorSet::_Color_WarningRed(),
                            TextSet::_GameOver_Title());
}
