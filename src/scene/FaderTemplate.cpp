/*
 * Builds the fader's two-object tree in code and returns the component, already holding the black
 * sprite it works on.
 */
#include "scene/FaderTemplate.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "ui/SceneChanger.h"

SceneChanger* BuildSceneChanger() {
    GameObject* root = GameObject::Create("SceneChanger");
    root->layer = Layer::UI;
    root->AddComponent<UIRoot>();
    auto* changer = root->AddComponent<SceneChanger>();
    changer->_directDuration = SceneChanger::kDirectDuration;

    GameObject* black = GameObject::Create("BlackScreen", &root->transform());
    black->layer = Layer::UI;
    auto* sprite = black->AddComponent<UISprite>();
    sprite->shape = UISprite::Shape::RoundedRect;
    sprite->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The design size until the fader fits it to the screen.
    sprite->width = static_cast<int>(UIRoot::kWidth);
    sprite->height = static_cast<int>(UIRoot::kHeight);
    // At 1000 it stays under the pop-up layer's 2000, so a request opened while the screen is
    // black can still be seen.
    sprite->depth = FaderTemplate::kBlackScreenDepth;
    changer->_blackScreen = sprite;
    return changer;
}
