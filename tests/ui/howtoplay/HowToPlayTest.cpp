// The tutorial pop-up on its authored layout: paging and the click thresholds, the computed
// placements and sizes of the pictures, the colors, and the screen-wide touch above the dimmer.
#include <string>
#include <vector>

#include "scene/FaderTemplate.h"
#include "scene/HowToPlayTemplate.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Initializer_01.h"
#include "ui/howtoplay/HowToPlay_Initializer_02.h"
#include "ui/howtoplay/HowToPlay_Initializer_03.h"
#include "ui/howtoplay/HowToPlay_Initializer_04.h"
#include "ui/howtoplay/HowToPlay_Initializer_05.h"
#include "ui/howtoplay/HowToPlay_Initializer_06.h"
#include "ui/howtoplay/HowToPlay_Initializer_07.h"
#include "ui/screens/ScreensFixture.h"

namespace {

// Compares channel by channel and without a tolerance, so a failure names the channel that
// differs; what tells which widget it was.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_EQ(actual.r, expected.r) << what;
    EXPECT_EQ(actual.g, expected.g) << what;
    EXPECT_EQ(actual.b, expected.b) << what;
    EXPECT_EQ(actual.a, expected.a) << what;
}

// Takes the colour by value, so the caller's colour keeps its own alpha.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

class HowToPlayTest : public ScreensTest {
protected:
    // The base set-up has to run first, because root and guiRoot() are used right after it. The
    // close callback just counts, which lets the tests tell one closing from none or two.
    void SetUp() override {
        ScreensTest::SetUp();
        camera = root->GetComponent<UICamera>();
        popUp = BuildHowToPlay(guiRoot());
        popUp->Initialize([this] { ++closes; });
    }

    // Returns the index of the shown page counted from 0, so page 1 is index 0, or -1 when no page
    // is shown. The loop goes on after a match so that a second shown page is reported.
    int ActivePage() const {
        int active = -1;
        for (size_t i = 0; i < popUp->_phase_Image_List.size(); ++i) {
            if (popUp->_phase_Image_List[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "two pages shown";
                active = static_cast<int>(i);
            }
        }
        return active;
    }
    // Clicks the button directly, without a position or a hit test. Whether a real touch would
    // reach the button is checked separately with UIInput::HitTest.
    void Touch() { popUp->_button_ScreenTouch->Click(); }

    UICamera* camera = nullptr;
    HowToPlay* popUp = nullptr;
    int closes = 0;
};

// Six touches lead from page 1 to page 7, and the seventh closes the pop-up instead of turning.
TEST_F(HowToPlayTest, EachTouchTurnsOnePageAndThePastLastClosesOnce) {
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(popUp->_phase_Image_List.size(), 7u);
    popUp->Reset();
    popUp->Refresh();
    // Both click thresholds are 1920 while the tutorial is open. They stay so on the last page,
    // and the touch that closes it leaves them at 128.
    EXPECT_EQ(camera->touchClickThreshold, 1920.0f);
    EXPECT_EQ(camera->mouseClickThreshold, 1920.0f);
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_EQ(popUp->_label_PhaseNumber->text, "1 / 7");

    // The first touch shows page 2, so the loop starts there. The counter is numbered from 1 and
    // the page list from 0, hence page - 1.
    for (int page = 2; page <= 7; ++page) {
        Touch();
        EXPECT_EQ(ActivePage(), page - 1);
        EXPECT_EQ(popUp->_label_PhaseNumber->text, std::to_string(page) + " / 7");
    }
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(camera->touchClickThreshold, 1920.0f);

    Touch();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(camera->touchClickThreshold, 128.0f);
    EXPECT_EQ(camera->mouseClickThreshold, 128.0f);
    // The closing touch does not count past the end: the label stays on the last page rather than
    // going to 8.
    EXPECT_EQ(popUp->_label_PhaseNumber->text, "7 / 7");
}

// Three touches reach page 4 before the rewind. Reset alone brings back the page, the number and
// the counter text, with no Refresh after it, and it does not count as closing.
TEST_F(HowToPlayTest, ResetRewindsToTheFirstPageFromAnywhere) {
    popUp->Reset();
    Touch();
    Touch();
    Touch();
    popUp->Reset();
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_EQ(popUp->_currentPhase, 1);
    EXPECT_EQ(popUp->_label_PhaseNumber->text, "1 / 7");
    EXPECT_EQ(closes, 0);
}

TEST_F(HowToPlayTest, InitializeColorsThePanelAndTitlesIt) {
    EXPECT_EQ(popUp->_label_Title->text, "HOW TO PLAY");
    ExpectColor(popUp->_label_Title->color, ColorSet::_Color_ButtonFrame(), "title");
    ExpectColor(popUp->_texture_Frame->color, ColorSet::_Color_ButtonFrame(), "frame");
    ExpectColor(popUp->_texture_Body->color, ColorSet::_Color_ButtonBase(), "body");
    ExpectColor(popUp->_label_PhaseNumber->color, ColorSet::_Color_TextGray(), "counter");
    // With a second handler on the button one touch would turn two pages, so Initialize must leave
    // exactly one.
    ASSERT_EQ(popUp->_button_ScreenTouch->onClick.size(), 1u);
    EXPECT_EQ(popUp->_button_ScreenTouch->gameObject().name, "_button_ScreenTouch");
}

TEST_F(HowToPlayTest, GuidesAreOrangeWithTheirTexts) {
    struct Case {
        UILabel* label;
        std::string text;
    };
    const Case cases[] = {
        {popUp->_initialier_01->_label_Guide_1, TextSet::_HowToPlay_Phase_1_1},
        {popUp->_initialier_02->_label_Guide, TextSet::_HowToPlay_Phase_2_1},
        {popUp->_initialier_03->_label_Guide_1, TextSet::_HowToPlay_Phase_3_1},
        {popUp->_initialier_04->_label_Guide_1, TextSet::_HowToPlay_Phase_4_1},
        {popUp->_initialier_04->_label_Guide_2, TextSet::_HowToPlay_Phase_4_2},
        {popUp->_initialier_05->_label_Guide, TextSet::_HowToPlay_Phase_5_1},
        {popUp->_initialier_06->_label_Guide, TextSet::_HowToPlay_Phase_6_1},
        {popUp->_initialier_07->_label_Guide, TextSet::_HowToPlay_Phase_7_1},
    };
    for (const Case& c : cases) {
        // An empty text in the table would match an empty label, so the entry is checked before
        // the two are compared.
        EXPECT_FALSE(c.text.empty());
        EXPECT_EQ(c.label->text, c.text);
        ExpectColor(c.label->color, ColorSet::_Color_TextOrange(), c.text);
        // The label lays its own lines out, wrapped to the text column.
        EXPECT_EQ(c.label->overflow, UILabel::Overflow::WrapLines) << c.text;
        EXPECT_EQ(c.label->width, 840) << c.text;
    }
}

TEST_F(HowToPlayTest, BallsShowTheirNumberSizedAndColoredByOwner) {
    auto* p3 = popUp->_initialier_03;
    auto* p4 = popUp->_initialier_04;
    auto* p5 = popUp->_initialier_05;
    auto* p6 = popUp->_initialier_06;
    // Power is the number written on the ball; criteria is the number that is drawn at full size.
    // Equal values give a scale of 1, as for 4 of 4 and 8 of 8.
    struct Case {
        HowToPlay_Ball* ball;
        int power, criteria;
        Color color;
    };
    // Go by the colours here, not by the field names: _ball_1_PickUp is expected in the enemy
    // colour. The full-size 4 and 8 wear the boss colour, while the 3 beside the 8 wears the enemy
    // one.
    const Case cases[] = {
        {popUp->_initialier_01->_playerBall_Upside, 1, 1, ColorSet::_Color_Player()},
        {popUp->_initialier_02->_enemyBall_Left, 4, 4, ColorSet::_Color_Boss()},
        {p3->_ball_Player_Down_1, 3, 8, ColorSet::_Color_Player()},
        {p3->_ball_PickUp_Down_3, 4, 8, ColorSet::_Color_PickUp()},
        {p4->_ball_Enemy_Right, 8, 8, ColorSet::_Color_Boss()},
        {p4->_ball_Enemy_Right_1, 3, 8, ColorSet::_Color_Enemy()},
        {p5->_ball_1_PickUp, 1, 4, ColorSet::_Color_Enemy()},
        {p5->_ball_1_Result_2, 1, 4, ColorSet::_Color_Player()},
        {p6->_ball_1_Player, 6, 8, ColorSet::_Color_Player()},
    };
    for (const Case& c : cases) {
        const std::string what = c.ball->gameObject().name;
        // For 3 of 8 this is 1.2 / 1.7, about 0.71, and for 1 of 4 it is 1.0 / 1.3, about 0.77.
        // The 0.9 keeps small numbers readable in size: 1 of 8 is still drawn at about 0.59.
        const float s = (static_cast<float>(c.power) * 0.1f + 0.9f) /
                        (static_cast<float>(c.criteria) * 0.1f + 0.9f);
        EXPECT_EQ(c.ball->_label_Power->text, std::to_string(c.power)) << what;
        ExpectColor(c.ball->_label_Power->color, ColorSet::_Color_TextWhite(), what);
        ExpectColor(c.ball->_texture_Ball->color, c.color, what);
        // The disc and its number carry the scale on their own transforms, so both have to be set
        // or the number would no longer fit its disc.
        for (Transform* t :
             {&c.ball->_texture_Ball->transform(), &c.ball->_label_Power->transform()}) {
            EXPECT_EQ(t->localScale, Vector3(s, s, s)) << what;
        }
    }
    // A smaller number is drawn smaller: on page 3, 1 < 3 < 8.
    EXPECT_LT(p3->_ball_Player_Down_2->scale(), p3->_ball_Player_Down_1->scale());
    EXPECT_LT(p3->_ball_Player_Down_1->scale(), p3->_ball_Player_Down->scale());
}

// The cast makes an owner value for which no colour is set. Initialize still writes the number,
// but the disc keeps the colour it had instead of taking a default.
TEST_F(HowToPlayTest, AnUnknownOwnerLeavesTheDiscColor) {
    HowToPlay_Ball* ball = popUp->_initialier_05->_ball_2_Result;
    const Color before = ball->_texture_Ball->color;
    ball->Initialize(2, 4, static_cast<OwnerType>(7));
    ExpectColor(ball->_texture_Ball->color, before, "unknown owner");
    EXPECT_EQ(ball->_label_Power->text, "2");
}

// Rims of stacked discs are 5 units apart along the stacking direction.
TEST_F(HowToPlayTest, StacksSitRimToRimFiveUnitsApart) {
    auto* p3 = popUp->_initialier_03;
    auto* p4 = popUp->_initialier_04;
    auto* p5 = popUp->_initialier_05;
    struct Case {
        HowToPlay_Ball* first;
        HowToPlay_Ball* next;
        Vector3 direction;
    };
    // Each ball is placed from the one before it, so moving or resizing the first of a stack
    // shifts the rest. Page 3 stacks upwards, page 4 to the left and page 5 to the right.
    const Case cases[] = {
        {p3->_ball_Player_Down, p3->_ball_Player_Down_1, Vector3::up()},
        {p3->_ball_Player_Down_1, p3->_ball_Player_Down_2, Vector3::up()},
        {p3->_ball_PickUp_Down_2, p3->_ball_PickUp_Down_3, Vector3::up()},
        {p4->_ball_Enemy_Right, p4->_ball_Enemy_Right_1, Vector3::left()},
        {p4->_ball_Enemy_Right_1, p4->_ball_Enemy_Right_2, Vector3::left()},
        {p4->_ball_PickUp_Right_2, p4->_ball_PickUp_Right_3, Vector3::left()},
        {p5->_ball_1_Result_1, p5->_ball_1_Result_2, Vector3::right()},
    };
    for (const Case& c : cases) {
        const std::string what = c.next->gameObject().name;
        const Vector3 a = c.first->transform().localPosition;
        // From centre to centre it is both scaled radii plus the gap, with 53 as the radius at
        // scale 1. On page 4 the 3 stands beside the 8 at 53 + 37.4 + 5, about 95.4 units to the
        // left.
        const Vector3 expected = a + c.direction * (53.0f * c.first->scale()) +
                                 c.direction * (53.0f * c.next->scale() + 5.0f);
        EXPECT_EQ(c.next->transform().localPosition, expected) << what;
        const Vector3 step = c.next->transform().localPosition - a;
        // Projects the step onto the stacking direction, so a ball placed on the wrong side gives
        // a negative distance. Taking off the two radii leaves the gap, compared with a small
        // tolerance because the subtraction of floats rounds.
        const float along = step.x * c.direction.x + step.y * c.direction.y;
        EXPECT_NEAR(along - 53.0f * (c.first->scale() + c.next->scale()), 5.0f, 1e-3f) << what;
    }
    // Page 3's lower stack reads 8, 3, 1 from the bottom up.
    EXPECT_LT(p3->_ball_Player_Down->transform().localPosition.y,
              p3->_ball_Player_Down_1->transform().localPosition.y);
    // Compares the heights directly, so the order of the stack is checked without relying on the
    // scales or the gap.
    EXPECT_LT(p3->_ball_Player_Down_1->transform().localPosition.y,
              p3->_ball_Player_Down_2->transform().localPosition.y);
}

TEST_F(HowToPlayTest, PlacedArrowsSitOnTheirBallsRim) {
    auto* p3 = popUp->_initialier_03;
    auto* p4 = popUp->_initialier_04;
    struct Case {
        UISprite* arrow;
        HowToPlay_Ball* ball;
        Vector3 direction;
    };
    // The direction is the side of the ball on which its arrow sits: below the upper ball of page
    // 3, above the lower ones, and on page 4 to the right of the left ball and to the left of the
    // right ones.
    const Case cases[] = {
        {p3->_texture_PickUpBall_Up_Arrow, p3->_ball_PickUp_Up, Vector3::down()},
        {p3->_texture_PickUpBall_Down_Arrow_1, p3->_ball_PickUp_Down_1, Vector3::up()},
        {p3->_texture_PickUpBall_Down_Arrow_2, p3->_ball_PickUp_Down_3, Vector3::up()},
        {p4->_texture_PickUpBall_Left_Arrow, p4->_ball_PickUp_Left, Vector3::right()},
        {p4->_texture_PickUpBall_Down_Arrow_1, p4->_ball_PickUp_Right_1, Vector3::left()},
        {p4->_texture_PickUpBall_Down_Arrow_2, p4->_ball_PickUp_Right_3, Vector3::left()},
    };
    for (const Case& c : cases) {
        // Unlike stacked balls, an arrow has no gap: its position is the rim itself. For a 4 of 8,
        // scaled to about 0.76, that is 40.5 units from the ball's centre.
        const Vector3 expected =
            c.ball->transform().localPosition + c.direction * (53.0f * c.ball->scale());
        EXPECT_EQ(c.arrow->transform().localPosition, expected) << c.arrow->gameObject().name;
    }
}

TEST_F(HowToPlayTest, ArrowsWearTheirColorAtHalfAlpha) {
    auto* p1 = popUp->_initialier_01;
    auto* p2 = popUp->_initialier_02;
    auto* p3 = popUp->_initialier_03;
    auto* p4 = popUp->_initialier_04;
    struct Case {
        UISprite* arrow;
        Color color;
    };
    const Color player = ColorSet::_Color_Player();
    const Color enemy = ColorSet::_Color_Enemy();
    const Color pickUp = ColorSet::_Color_PickUp();
    // On page 4 the arrows named after pick-up balls are expected in the enemy colour, unlike
    // those of page 3, which wear the pick-up colour.
    const Case cases[] = {
        {p1->_texture_GuideArrow_1, player},
        {p1->_texture_GuideArrow_2, player},
        {p2->_texture_GuideArrow_1, enemy},
        {p2->_texture_GuideArrow_2, enemy},
        {p3->_texture_PlayerBall_Up_Arrow, player},
        {p3->_texture_PickUpBall_Up_Arrow, pickUp},
        {p3->_texture_PlayerBall_Down_Arrow, player},
        {p3->_texture_PickUpBall_Down_Arrow_1, pickUp},
        {p3->_texture_PickUpBall_Down_Arrow_2, pickUp},
        {p4->_texture_EnemyBall_Left_Arrow, enemy},
        {p4->_texture_PickUpBall_Left_Arrow, enemy},
        {p4->_texture_EnemyBall_Down_Arrow, enemy},
        {p4->_texture_PickUpBall_Down_Arrow_1, enemy},
        {p4->_texture_PickUpBall_Down_Arrow_2, enemy},
    };
    for (const Case& c : cases) {
        // Just the alpha differs from the palette colour; red, green and blue must match it
        // exactly.
        ExpectColor(c.arrow->color, WithAlpha(c.color, 0.5f), c.arrow->gameObject().name);
    }
}

TEST_F(HowToPlayTest, SignsAndTheGameOverCaption) {
    auto* p5 = popUp->_initialier_05;
    auto* p6 = popUp->_initialier_06;
    const Color white = ColorSet::_Color_TextWhite();
    struct Case {
        UILabel* label;
        std::string text;
        Color color;
    };
    // The signs of page 5 follow the palette's white, while those of page 6 are expected in plain
    // opaque white. A change of the palette's text colour would therefore move the first group and
    // not the second.
    const Case cases[] = {
        {p5->_label_1_Plus, "+", white},
        {p5->_label_1_Equal, "=", white},
        {p5->_label_2_Plus, "+", white},
        {p5->_label_2_Equal, "=", white},
        {p6->_label_1_Plus, "+", Color(1.0f, 1.0f, 1.0f, 1.0f)},
        {p6->_label_1_Equal, "=", Color(1.0f, 1.0f, 1.0f, 1.0f)},
        {p6->_label_1_Result, "GAME OVER", ColorSet::_Color_WarningRed()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->text, c.text) << c.label->gameObject().name;
        ExpectColor(c.label->color, c.color, c.label->gameObject().name);
    }
}

// The dimmer under the pop-up absorbs touches with a hit area of its own; the page turner
// must still be the one found.
TEST_F(HowToPlayTest, TheScreenTouchIsAboveTheDimmerEverywhere) {
    GameObject* dimmer = GameObject::Create("Dimmer", guiRoot());
    // Twice the screen in both directions, so the dimmer lies under each point tested below and
    // competes with the page turner there.
    dimmer->AddComponent<UIHitArea>()->size = {UIRoot::kWidth * 2.0f, UIRoot::kHeight * 2.0f};
    dimmer->AddComponent<UISprite>()->depth = FaderTemplate::kPopUpLayerDepth;
    popUp->Reset();
    // The hit area is taken from the button's own object, so the comparison below is with the very
    // area that turns the pages.
    UIHitArea* touch = popUp->_button_ScreenTouch->gameObject().GetComponent<UIHitArea>();
    // The centre and two points far out in opposite corners: a touch area that covered just the
    // middle of the screen would lose the outer two to the dimmer.
    for (Vector2 at : {Vector2(0.0f, 0.0f), Vector2(-630.0f, 950.0f), Vector2(630.0f, -950.0f)}) {
        EXPECT_EQ(UIInput::HitTest(at), touch) << at.x << ", " << at.y;
    }
    EXPECT_EQ(popUp->_collider_Array.size(), 1u);
}

// As children of the pop-up the two markers would travel along with it, and a move towards one of
// them would chase its own target. Sharing the pop-up's parent also keeps their local positions in
// the same space as its own.
TEST_F(HowToPlayTest, MarkersAreSiblingsSoMovingThePopUpLeavesThemInPlace) {
    Transform* parent = popUp->transform().parent();
    EXPECT_EQ(popUp->_pivot_CloseEndTransform->parent(), parent);
    EXPECT_EQ(popUp->_pivot_OpenEndTransform->parent(), parent);
}

}  // namespace
