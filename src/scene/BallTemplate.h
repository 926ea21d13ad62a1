// The ball template: what an editor would hold for a pooled ball.
#pragma once

#include "engine/scene.h"

// A root carrying the Ball, its trigger and rigid body, with five children: the number label,
// the disc, the trail emitter, the disc's shadow and the trail's shadow.
Prefab BallPrefab();
