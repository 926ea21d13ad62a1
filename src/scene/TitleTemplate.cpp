#include "scene/TitleTemplate.h"

#include <string>

#include "look/ColorSet.h"
#include "scene/AuthoredColor.h"
#include "scene/ChainRing.h"
#include "scene/IconGlyphs.h"
#include "scene/WidgetTemplate.h"
#include "ui/Director_Title.h"

namespace {
using WidgetTemplate::MakeButton;
using WidgetTemplate::MakeIcon;
using WidgetTemplate::MakeLabel;
using WidgetTemplate::MakeObject;
using WidgetTemplate::MakeShape;

constexpr int kBackDepth = 20;
constexpr int kFrontDepth = 21;

// A height fraction from the top of the layout as a y of the centred layout.
constexpr float FromTop(float fraction) {
    return 960.0f - fraction * 1920.0f;
}

// Icon-font glyphs.

// The screen lies over the prepared field, whose frame is at the same place in layout units on
// every screen (±528 high inside its lines, the full 1280 wide) with the player's ball resting
// just below it: every piece sits inside the frame, clear of its lines, with even gaps between
// the logo, the play button and the rows.
constexpr float kLogoAt = 0.31f;
constexpr float kPlayAt = 0.47f;
constexpr float kRowsAt[] = {0.585f, 0.64f, 0.695f, 0.75f};  // social, rating, share, hidden

// A row button: a colored disc with a white icon, and its caption to the right.
struct Row {
    UIButton* button;
    UISprite* disc;
    UISprite* icon;
    UILabel* caption;
};

// The discs' left edges line up with the play button's.
constexpr float kRowWidth = 600.0f;
constexpr float kRowX = 60.0f;
constexpr float kRowHeight = 96.0f;
constexpr float kDiscSize = 80.0f;
constexpr int kIconSize = 48;
constexpr int kCaptionSize = 48;
constexpr float kDiscX = -kRowWidth / 2.0f + kDiscSize / 2.0f;
constexpr float kCaptionX = kDiscX + kDiscSize / 2.0f + 32.0f;
constexpr int kCaptionWidth = static_cast<int>(kRowWidth / 2.0f - kCaptionX);

Row MakeRow(const std::string& field, Transform* parent, float y, const char* glyph) {
    Row row{};
    row.button = MakeButton("_button_" + field, parent, {kRowX, y}, {kRowWidth, kRowHeight});
    Transform* own = &row.button->transform();
    row.disc = MakeShape("_texture_" + field, own, {kDiscX, 0.0f}, UISprite::Shape::Pill,
                         {kDiscSize, kDiscSize}, kBackDepth);
    row.icon =
        MakeIcon("_texture_" + field + "_Icon", own, {kDiscX, 0.0f}, glyph, kIconSize, kFrontDepth);
    row.caption = MakeLabel("_label_" + field, own, {kCaptionX, 0.0f}, kCaptionSize, UIPivot::Left,
                            kCaptionWidth, kFrontDepth);
    return row;
}

// One sheet over everything behind the title: 4000 units square reaches past the screen on
// every portrait screen up to 1:3, however far the layout is shrunk to fit its width.
void BuildVeil(Transform* parent) {
    constexpr float kSide = 4000.0f;
    UISprite* veil =
        MakeShape("Veil", parent, {0.0f, 0.0f}, UISprite::Shape::RoundedRect, {kSide, kSide}, 0);
    AuthoredColor::Bind(veil, &ColorSet::_Color_TextBlack);
    veil->alpha = 0.35f;
}

// One small ball of each chain color around the logo, numbered as a chain grows.
void BuildLogo(Transform* parent) {
    const float y = FromTop(kLogoAt);
    UILabel* logo = MakeLabel("Logo", parent, {0.0f, y}, 170, UIPivot::Center, 1000, kBackDepth);
    logo->text = "PLIMBO";
    WidgetTemplate::MakeTitle(logo, TitleFace::Face::Latin);
    AuthoredColor::Bind(logo, &ColorSet::_Color_ButtonFrame);
    struct Ball {
        AuthoredColor::Getter color;
        const char* number;
        Vector2 position;
        float diameter;
        bool enemy;  // wears the ring of the color-blind safe colors
    };
    const Ball balls[] = {
        {&ColorSet::_Color_Player, "1", {-370.0f, y + 96.0f}, 84.0f, false},
        {&ColorSet::_Color_Enemy, "2", {390.0f, y + 80.0f}, 96.0f, true},
        {&ColorSet::_Color_Boss, "4", {-300.0f, y - 100.0f}, 72.0f, true},
        {&ColorSet::_Color_PickUp, "8", {310.0f, y - 96.0f}, 64.0f, false},
    };
    for (const Ball& ball : balls) {
        GameObject* object =
            MakeObject(std::string("LogoBall_") + ball.number, parent, ball.position);
        UISprite* disc = MakeShape("Disc", &object->transform(), {}, UISprite::Shape::Pill,
                                   {ball.diameter, ball.diameter}, kBackDepth);
        AuthoredColor::Bind(disc, ball.color);
        if (ball.enemy) {
            const float ring = ball.diameter * 0.84f;
            UISprite* mark = MakeShape("Ring", &object->transform(), {}, UISprite::Shape::Ring,
                                       {ring, ring}, kBackDepth);
            mark->radius = ring * 0.5f;
            mark->thickness = ball.diameter * 0.1f;
            mark->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
            mark->gameObject().SetActive(false);  // until the safe colors are chosen
            object->AddComponent<ChainRing>()->_ring = &mark->gameObject();
        }
        UILabel* number =
            MakeLabel("Number", &object->transform(), {}, static_cast<int>(ball.diameter * 0.6f),
                      UIPivot::Center, static_cast<int>(ball.diameter), kFrontDepth);
        number->text = ball.number;
        AuthoredColor::Bind(number, &ColorSet::_Color_TextWhite);
    }
}

void BuildPlay(Director_Title* title, Transform* parent) {
    title->_button_Play =
        MakeButton("_button_Play", parent, {0.0f, FromTop(kPlayAt)}, {480.0f, 150.0f});
    Transform* own = &title->_button_Play->transform();
    title->_texture_Play =
        MakeShape("_texture_Play", own, {}, UISprite::Shape::Pill, {480.0f, 150.0f}, kBackDepth);
    title->_label_Play = MakeLabel("_label_Play", own, {}, 72, UIPivot::Center, 400, kFrontDepth);
}

void BuildRows(Director_Title* title, Transform* parent) {
    const Row facebook =
        MakeRow("FacebookPage", parent, FromTop(kRowsAt[0]), IconGlyphs::kFacebook);
    title->_button_FacebookPage = facebook.button;
    // The social page's disc is not one of the screen's fields; it wears the network's blue.
    facebook.disc->gameObject().name = "FacebookPage_Disc";
    AuthoredColor::Bind(facebook.disc, &ColorSet::_Color_FacebookBlue);
    title->_texture_FacebookPage_Icon = facebook.icon;
    title->_label_FacebookPage = facebook.caption;

    const Row rating = MakeRow("Rating", parent, FromTop(kRowsAt[1]), IconGlyphs::kStar);
    title->_button_Rating = rating.button;
    title->_texture_Rating = rating.disc;
    title->_texture_Rating_Icon = rating.icon;
    title->_label_Rating = rating.caption;

    const Row share = MakeRow("Share", parent, FromTop(kRowsAt[2]), IconGlyphs::kShare);
    title->_button_Share = share.button;
    title->_texture_Share = share.disc;
    title->_texture_Share_Icon = share.icon;
    title->_label_Share = share.caption;
}

// Prepared below the share row and hidden by the screen's Initialize.
void BuildCatalogue(Director_Title* title, Transform* parent) {
    const Row catalogue = MakeRow("Catalogue", parent, FromTop(kRowsAt[3]), IconGlyphs::kApps);
    title->_button_Catalogue = catalogue.button;
    title->_texture_Catalogue = catalogue.disc;
    title->_texture_Catalogue_Icon = catalogue.icon;
    title->_label_Catalogue = catalogue.caption;
    title->_label_CatalogueCount = MakeLabel(
        "_label_CatalogueCount", &catalogue.button->transform(),
        {kDiscX + kDiscSize / 2.0f, kDiscSize / 2.0f}, 32, UIPivot::Center, 64, kFrontDepth + 1);
    auto* pulse = catalogue.button->gameObject().AddComponent<UITweenScale>();
    pulse->from = Vector3::one();
    pulse->to = Vector3(1.08f, 1.08f, 1.0f);
    pulse->duration = 0.25f;
    pulse->style = UITweener::Style::PingPong;
    pulse->enabled = false;
    title->_tweener_Catalogue = pulse;
}
}  // namespace

Director_Title* BuildTitleScreen(Transform* guiRoot) {
    GameObject* object = GameObject::Create("Director_Title", guiRoot);
    Director_Title* title = object->AddComponent<Director_Title>();
    Transform* parent = &object->transform();
    BuildVeil(parent);
    BuildLogo(parent);
    BuildPlay(title, parent);
    BuildRows(title, parent);
    BuildCatalogue(title, parent);
    return title;
}
