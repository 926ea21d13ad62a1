/*
 * Builds the field's frame and the spawn warning, wiring each component's fields by hand. The
 * stage's four lines come from a table walked by one loop; the warning's builder also serves as
 * the prefab that the pool template pairs with its component type.
 */
#include "scene/StageTemplate.h"

#include <typeinfo>

#include "engine/render.h"
#include "game/CreateEffect.h"
#include "game/Stage.h"
#include "look/MaterialHolder.h"

namespace {
// Pointers to members let the loop in BuildStage store each line's transform and renderer in the
// right fields of the stage.
struct LineSlot {
    const char* name;
    Transform* Stage::*transform;
    Renderer* Stage::*renderer;
};

constexpr LineSlot kLines[] = {
    {"Line_Up", &Stage::_transform_Line_Up, &Stage::_renderer_Line_Up},
    {"Line_Down", &Stage::_transform_Line_Down, &Stage::_renderer_Line_Down},
    {"Line_Left", &Stage::_transform_Line_Left, &Stage::_renderer_Line_Left},
    {"Line_Right", &Stage::_transform_Line_Right, &Stage::_renderer_Line_Right},
};

// The gradient quad is opaque at its bottom edge; turned a quarter clockwise and shifted half
// a unit, that edge lies on the root and the clear edge one unit along the root's x axis.
constexpr Vector3 kBandOffset{0.5f, 0.0f, 0.0f};
// The bottom edge's centre (0, -0.5) turns to (-0.5, 0) and shifts to x = 0; the top edge's goes
// to x = 1.
constexpr Vector3 kBandTurn{0.0f, 0.0f, -90.0f};
}  // namespace

Stage* BuildStage(Transform* parent) {
    GameObject* object = GameObject::Create("Stage", parent);
    Stage* stage = object->AddComponent<Stage>();
    stage->_transform = &object->transform();
    GameObject* holder = GameObject::Create("LineHolder", &object->transform());
    stage->_transform_LineHolder = &holder->transform();
    for (const LineSlot& slot : kLines) {
        GameObject* line = GameObject::Create(slot.name, &holder->transform());
        stage->*slot.transform = &line->transform();
        stage->*slot.renderer = line->AddComponent<MeshRenderer>();
    }
    return stage;
}

GameObject* BuildCreateEffect(Transform* parent) {
    GameObject* root = GameObject::Create("CreateEffect", parent);
    CreateEffect* effect = root->AddComponent<CreateEffect>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    // Offset and turn stay on the child, leaving the root free to be placed and turned.
    model->transform().localPosition = kBandOffset;
    model->transform().localEulerAngles = kBandTurn;
    MeshRenderer* band = model->AddComponent<MeshRenderer>();
    // Fetched as the warning is built, so the material must be available by then.
    band->SetSharedMaterial(MaterialHolder::_Material_CreateEffect_Enemy());
    effect->_transform = &root->transform();
    effect->_transform_Model = &model->transform();
    effect->_renderer_Model = band;
    return root;
}

Prefab CreateEffectPrefab() {
    return &BuildCreateEffect;
}

PoolTemplate CreateEffectPoolTemplate() {
    return {typeid(CreateEffect), CreateEffectPrefab()};
}
