/*
 * Builds the game-over screen as a tree of widgets and stores them in the fields of its
 * Director_GameOver. BuildGameOverScreen creates that component first, then passes it to the
 * builders for the text lines, the pills and the round buttons. MakePill and MakeRound return
 * their parts in a small struct, because the two buttons of a kind fill differently named fields.
 * Heights are given as fractions of the layout and turned into coordinates by FromTop.
 */
#include "scene/GameOverTemplate.h"

#include <string>

#include "look/EasingCurve.h"
#include "scene/IconGlyphs.h"
#include "scene/WidgetTemplate.h"
#include "ui/Director_GameOver.h"

namespace {
using WidgetTemplate::MakeButton;
using WidgetTemplate::MakeIcon;
using WidgetTemplate::MakeLabel;
using WidgetTemplate::MakeShape;

// The dimmer sits under the menu buttons, which stay shown and touchable on this screen; the
// rest of the screen sits above them and below the fader's black screen.
constexpr int kScreenDepth = 90;
constexpr int kBackDepth = 300;
// One step above the backgrounds, so captions and icons draw over their own pill or disc.
constexpr int kFrontDepth = 301;

// Wide enough for a square screen, tall enough for a 9:21 phone once the aspect fitter has
// shrunk the layout to the screen's width.
constexpr Vector2 kScreenSize{2000.0f, 3400.0f};

constexpr int kTitleSize = 100;
constexpr int kScoreSize = 64;
constexpr int kRecordSize = 56;
constexpr int kLineWidth = 1100;

constexpr Vector2 kPillSize{640.0f, 120.0f};
constexpr int kPillCaptionSize = 56;
// Leaves 40 free at each end of the 640 wide pill, clear of its rounded ends.
constexpr int kPillCaptionWidth = 560;

constexpr float kRoundDiameter = 136.0f;
constexpr float kRoundSpacing = 180.0f;
constexpr int kRoundIconSize = 76;

// Icon-font glyphs.

// A height fraction from the top of the layout as a y of the centred layout.
constexpr float FromTop(float fraction) {
    // The layout is 1920 tall with y 0 at its centre and y pointing up: 0.30 gives 960 - 576 =
    // 384, and 0.60 gives 960 - 1152 = -192.
    return 960.0f - fraction * 1920.0f;
}

UILabel* MakeLine(const std::string& name, Transform* parent, float fraction, int fontSize) {
    return MakeLabel(name, parent, {0.0f, FromTop(fraction)}, fontSize, UIPivot::Center, kLineWidth,
                     kBackDepth);
}

void BuildLines(Director_GameOver* screen, Transform* parent) {
    screen->_label_Title = MakeLine("_label_Title", parent, 0.30f, kTitleSize);
    WidgetTemplate::MakeTitle(screen->_label_Title);
    screen->_label_FinalScore = MakeLine("_label_FinalScore", parent, 0.40f, kScoreSize);
    screen->_label_IsNewRecord = MakeLine("_label_IsNewRecord", parent, 0.47f, kRecordSize);

    // A gentle pulse: 1 to 1.1 and back over 0.8 s, eased at both turns, for as long as the
    // line shows.
    auto* pulse = screen->_label_IsNewRecord->gameObject().AddComponent<UITweenScale>();
    pulse->from = Vector3::one();
    pulse->to = Vector3(1.1f, 1.1f, 1.0f);
    // This is the time for one direction; PingPong takes another 0.4 s to come back.
    pulse->duration = 0.4f;
    pulse->style = UITweener::Style::PingPong;
    pulse->curve = [](float t) { return EasingCurve::SShaped().Evaluate(t); };
    // Starts switched off; the screen reaches the tween through _tweener_IsNewRecord to run it.
    pulse->enabled = false;
    screen->_tweener_IsNewRecord = pulse;
}

// The parts of one finished pill, on their way to the screen's fields. The pointers only refer to
// components that live on scene objects.
struct Pill {
    UIButton* button;
    UIHitArea* hitArea;
    UISprite* background;
    UILabel* caption;
};

// `field` is the bare name that gets the "_button_" and "_label_" prefixes, while `background` is
// passed whole because the two pills' background names follow different patterns.
Pill MakePill(const std::string& field, const std::string& background, Transform* parent) {
    Pill pill{};
    pill.button = MakeButton("_button_" + field, parent, {0.0f, FromTop(0.60f)}, kPillSize);
    // Relies on MakeButton having put a hit area on the button's own object.
    pill.hitArea = pill.button->gameObject().GetComponent<UIHitArea>();
    Transform* own = &pill.button->transform();
    pill.background = MakeShape(background, own, {}, UISprite::Shape::Pill, kPillSize, kBackDepth);
    pill.caption = MakeLabel("_label_" + field, own, {}, kPillCaptionSize, UIPivot::Center,
                             kPillCaptionWidth, kFrontDepth);
    return pill;
}

// Both pills get the same position, size and depths, so they overlap exactly and only one should
// be shown and touchable at a time.
void BuildPills(Director_GameOver* screen, Transform* parent) {
    const Pill share = MakePill("ShareScore", "_texture_ShareScore_BG", parent);
    screen->_button_ShareScore = share.button;
    screen->_collider_ShareScore = share.hitArea;
    screen->_texture_ShareScore_BG = share.background;
    screen->_label_ShareScore = share.caption;

    const Pill post = MakePill("Leaderboard", "_texture_Leaderboard", parent);
    screen->_button_Leaderboard = post.button;
    screen->_collider_Leaderboard = post.hitArea;
    screen->_texture_Leaderboard = post.background;
    screen->_label_Leaderboard = post.caption;
}

struct Round {
    UIButton* button;
    UIHitArea* hitArea;
    UISprite* disc;
    UISprite* icon;
    UILabel* caption;
};

// An orange disc with a white icon; its caption under the disc is authored but never shown.
Round MakeRound(const std::string& field, const std::string& disc, const std::string& icon,
                const char* glyph, float x, Transform* parent) {
    Round round{};
    const Vector2 size{kRoundDiameter, kRoundDiameter};
    round.button = MakeButton("_button_" + field, parent, {x, FromTop(0.72f)}, size);
    round.hitArea = round.button->gameObject().GetComponent<UIHitArea>();
    Transform* own = &round.button->transform();
    round.disc = MakeShape(disc, own, {}, UISprite::Shape::Pill, size, kBackDepth);
    round.icon = MakeIcon(icon, own, {}, glyph, kRoundIconSize, kFrontDepth);
    // Centred 36 below the disc's lower edge: -68 - 36 = -104 from the button's centre.
    round.caption = MakeLabel("_label_" + field, own, {0.0f, -kRoundDiameter * 0.5f - 36.0f}, 36,
                              UIPivot::Center, 240, kFrontDepth);
    return round;
}

void BuildRounds(Director_GameOver* screen, Transform* parent) {
    // Half the spacing to each side puts the centres at -90 and 90; with discs 136 across, a gap
    // of 44 remains between them.
    const Round home = MakeRound("BackToHome", "_texture_BackToHome", "_texture_Icon_Home",
                                 IconGlyphs::kHome, -kRoundSpacing * 0.5f, parent);
    screen->_button_BackToHome = home.button;
    screen->_collider_BackToHome = home.hitArea;
    screen->_texture_BackToHome = home.disc;
    screen->_texture_Icon_Home = home.icon;
    screen->_label_BackToHome = home.caption;

    const Round restart = MakeRound("Restart", "_texture_Restart", "_texture_Icon_Restart",
                                    IconGlyphs::kReplay, kRoundSpacing * 0.5f, parent);
    screen->_button_Restart = restart.button;
    screen->_collider_Rastart = restart.hitArea;
    screen->_texture_Restart = restart.disc;
    screen->_texture_Icon_Restart = restart.icon;
    screen->_label_Restart = restart.caption;
}
}  // namespace

// The component must exist before the builders run, since they write straight into its fields.
Director_GameOver* BuildGameOverScreen(Transform* guiRoot) {
    GameObject* object = GameObject::Create("Director_GameOver", guiRoot);
    Director_GameOver* screen = object->AddComponent<Director_GameOver>();
    Transform* parent = &object->transform();
    screen->_texture_Screen = MakeShape("_texture_Screen", parent, {}, UISprite::Shape::RoundedRect,
                                        kScreenSize, kScreenDepth);
    BuildLines(screen, parent);
    BuildPills(screen, parent);
    BuildRounds(screen, parent);
    return screen;
}
