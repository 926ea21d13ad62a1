// Panels in the look of the interface: a light frame around a dark body, captions centred,
// pill buttons. A panel opens from a little below the centre to the centre, growing as it
// rises, over a black dimmer that also swallows every touch meant for what lies under it.
#include "scene/PopUpTemplate.h"

#include <string>

#include "look/ColorSet.h"
#include "scene/AuthoredColor.h"
#include "scene/FaderTemplate.h"
#include "scene/IconGlyphs.h"
#include "scene/WidgetTemplate.h"
#include "ui/popup/PopUpController_Imp.h"
#include "ui/popup/PopUp_Pause.h"
#include "ui/popup/PopUp_Quit.h"
#include "ui/popup/PopUp_RequestFacebook.h"
#include "ui/popup/PopUp_RequestRating.h"
#include "ui/popup/PopUp_Settings.h"
#include "ui/popup/ServiceScreenStyle.h"

namespace {
using WidgetTemplate::MakeButton;
using WidgetTemplate::MakeIcon;
using WidgetTemplate::MakeLabel;
using WidgetTemplate::MakeObject;
using WidgetTemplate::MakeShape;

// Layers of the pop-ups, back to front: dimmer, frame, body, pill, text. The gap of ten leaves
// free depths between the dimmer and the frame. The panels all use this one set, so depth alone
// does not separate two panels shown at once.
constexpr int kDimmerDepth = FaderTemplate::kPopUpLayerDepth;
constexpr int kWallDepth = kDimmerDepth + 10;
constexpr int kFloorDepth = kWallDepth + 1;
constexpr int kPillDepth = kWallDepth + 2;
constexpr int kTextDepth = kWallDepth + 3;

constexpr float kPanelWidth = 880.0f;
constexpr float kPanelRadius = 36.0f;
constexpr float kFrame = 8.0f;
constexpr float kPadding = 56.0f;
// Width left for content between the paddings: 880 - 2 * 56 = 768, so content runs from -384 to
// 384 about the panel's centre. Captions and setting rows are measured from it.
constexpr float kInnerWidth = kPanelWidth - 2.0f * kPadding;

constexpr int kTitleSize = 64;
constexpr int kButtonSize = 56;
constexpr int kCommentSize = 42;
constexpr int kCommentLines = 2;
constexpr float kPillHeight = 120.0f;
constexpr float kPillGap = 28.0f;
constexpr float kPillOutline = 4.0f;
constexpr float kSmallPillHeight = 96.0f;
// Distance between the centres of neighbouring setting rows. With value pills 96 high it leaves 24
// units between them.
constexpr float kRowPitch = 120.0f;
constexpr int kRowNameSize = 46;
constexpr int kRowValueSize = 42;

// Where a panel rests closed, relative to where it rests open.
constexpr Vector2 kOpenAt{0.0f, 0.0f};
// The y axis points up, so a closed panel rests 240 units below its open place.
constexpr Vector2 kClosedAt{0.0f, -240.0f};

constexpr int kStarSize = 64;
constexpr float kStarSpacing = 84.0f;
constexpr int kStarCount = 5;

// What MakePanel hands back besides the pop-up component. Each builder copies the two sprites into
// the pop-up's own fields and hangs its widgets under the root; the struct itself is dropped when
// the builder returns.
struct Panel {
    GameObject* root;
    UISprite* wall;
    UISprite* floor;
};

// The panel's root with its frame and body, `height` tall, its markers beside it.
template <class T>
T* MakePanel(const char* name, Transform* parent, float height, Panel& panel) {
    panel.root = MakeObject(name, parent, kOpenAt);
    T* popUp = panel.root->AddComponent<T>();
    Transform* own = &panel.root->transform();
    // The frame is not a ring: the wall is a full rectangle, and the smaller floor, one depth
    // above it, covers all but an 8-unit rim. A floor at the wall's depth or below would not
    // reliably cover it.
    panel.wall = MakeShape("_texture_Wall", own, {}, UISprite::Shape::RoundedRect,
                           {kPanelWidth, height}, kWallDepth);
    panel.wall->radius = kPanelRadius;
    panel.floor = MakeShape("_texture_Floor", own, {}, UISprite::Shape::RoundedRect,
                            {kPanelWidth - 2.0f * kFrame, height - 2.0f * kFrame}, kFloorDepth);
    // Taking the frame's width off the radius (36 - 8 = 28) gives both corners the same centre, so
    // the rim keeps its width around the bends.
    panel.floor->radius = kPanelRadius - kFrame;
    // The markers hang under `parent`, not under the panel: as children they would move along with
    // the panel and could not serve as fixed ends for its motion.
    popUp->_pivot_CloseEndTransform =
        &MakeObject(std::string(name) + "_CloseEnd", parent, kClosedAt)->transform();
    popUp->_pivot_OpenEndTransform =
        &MakeObject(std::string(name) + "_OpenEnd", parent, kOpenAt)->transform();
    return popUp;
}

// A centred line of text on the body, `y` units from the panel's centre. Its width is limited to
// the inner width, 768, so it stays within the side paddings.
UILabel* MakeCaption(const char* field, Transform* parent, float y, int size) {
    return MakeLabel(field, parent, {0.0f, y}, size, UIPivot::Center, static_cast<int>(kInnerWidth),
                     kTextDepth);
}

// A pill's thin outline, for the buttons drawn on the dark body.
void AddOutline(Transform* button, Vector2 size, AuthoredColor::Getter color) {
    // The ring is as large as the pill, and its radius is half the height, so the ends are full
    // half circles: 60 for a pill 120 high.
    UISprite* outline = MakeShape("Outline", button, {}, UISprite::Shape::Ring, size, kPillDepth);
    outline->radius = size.y * 0.5f;
    outline->thickness = kPillOutline;
    AuthoredColor::Bind(outline, color);
}

// A filled pill without a field of its own, colored as the scene authors it.
void AddFill(Transform* button, Vector2 size, AuthoredColor::Getter color) {
    UISprite* fill = MakeShape("Fill", button, {}, UISprite::Shape::Pill, size, kPillDepth);
    AuthoredColor::Bind(fill, color);
}

// The text's room is the pill's width less 60, which keeps 30 units free at either rounded end: a
// pill 340 wide leaves 280. The margin comes from kPillHeight and not from `size.y`, so it fits
// pills of that height.
UILabel* MakeButtonLabel(const char* field, Transform* button, Vector2 size) {
    return MakeLabel(field, button, {}, kButtonSize, UIPivot::Center,
                     static_cast<int>(size.x - kPillHeight * 0.5f), kTextDepth);
}

PopUp_Quit* BuildQuit(Transform* parent) {
    constexpr float kHeight = 400.0f;
    constexpr Vector2 kPill{340.0f, kPillHeight};
    // Half the distance between the two centres: (340 + 56) / 2 = 198. Each pill then spans 28 to
    // 368 on its side, leaving 56 between them and staying inside the body's 384.
    constexpr float kPillX = (kPill.x + kPillGap * 2.0f) * 0.5f;
    // Puts the pills' lower edge on the bottom padding: -200 + 56 + 60 = -84 for the centre, -144
    // for the edge.
    constexpr float kPillY = -kHeight * 0.5f + kPadding + kPill.y * 0.5f;
    Panel panel{};
    auto* quit = MakePanel<PopUp_Quit>("PopUp_Quit", parent, kHeight, panel);
    quit->_texture_Wall = panel.wall;
    quit->_texture_Floor = panel.floor;
    Transform* own = &panel.root->transform();
    quit->_label_Title =
        MakeCaption("_label_Title", own, kHeight * 0.5f - kPadding - 40.0f, kTitleSize);
    WidgetTemplate::MakeTitle(quit->_label_Title);
    quit->_button_Yes = MakeButton("_button_Yes", own, {-kPillX, kPillY}, kPill);
    quit->_button_No = MakeButton("_button_No", own, {kPillX, kPillY}, kPill);
    for (UIButton* button : {quit->_button_Yes, quit->_button_No}) {
        AddOutline(&button->transform(), kPill, &ColorSet::_Color_TextGray);
    }
    quit->_label_Yes = MakeButtonLabel("_label_Yes", &quit->_button_Yes->transform(), kPill);
    quit->_label_No = MakeButtonLabel("_label_No", &quit->_button_No->transform(), kPill);
    return quit;
}

// Resume is the prominent one: the orange of the action, above the quieter settings and way
// out.
PopUp_Pause* BuildPause(Transform* parent) {
    // Two paddings, three pills and two double gaps: 112 + 360 + 112 = 584. It must agree with
    // kPillY below: the top pill's upper edge is at 176 + 60 = 236, exactly the 56 of padding
    // below the panel's top at 292.
    constexpr float kHeight = 2.0f * kPadding + 3.0f * kPillHeight + 4.0f * kPillGap;
    constexpr Vector2 kPill{560.0f, kPillHeight};
    constexpr float kPillY = kPillHeight + 2.0f * kPillGap;
    Panel panel{};
    auto* pause = MakePanel<PopUp_Pause>("PopUp_Pause", parent, kHeight, panel);
    pause->_texture_Wall = panel.wall;
    pause->_texture_Floor = panel.floor;
    Transform* own = &panel.root->transform();
    pause->_button_Resume = MakeButton("_button_Resume", own, {0.0f, kPillY}, kPill);
    AddFill(&pause->_button_Resume->transform(), kPill, &ColorSet::_Color_TextOrange);
    pause->_label_Resume =
        MakeButtonLabel("_label_Resume", &pause->_button_Resume->transform(), kPill);
    pause->_button_Settings = MakeButton("_button_Settings", own, {0.0f, 0.0f}, kPill);
    AddOutline(&pause->_button_Settings->transform(), kPill, &ColorSet::_Color_ButtonFrame);
    pause->_label_Settings =
        MakeButtonLabel("_label_Settings", &pause->_button_Settings->transform(), kPill);
    pause->_button_BackToTitle = MakeButton("_button_BackToTitle", own, {0.0f, -kPillY}, kPill);
    AddOutline(&pause->_button_BackToTitle->transform(), kPill, &ColorSet::_Color_ButtonFrame);
    pause->_label_BackToTitle =
        MakeButtonLabel("_label_BackToTitle", &pause->_button_BackToTitle->transform(), kPill);
    return pause;
}

// One setting's row: its name at the left edge of the body, its value on a pill at the right.
PopUp_Settings::Row MakeSettingRow(const std::string& field, Transform* panel, float y) {
    constexpr Vector2 kValuePill{340.0f, kSmallPillHeight};
    // What the pill leaves of the inner width, less 24 units between the two: 768 - 340 - 24 =
    // 404. The name is pivoted at its left edge, so it grows from the body's edge towards the
    // pill.
    constexpr float kNameWidth = kInnerWidth - kValuePill.x - 24.0f;
    PopUp_Settings::Row row;
    row.root = MakeObject("_row_" + field, panel, {0.0f, y});
    Transform* own = &row.root->transform();
    row.name = MakeLabel("_label_" + field, own, {-kInnerWidth * 0.5f, 0.0f}, kRowNameSize,
                         UIPivot::Left, static_cast<int>(kNameWidth), kTextDepth);
    row.button = MakeButton("_button_" + field, own,
                            {kInnerWidth * 0.5f - kValuePill.x * 0.5f, 0.0f}, kValuePill);
    Transform* button = &row.button->transform();
    // Each value pill gets both a fill and an outline at the same depth, and no color is bound to
    // either here; both are handed over in the row.
    row.fill = MakeShape("Fill", button, {}, UISprite::Shape::Pill, kValuePill, kPillDepth);
    row.outline = MakeShape("Outline", button, {}, UISprite::Shape::Ring, kValuePill, kPillDepth);
    row.outline->radius = kValuePill.y * 0.5f;
    row.outline->thickness = kPillOutline;
    row.value = MakeLabel("_label_" + field + "_Value", button, {}, kRowValueSize, UIPivot::Center,
                          static_cast<int>(kValuePill.x - kValuePill.y * 0.5f), kTextDepth);
    return row;
}

// The title, the four rows a row's pitch apart, then the close button.
PopUp_Settings* BuildSettings(Transform* parent) {
    constexpr float kGap = 40.0f;
    constexpr float kRowGap = 24.0f;
    constexpr int kRows = 4;
    constexpr Vector2 kClose{400.0f, kPillHeight};
    // The sum of everything stacked below: 112 + 64 + 40 + 480 + 24 + 120 = 840. A change to the
    // stack must be made here too, or the close button no longer ends at the bottom padding.
    constexpr float kHeight =
        2.0f * kPadding + kTitleSize + kGap + kRows * kRowPitch + kRowGap + kClose.y;
    Panel panel{};
    auto* settings = MakePanel<PopUp_Settings>("PopUp_Settings", parent, kHeight, panel);
    settings->_texture_Wall = panel.wall;
    settings->_texture_Floor = panel.floor;
    // The same pitch the rows are laid out with below; another value would put the panel's spacing
    // at odds with the rows as built.
    settings->_rowPitch = kRowPitch;
    Transform* own = &panel.root->transform();
    // From here `y` walks down the panel, each step going from one centre to the next. The title
    // is centred at 420 - 56 - 32 = 332 and the first row at 332 - 132 = 200.
    float y = kHeight * 0.5f - kPadding - kTitleSize * 0.5f;
    settings->_label_Title = MakeCaption("_label_Title", own, y, kTitleSize);
    WidgetTemplate::MakeTitle(settings->_label_Title);
    y -= kTitleSize * 0.5f + kGap + kRowPitch * 0.5f;
    // Both arrays are read by the same index, so their order must match, and each needs kRows
    // entries.
    PopUp_Settings::Row* rows[] = {&settings->_row_Sound, &settings->_row_Colors,
                                   &settings->_row_Motion, &settings->_row_Vibration};
    const char* fields[] = {"Sound", "Colors", "Motion", "Vibration"};
    for (int i = 0; i < kRows; ++i) {
        *rows[i] = MakeSettingRow(fields[i], own, y);
        y -= kRowPitch;
    }
    // The loop leaves `y` one pitch below the last row's centre, at -280. Half a pitch back up is
    // that row's lower edge, -220; the gap and half the button then give -304, so the button ends
    // at -364, the bottom padding.
    y += kRowPitch * 0.5f - kRowGap - kClose.y * 0.5f;
    settings->_button_Close = MakeButton("_button_Close", own, {0.0f, y}, kClose);
    AddOutline(&settings->_button_Close->transform(), kClose, &ColorSet::_Color_ButtonFrame);
    settings->_label_Close =
        MakeButtonLabel("_label_Close", &settings->_button_Close->transform(), kClose);
    return settings;
}

// Title, comment, an optional row of `decorationHeight` (the stars), then yes, later and no.
template <class T>
T* BuildRequest(const char* name, Transform* parent, float decorationHeight, float& decorationY) {
    constexpr Vector2 kPill{560.0f, kPillHeight};
    constexpr float kGap = 40.0f;
    constexpr float kCommentHeight = kCommentLines * 1.25f * kCommentSize;
    // Without a decoration its gap goes too, so the space between comment and buttons does not
    // double. The stars take 64 + 40 = 104, making the rating panel 881 high; the social-page
    // panel, with none, is 777.
    const float decoration = decorationHeight > 0.0f ? decorationHeight + kGap : 0.0f;
    const float height = 2.0f * kPadding + kTitleSize + kGap + kCommentHeight + kGap + decoration +
                         3.0f * kPill.y + 2.0f * kPillGap;
    Panel panel{};
    auto* request = MakePanel<T>(name, parent, height, panel);
    request->_texture_Wall = panel.wall;
    request->_texture_Floor = panel.floor;
    Transform* own = &panel.root->transform();

    float y = height * 0.5f - kPadding - kTitleSize * 0.5f;
    request->_label_Title = MakeCaption("_label_Title", own, y, kTitleSize);
    WidgetTemplate::MakeTitle(request->_label_Title);
    y -= kTitleSize * 0.5f + kGap + kCommentHeight * 0.5f;
    request->_label_Comment = MakeCaption("_label_Comment", own, y, kCommentSize);
    // The comment may break within the inner width. The height reserves two lines, 2 * 1.25 * 42 =
    // 105; longer text is not allowed for in the layout.
    request->_label_Comment->overflow = UILabel::Overflow::WrapLines;
    y -= kCommentHeight * 0.5f + kGap;
    // The row's centre is reported to the caller, which adds the decoration itself. For the rating
    // panel `y` is 135.5 here, so the stars sit at 103.5.
    decorationY = y - decorationHeight * 0.5f;
    y -= decoration + kPill.y * 0.5f;

    // Holds the addresses of the pop-up's fields, so that the loop can fill them through one body
    // of code. The entries' order is the order of the buttons from top to bottom.
    const struct {
        UIButton** button;
        UISprite** pill;
        UILabel** label;
        const char* buttonName;
        const char* pillName;
        const char* labelName;
    } rows[] = {
        {&request->_button_Yes, &request->_texture_Button_Yes, &request->_label_ButtonName_Yes,
         "_button_Yes", "_texture_Button_Yes", "_label_ButtonName_Yes"},
        {&request->_button_Later, &request->_texture_Button_Later,
         &request->_label_ButtonName_Later, "_button_Later", "_texture_Button_Later",
         "_label_ButtonName_Later"},
        {&request->_button_No, &request->_texture_Button_No, &request->_label_ButtonName_No,
         "_button_No", "_texture_Button_No", "_label_ButtonName_No"},
    };
    for (const auto& row : rows) {
        *row.button = MakeButton(row.buttonName, own, {0.0f, y}, kPill);
        Transform* button = &(*row.button)->transform();
        *row.pill = MakeShape(row.pillName, button, {}, UISprite::Shape::Pill, kPill, kPillDepth);
        *row.label = MakeButtonLabel(row.labelName, button, kPill);
        y -= kPill.y + kPillGap;
    }
    return request;
}

PopUp_RequestRating* BuildRequestRating(Transform* parent) {
    float starsY = 0.0f;
    auto* rating = BuildRequest<PopUp_RequestRating>("PopUp_RequestRating", parent,
                                                     static_cast<float>(kStarSize), starsY);
    Transform* own = &rating->gameObject().transform();
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on the panel: with five stars the middle one has x = 0 and the outer
        // ones -168 and 168.
        const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * kStarSpacing;
        rating->_texture_Star_List.push_back(
            MakeIcon("_texture_Star", own, {x, starsY}, IconGlyphs::kStar, kStarSize, kTextDepth));
    }
    return rating;
}

PopUp_RequestFacebook* BuildRequestFacebook(Transform* parent) {
    // There is no decoration to place, so the reported centre is discarded.
    float unused = 0.0f;
    return BuildRequest<PopUp_RequestFacebook>("PopUp_RequestFacebook", parent, 0.0f, unused);
}

// The design size until the controller fits it to the screen.
UISprite* BuildDimmer(Transform* parent) {
    const Vector2 size{UIRoot::kWidth, UIRoot::kHeight};
    UISprite* dimmer =
        MakeShape("_alphaScreen", parent, {}, UISprite::Shape::RoundedRect, size, kDimmerDepth);
    dimmer->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The hit area starts with the sprite's size. The two sizes are separate values, so whoever
    // resizes the dimmer must set both, or the dark area and the touch shield part.
    dimmer->gameObject().AddComponent<UIHitArea>()->size = size;
    return dimmer;
}
}  // namespace

PopUpController_Imp* BuildPopUps(Transform* guiRoot) {
    GameObject* object = GameObject::Create("PopUpController", guiRoot);
    auto* controller = object->AddComponent<PopUpController_Imp>();
    Transform* parent = &object->transform();
    controller->_alphaScreen = BuildDimmer(parent);
    controller->_quit = BuildQuit(parent);
    controller->_pause = BuildPause(parent);
    controller->_settings = BuildSettings(parent);
    controller->_requestRating = BuildRequestRating(parent);
    controller->_requestFacebook = BuildRequestFacebook(parent);
    // Added last, once the dimmer and the five panels are wired to the controller.
    object->AddComponent<ServiceScreenStyle>();
    return controller;
}
