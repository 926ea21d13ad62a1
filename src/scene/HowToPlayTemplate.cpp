// Page layouts are in page units with the origin at the panel's centre, y up. Only the
// positions the page initialisers compute (stacked balls, arrows on a rim) are left at the
// origin here; everything else is placed as an editor would. Balls are drawn at their
// reference size (106 across) and shrunk by their initialiser.
#include "scene/HowToPlayTemplate.h"

#include <string>

#include "look/ColorSet.h"
#include "scene/AuthoredColor.h"
#include "scene/FaderTemplate.h"
#include "scene/IconGlyphs.h"
#include "scene/WidgetTemplate.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/howtoplay/HowToPlay_Ball.h"
#include "ui/howtoplay/HowToPlay_Initializer_01.h"
#include "ui/howtoplay/HowToPlay_Initializer_02.h"
#include "ui/howtoplay/HowToPlay_Initializer_03.h"
#include "ui/howtoplay/HowToPlay_Initializer_04.h"
#include "ui/howtoplay/HowToPlay_Initializer_05.h"
#include "ui/howtoplay/HowToPlay_Initializer_06.h"
#include "ui/howtoplay/HowToPlay_Initializer_07.h"

namespace {
using WidgetTemplate::MakeIcon;
using WidgetTemplate::MakeLabel;
using WidgetTemplate::MakeObject;
using WidgetTemplate::MakeShape;

// Above the pop-up dimmer, which sits at the start of the pop-up layer.
constexpr int kFrameDepth = FaderTemplate::kPopUpLayerDepth + 10;
constexpr int kBodyDepth = kFrameDepth + 1;
constexpr int kTrackDepth = kFrameDepth + 2;
constexpr int kTextDepth = kFrameDepth + 3;
constexpr int kDiscDepth = kFrameDepth + 4;
constexpr int kNumberDepth = kFrameDepth + 5;
// The screen-wide touch area is the top-most hit area while the pop-up is up.
constexpr int kTouchDepth = kFrameDepth + 20;

constexpr Vector2 kPanel{960.0f, 1480.0f};
constexpr float kFrameWidth = 8.0f;
constexpr float kCornerRadius = 36.0f;
constexpr int kTextWidth = 840;
constexpr int kGuideSize = 42;
// A little tighter than body text: the longest guides run to six lines between the title and
// the picture.
constexpr float kGuideSpacing = 1.15f;
constexpr float kGuideY = 460.0f;
constexpr float kBallDiameter = HowToPlay_Ball::kRadius * 2.0f;
constexpr int kArrowSize = 96;
constexpr int kSignSize = 72;
constexpr float kTrackWidth = 6.0f;

// Where the how-to-play menu button sits at the top right of the play band.
constexpr Vector2 kMenuButton{128.0f, 868.0f};

// Icon-font chevrons.

enum class Side { Up, Down, Left, Right };

// A chevron pointing to `side`, hanging outward from its position (a ball's rim) so it never
// covers the disc.
UISprite* MakeArrow(const std::string& name, Transform* page, Vector2 at, Side side) {
    static const char* const glyphs[] = {IconGlyphs::kUp, IconGlyphs::kDown, IconGlyphs::kLeft,
                                         IconGlyphs::kRight};
    static const UIPivot pivots[] = {UIPivot::Bottom, UIPivot::Top, UIPivot::Right, UIPivot::Left};
    UISprite* arrow =
        MakeIcon(name, page, at, glyphs[static_cast<int>(side)], kArrowSize, kTextDepth);
    arrow->pivot = pivots[static_cast<int>(side)];
    return arrow;
}

HowToPlay_Ball* MakeBall(const std::string& name, Transform* page, Vector2 at) {
    GameObject* object = MakeObject(name, page, at);
    auto* ball = object->AddComponent<HowToPlay_Ball>();
    ball->_texture_Ball =
        MakeShape("_texture_Ball", &object->transform(), {}, UISprite::Shape::Pill,
                  {kBallDiameter, kBallDiameter}, kDiscDepth);
    // The enemies' ring of the color-blind safe colors, as on the field's discs.
    constexpr float kRing = kBallDiameter * 0.84f;
    ball->_texture_Ring = MakeShape("_texture_Ring", &ball->_texture_Ball->transform(), {},
                                    UISprite::Shape::Ring, {kRing, kRing}, kDiscDepth + 1);
    ball->_texture_Ring->radius = kRing * 0.5f;
    ball->_texture_Ring->thickness = kBallDiameter * 0.1f;
    ball->_label_Power =
        MakeLabel("_label_Power", &object->transform(), {}, 52, UIPivot::Center, 92, kNumberDepth);
    ball->_label_Power->fontStyle = FontStyle::Bold;
    return ball;
}

UILabel* MakeSign(const std::string& name, Transform* page, Vector2 at) {
    UILabel* sign = MakeLabel(name, page, at, kSignSize, UIPivot::Center, 80, kTextDepth);
    sign->fontStyle = FontStyle::Bold;
    return sign;
}

// A guide label wrapped to the text column, its lines centred on `y`.
UILabel* MakeGuide(const std::string& name, Transform* page, float y) {
    UILabel* guide =
        MakeLabel(name, page, {0.0f, y}, kGuideSize, UIPivot::Center, kTextWidth, kTextDepth);
    guide->overflow = UILabel::Overflow::WrapLines;
    guide->lineSpacing = kGuideSpacing;
    return guide;
}

// A faint line a chain travels along, from `from` to `to` (level or upright).
void MakeTrack(Transform* page, Vector2 from, Vector2 to) {
    const Vector2 centre = (from + to) * 0.5f;
    const float dx = to.x > from.x ? to.x - from.x : from.x - to.x;
    const float dy = to.y > from.y ? to.y - from.y : from.y - to.y;
    const Vector2 size{dx > 0.0f ? dx : kTrackWidth, dy > 0.0f ? dy : kTrackWidth};
    UISprite* track =
        MakeShape("Track", page, centre, UISprite::Shape::RoundedRect, size, kTrackDepth);
    track->radius = kTrackWidth * 0.5f;
    AuthoredColor::Bind(track, &ColorSet::_Color_Line);
    // Faint, so the balls and arrows read first.
    track->alpha = 0.25f;
}

template <class Initializer>
Initializer* MakePage(HowToPlay* popUp, int number) {
    GameObject* page = MakeObject("Phase_" + std::to_string(number), &popUp->transform(), {});
    popUp->_phase_Image_List.push_back(page);
    return page->AddComponent<Initializer>();
}

Transform* Own(Component* c) {
    return &c->transform();
}

HowToPlay_Initializer_01* BuildPage1(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_01>(popUp, 1);
    Transform* t = Own(p);
    p->_label_Guide_1 = MakeGuide("_label_Guide_1", t, kGuideY);
    MakeTrack(t, {0.0f, 230.0f}, {0.0f, -560.0f});
    p->_playerBall_Upside = MakeBall("_playerBall_Upside", t, {0.0f, 60.0f});
    p->_playerBall_Downside = MakeBall("_playerBall_Downside", t, {0.0f, -270.0f});
    p->_texture_GuideArrow_1 = MakeArrow("_texture_GuideArrow_1", t, {0.0f, 113.0f}, Side::Up);
    p->_texture_GuideArrow_2 = MakeArrow("_texture_GuideArrow_2", t, {0.0f, -323.0f}, Side::Down);
    return p;
}

HowToPlay_Initializer_02* BuildPage2(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_02>(popUp, 2);
    Transform* t = Own(p);
    p->_label_Guide = MakeGuide("_label_Guide", t, kGuideY);
    MakeTrack(t, {-420.0f, 40.0f}, {420.0f, 40.0f});
    MakeTrack(t, {-420.0f, -260.0f}, {420.0f, -260.0f});
    p->_enemyBall_Left = MakeBall("_enemyBall_Left", t, {-120.0f, 40.0f});
    p->_enemyBall_Right = MakeBall("_enemyBall_Right", t, {120.0f, -260.0f});
    p->_texture_GuideArrow_1 = MakeArrow("_texture_GuideArrow_1", t, {-173.0f, 40.0f}, Side::Left);
    p->_texture_GuideArrow_2 =
        MakeArrow("_texture_GuideArrow_2", t, {173.0f, -260.0f}, Side::Right);
    return p;
}

HowToPlay_Initializer_03* BuildPage3(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_03>(popUp, 3);
    Transform* t = Own(p);
    // The English guide runs to six lines: the picture starts below them.
    p->_label_Guide_1 = MakeGuide("_label_Guide_1", t, 420.0f);
    for (float x : {-220.0f, 0.0f, 220.0f}) {
        MakeTrack(t, {x, 260.0f}, {x, -620.0f});
    }
    // A chain of one reaches the top: one green ball comes down a side track.
    p->_ball_Player_Up = MakeBall("_ball_Player_Up", t, {0.0f, 110.0f});
    p->_texture_PlayerBall_Up_Arrow =
        MakeArrow("_texture_PlayerBall_Up_Arrow", t, {0.0f, 163.0f}, Side::Up);
    p->_ball_PickUp_Up = MakeBall("_ball_PickUp_Up", t, {220.0f, 110.0f});
    p->_texture_PickUpBall_Up_Arrow = MakeArrow("_texture_PickUpBall_Up_Arrow", t, {}, Side::Down);
    // A chain of three reaches the bottom: three green balls go up the side tracks.
    p->_ball_Player_Down = MakeBall("_ball_Player_Down", t, {0.0f, -480.0f});
    p->_ball_Player_Down_1 = MakeBall("_ball_Player_Down_1", t, {});
    p->_ball_Player_Down_2 = MakeBall("_ball_Player_Down_2", t, {});
    p->_texture_PlayerBall_Down_Arrow =
        MakeArrow("_texture_PlayerBall_Down_Arrow", t, {0.0f, -533.0f}, Side::Down);
    p->_ball_PickUp_Down_1 = MakeBall("_ball_PickUp_Down_1", t, {-220.0f, -480.0f});
    p->_ball_PickUp_Down_2 = MakeBall("_ball_PickUp_Down_2", t, {220.0f, -480.0f});
    p->_ball_PickUp_Down_3 = MakeBall("_ball_PickUp_Down_3", t, {});
    p->_texture_PickUpBall_Down_Arrow_1 =
        MakeArrow("_texture_PickUpBall_Down_Arrow_1", t, {}, Side::Up);
    p->_texture_PickUpBall_Down_Arrow_2 =
        MakeArrow("_texture_PickUpBall_Down_Arrow_2", t, {}, Side::Up);
    return p;
}

HowToPlay_Initializer_04* BuildPage4(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_04>(popUp, 4);
    Transform* t = Own(p);
    p->_label_Guide_1 = MakeGuide("_label_Guide_1", t, 505.0f);
    p->_label_Guide_2 = MakeGuide("_label_Guide_2", t, 110.0f);
    for (float y : {370.0f, 240.0f, -90.0f, -260.0f, -430.0f}) {
        MakeTrack(t, {-420.0f, y}, {420.0f, y});
    }
    // A chain of one reaches the left end: one red ball comes back along another track.
    p->_ball_Enemy_Left = MakeBall("_ball_Enemy_Left", t, {-300.0f, 370.0f});
    p->_texture_EnemyBall_Left_Arrow =
        MakeArrow("_texture_EnemyBall_Left_Arrow", t, {-353.0f, 370.0f}, Side::Left);
    p->_ball_PickUp_Left = MakeBall("_ball_PickUp_Left", t, {-300.0f, 240.0f});
    p->_texture_PickUpBall_Left_Arrow =
        MakeArrow("_texture_PickUpBall_Left_Arrow", t, {}, Side::Right);
    // A chain of three reaches the right end: three red balls come back.
    p->_ball_Enemy_Right = MakeBall("_ball_Enemy_Right", t, {300.0f, -260.0f});
    p->_ball_Enemy_Right_1 = MakeBall("_ball_Enemy_Right_1", t, {});
    p->_ball_Enemy_Right_2 = MakeBall("_ball_Enemy_Right_2", t, {});
    p->_texture_EnemyBall_Down_Arrow =
        MakeArrow("_texture_EnemyBall_Down_Arrow", t, {353.0f, -260.0f}, Side::Right);
    p->_ball_PickUp_Right_1 = MakeBall("_ball_PickUp_Right_1", t, {300.0f, -90.0f});
    p->_ball_PickUp_Right_2 = MakeBall("_ball_PickUp_Right_2", t, {300.0f, -430.0f});
    p->_ball_PickUp_Right_3 = MakeBall("_ball_PickUp_Right_3", t, {});
    p->_texture_PickUpBall_Down_Arrow_1 =
        MakeArrow("_texture_PickUpBall_Down_Arrow_1", t, {}, Side::Left);
    p->_texture_PickUpBall_Down_Arrow_2 =
        MakeArrow("_texture_PickUpBall_Down_Arrow_2", t, {}, Side::Left);
    return p;
}

HowToPlay_Initializer_05* BuildPage5(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_05>(popUp, 5);
    Transform* t = Own(p);
    p->_label_Guide = MakeGuide("_label_Guide", t, kGuideY);
    constexpr float row1 = 120.0f;
    p->_ball_1_Player = MakeBall("_ball_1_Player", t, {-250.0f, row1});
    p->_label_1_Plus = MakeSign("_label_1_Plus", t, {-150.0f, row1});
    p->_ball_1_PickUp = MakeBall("_ball_1_PickUp", t, {-55.0f, row1});
    p->_label_1_Equal = MakeSign("_label_1_Equal", t, {40.0f, row1});
    p->_ball_1_Result_1 = MakeBall("_ball_1_Result_1", t, {140.0f, row1});
    p->_ball_1_Result_2 = MakeBall("_ball_1_Result_2", t, {});
    constexpr float row2 = -240.0f;
    p->_ball_2_Player = MakeBall("_ball_2_Player", t, {-210.0f, row2});
    p->_label_2_Plus = MakeSign("_label_2_Plus", t, {-105.0f, row2});
    p->_ball_2_PickUp = MakeBall("_ball_2_PickUp", t, {0.0f, row2});
    p->_label_2_Equal = MakeSign("_label_2_Equal", t, {105.0f, row2});
    p->_ball_2_Result = MakeBall("_ball_2_Result", t, {210.0f, row2});
    return p;
}

HowToPlay_Initializer_06* BuildPage6(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_06>(popUp, 6);
    Transform* t = Own(p);
    p->_label_Guide = MakeGuide("_label_Guide", t, kGuideY);
    constexpr float row = -60.0f;
    p->_ball_1_Player = MakeBall("_ball_1_Player", t, {-320.0f, row});
    p->_label_1_Plus = MakeSign("_label_1_Plus", t, {-215.0f, row});
    p->_ball_1_Boss = MakeBall("_ball_1_Boss", t, {-105.0f, row});
    p->_label_1_Equal = MakeSign("_label_1_Equal", t, {5.0f, row});
    p->_label_1_Result =
        MakeLabel("_label_1_Result", t, {225.0f, row}, 60, UIPivot::Center, 320, kTextDepth);
    p->_label_1_Result->fontStyle = FontStyle::Bold;
    return p;
}

HowToPlay_Initializer_07* BuildPage7(HowToPlay* popUp) {
    auto* p = MakePage<HowToPlay_Initializer_07>(popUp, 7);
    Transform* t = Own(p);
    p->_label_Guide = MakeGuide("_label_Guide", t, 200.0f);
    p->_label_Guide->fontSize = 56;
    UISprite* star = MakeIcon("Star", t, {0.0f, -160.0f}, IconGlyphs::kStar, 280, kTextDepth);
    AuthoredColor::Bind(star, &ColorSet::_Color_TextOrange);
    return p;
}

void BuildPanel(HowToPlay* popUp) {
    Transform* t = Own(popUp);
    popUp->_texture_Frame =
        MakeShape("_texture_Frame", t, {}, UISprite::Shape::RoundedRect, kPanel, kFrameDepth);
    popUp->_texture_Frame->radius = kCornerRadius;
    const Vector2 body{kPanel.x - kFrameWidth * 2.0f, kPanel.y - kFrameWidth * 2.0f};
    popUp->_texture_Body =
        MakeShape("_texture_Body", t, {}, UISprite::Shape::RoundedRect, body, kBodyDepth);
    popUp->_texture_Body->radius = kCornerRadius - kFrameWidth;

    popUp->_label_Title =
        MakeLabel("_label_Title", t, {0.0f, 650.0f}, 64, UIPivot::Center, kTextWidth, kTextDepth);
    WidgetTemplate::MakeTitle(popUp->_label_Title);
    popUp->_label_PhaseNumber =
        MakeLabel("_label_PhaseNumber", t, {0.0f, -670.0f}, 36, UIPivot::Center, 200, kTextDepth);

    // "Tap to continue": a chevron at the bottom right that breathes.
    UISprite* chevron =
        MakeIcon("TapToContinue", t, {400.0f, -670.0f}, IconGlyphs::kRight, 56, kTextDepth);
    AuthoredColor::Bind(chevron, &ColorSet::_Color_TextGray);
    auto* breath = chevron->gameObject().AddComponent<UITweenAlpha>();
    breath->from = 0.4f;
    breath->to = 1.0f;
    breath->duration = 0.6f;
    breath->style = UITweener::Style::PingPong;
}

// The whole screen turns the page. Its hit area takes its depth from an invisible widget.
void BuildScreenTouch(HowToPlay* popUp) {
    GameObject* object = MakeObject("_button_ScreenTouch", Own(popUp), {});
    object->AddComponent<UIHitArea>()->size = {UIRoot::kWidth * 4.0f, UIRoot::kHeight * 4.0f};
    popUp->_button_ScreenTouch = object->AddComponent<UIButton>();
    // Pressing the screen should not shrink anything.
    popUp->_button_ScreenTouch->pressedScale = 1.0f;
    UISprite* depthHolder = MakeShape("DepthHolder", &object->transform(), {},
                                      UISprite::Shape::RoundedRect, {2.0f, 2.0f}, kTouchDepth);
    depthHolder->alpha = 0.0f;
}
}  // namespace

HowToPlay* BuildHowToPlay(Transform* parent) {
    GameObject* object = GameObject::Create("HowToPlay", parent);
    auto* popUp = object->AddComponent<HowToPlay>();
    popUp->_pivot_CloseEndTransform =
        &MakeObject("HowToPlay_CloseEnd", parent, kMenuButton)->transform();
    popUp->_pivot_OpenEndTransform = &MakeObject("HowToPlay_OpenEnd", parent, {})->transform();
    BuildPanel(popUp);
    popUp->_initialier_01 = BuildPage1(popUp);
    popUp->_initialier_02 = BuildPage2(popUp);
    popUp->_initialier_03 = BuildPage3(popUp);
    popUp->_initialier_04 = BuildPage4(popUp);
    popUp->_initialier_05 = BuildPage5(popUp);
    popUp->_initialier_06 = BuildPage6(popUp);
    popUp->_initialier_07 = BuildPage7(popUp);
    BuildScreenTouch(popUp);
    return popUp;
}
