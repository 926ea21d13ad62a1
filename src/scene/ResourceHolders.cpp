/*
 * Creates the objects that carry the shared resources, one per holder under the given parent.
 * Fonts are loaded and sound clips synthesised on the spot, and the pools are given their
 * templates, while the curve and material holders are only created.
 */
#include "scene/ResourceHolders.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/Ball.h"
#include "game/BallOwner.h"
#include "look/ClipIntake.h"
#include "look/CurveHolder_Imp.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder_Imp.h"
#include "look/ObjectPool_GUI_Imp.h"
#include "look/ObjectPool_Imp.h"
#include "look/SoundPlayer_Imp.h"
#include "scene/BallOwnerTemplate.h"
#include "scene/BallTemplate.h"
#include "scene/StageTemplate.h"

namespace {
template <class T>
T* Holder(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Builds one fresh label under `parent`. The GUI pool is given this function itself as its
// template, not a finished label.
GameObject* LabelPrefab(Transform* parent) {
    GameObject* label = GameObject::Create("Label", parent);
    label->layer = Layer::UI;
    label->AddComponent<UILabel>();
    return label;
}

void AuthorFieldPool(ObjectPool_Imp& pool) {
    // Each template pairs a component type with its prefab, so the two must name the same kind of
    // object.
    pool._template_Ball = {typeid(Ball), BallPrefab()};
    pool._template_BallOwner = {typeid(BallOwner), BallOwnerPrefab()};
    pool._template_CreateEffect = CreateEffectPoolTemplate();
}
}  // namespace

void BuildResourceHolders(Transform* parent) {
    Holder<FontHolder>("FontHolder", parent)->LoadGameFonts();
    Holder<CurveHolder_Imp>("CurveHolder", parent);
    Holder<MaterialHolder_Imp>("MaterialHolder", parent);
    AuthorFieldPool(*Holder<ObjectPool_Imp>("ObjectPool", parent));
    Holder<ObjectPool_GUI_Imp>("ObjectPool_GUI", parent)->_template_Label = LabelPrefab;
    auto* sound = Holder<SoundPlayer_Imp>("SoundPlayer", parent);
    sound->SynthesiseClips();
    // The intake sits on the player's own object and is added after the clips are synthesised.
    sound->gameObject().AddComponent<ClipIntake>()->player = sound;
}
