// The menu buttons sit in a row at the top of the band above the field (at its right beside
// the score display, centred without it), each a disc of the button base inside a frame ring
// with its icon in the frame color. Every object that
// holds a button is named after the controller's field for it, so tools can find it.
#include "scene/GUITemplate.h"

#include "engine/ui.h"
#include "platform/font.h"
#include "scene/GameOverTemplate.h"
#include "scene/HowToPlayTemplate.h"
#include "scene/IconGlyphs.h"
#include "scene/MenuButtonRow.h"
#include "scene/PopUpTemplate.h"
#include "scene/ScoreTemplate.h"
#include "scene/TitleTemplate.h"
#include "ui/AspectRatioFitter.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"
#include "ui/MenuButton_Achievement.h"
#include "ui/MenuButton_HowToPlay.h"
#include "ui/MenuButton_Leaderboard.h"
#include "ui/MenuButton_Pause.h"
#include "ui/MenuButton_Settings.h"
#include "ui/MenuButton_Sound.h"
#include "ui/popup/PopUpController_Imp.h"

namespace {
constexpr float kDiameter = 112.0f;
constexpr float kRing = 6.0f;
constexpr float kIconSize = 56.0f;
// Centres 92 below the top edge, 136 apart, the first one as far from the right edge as the
// score display is from the left.
constexpr float kRowY = UIRoot::kHeight * 0.5f - 92.0f;
constexpr float kFirstX = UIRoot::kWidth * 0.5f - 48.0f - kDiameter * 0.5f;
constexpr float kSpacing = 136.0f;
constexpr int kDepth = 100;

constexpr const char* kIconFont = "Material Icons";

UISprite* AddSprite(GameObject& button, const char* name, UISprite::Shape shape, Vector2 size,
                    int depthStep) {
    GameObject* object = GameObject::Create(name, &button.transform());
    UISprite* sprite = object->AddComponent<UISprite>();
    sprite->shape = shape;
    sprite->width = static_cast<int>(size.x);
    sprite->height = static_cast<int>(size.y);
    sprite->depth = kDepth + depthStep;
    return sprite;
}

UISprite* AddGlyph(GameObject& button, const char* glyph) {
    UISprite* icon = AddSprite(button, "Icon", UISprite::Shape::Glyph, {kIconSize, kIconSize}, 2);
    icon->font = Font::Find(kIconFont);
    icon->glyph = glyph;
    return icon;
}

// A bar of an icon drawn with shapes, `size` wide and tall, its centre at `at`.
UISprite* AddBar(GameObject& button, const char* name, Vector2 size, Vector2 at) {
    UISprite* bar = AddSprite(button, name, UISprite::Shape::RoundedRect, size, 2);
    bar->radius = 3.0f;
    bar->transform().localPosition = {at.x, at.y, 0.0f};
    return bar;
}

// The button's object with its hit area, widget and the disc-in-a-ring pair.
template <class T>
T* AddRoundButton(Transform* parent, const char* fieldName, int slotFromRight) {
    GameObject* object = GameObject::Create(fieldName, parent);
    object->transform().localPosition = {kFirstX - kSpacing * static_cast<float>(slotFromRight),
                                         kRowY, 0.0f};
    object->AddComponent<UIHitArea>()->size = {kDiameter, kDiameter};
    T* button = object->AddComponent<T>();
    button->_button = object->AddComponent<UIButton>();
    button->_texture_Floor =
        AddSprite(*object, "Floor", UISprite::Shape::Pill, {kDiameter, kDiameter}, 0);
    button->_texture_Wall =
        AddSprite(*object, "Wall", UISprite::Shape::Ring, {kDiameter, kDiameter}, 1);
    button->_texture_Wall->radius = kDiameter * 0.5f;
    button->_texture_Wall->thickness = kRing;
    return button;
}

MenuButton_Pause* BuildPause(Transform* parent) {
    auto* pause = AddRoundButton<MenuButton_Pause>(parent, "_pause", 0);
    GameObject& object = pause->gameObject();
    pause->_texture_Icon = AddSprite(object, "Icon", UISprite::Shape::Ring, {60.0f, 60.0f}, 2);
    pause->_texture_Icon->radius = 30.0f;
    pause->_texture_Icon->thickness = 5.0f;
    pause->_texture_Icon_1 = AddBar(object, "Icon_1", {8.0f, 26.0f}, {-8.0f, 0.0f});
    pause->_texture_Icon_2 = AddBar(object, "Icon_2", {8.0f, 26.0f}, {8.0f, 0.0f});
    return pause;
}

MenuButton_Sound* BuildSound(Transform* parent) {
    auto* sound = AddRoundButton<MenuButton_Sound>(parent, "_sound", 2);
    GameObject& object = sound->gameObject();
    sound->_texture_Icon = AddGlyph(object, IconGlyphs::kSound);
    // A diagonal bar across the speaker, from top left to bottom right.
    sound->_texture_Off = AddBar(object, "Off", {8.0f, kDiameter - 2.0f * kRing}, {0.0f, 0.0f});
    sound->_texture_Off->depth = kDepth + 3;
    sound->_texture_Off->transform().localEulerAngles = {0.0f, 0.0f, 45.0f};
    return sound;
}

// A bar chart: three bars of different heights on a base line.
MenuButton_Leaderboard* BuildLeaderboard(Transform* parent) {
    auto* board = AddRoundButton<MenuButton_Leaderboard>(parent, "_leaderboard", 3);
    GameObject& object = board->gameObject();
    constexpr float kBase = -18.0f;
    board->_texture_Icon = AddBar(object, "Icon", {44.0f, 5.0f}, {0.0f, kBase});
    const struct {
        const char* name;
        float x, height;
    } bars[] = {{"Icon_1", -14.0f, 20.0f}, {"Icon_2", 0.0f, 34.0f}, {"Icon_3", 14.0f, 26.0f}};
    UISprite** fields[] = {&board->_texture_Icon_1, &board->_texture_Icon_2,
                           &board->_texture_Icon_3};
    for (size_t i = 0; i < 3; ++i) {
        *fields[i] = AddBar(object, bars[i].name, {9.0f, bars[i].height},
                            {bars[i].x, kBase + bars[i].height * 0.5f});
    }
    return board;
}

// The shown buttons close ranks, in the order of their slots from the right.
void BuildRow(Transform* parent, const GUIController_Imp& gui) {
    auto* row = GameObject::Create("MenuButtonRow", parent)->AddComponent<MenuButtonRow>();
    row->_y = kRowY;
    row->_spacing = kSpacing;
    row->_rightmostX = kFirstX;
    for (const MenuButton* button : {gui._pause, gui._settings, gui._sound, gui._leaderboard,
                                     gui._howToPlay, gui._achievement}) {
        row->_buttons.push_back(&button->transform());
    }
    row->_besideScore = &gui._score->gameObject();
}

template <class T>
T* BuildGlyphButton(Transform* parent, const char* fieldName, int slotFromRight,
                    const char* glyph) {
    T* button = AddRoundButton<T>(parent, fieldName, slotFromRight);
    button->_texture_Icon = AddGlyph(button->gameObject(), glyph);
    return button;
}
}  // namespace

GUIController_Imp* BuildGUI() {
    GameObject* root = UIRoot::Create("GUI");
    root->AddComponent<AspectRatioFitter>();
    Transform* parent = &root->transform();
    // The controller sits on a child of the root: its font pass reaches every screen, and its
    // stopping of its own routines leaves the fitter's running.
    GUIController_Imp* gui =
        GameObject::Create("GUIController", parent)->AddComponent<GUIController_Imp>();
    gui->_title = BuildTitleScreen(parent);
    gui->_score = BuildScoreDisplay(parent);
    gui->_gameOver = BuildGameOverScreen(parent);
    gui->_pause = BuildPause(parent);
    gui->_sound = BuildSound(parent);
    gui->_leaderboard = BuildLeaderboard(parent);
    gui->_settings =
        BuildGlyphButton<MenuButton_Settings>(parent, "_settings", 1, IconGlyphs::kSettings);
    gui->_howToPlay =
        BuildGlyphButton<MenuButton_HowToPlay>(parent, "_howToPlay", 4, IconGlyphs::kHelp);
    gui->_achievement =
        BuildGlyphButton<MenuButton_Achievement>(parent, "_achievement", 5, IconGlyphs::kStar);
    BuildRow(parent, *gui);
    // Built last: the pop-up layer lies over every screen and button.
    gui->_popUp = BuildPopUps(parent);
    gui->_popUp->_howToPlay = BuildHowToPlay(&gui->_popUp->transform());
    return gui;
}
