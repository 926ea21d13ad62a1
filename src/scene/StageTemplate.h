// The authored stage: the object that frames the field with four lines, and the template of a
// spawn warning that the play-field pool copies.
#pragma once

#include "engine/scene.h"
#include "look/ObjectPool_Imp.h"

class Stage;

// The stage at the field's origin with its line holder and four line quads, wired to it. The
// lines get their material and place when the stage is initialised.
Stage* BuildStage(Transform* parent = nullptr);

// A spawn warning: a root carrying the CreateEffect and a gradient band as its child, laid so
// that the band's opaque side lies on the root and it reaches one unit along the root's x axis.
GameObject* BuildCreateEffect(Transform* parent);
Prefab CreateEffectPrefab();
// The template as the play-field pool registers it: `_template_CreateEffect`.
PoolTemplate CreateEffectPoolTemplate();
