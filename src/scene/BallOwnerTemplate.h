// The chain template: what an editor would hold for a pooled chain.
#pragma once

#include "engine/scene.h"

// A bare object carrying the BallOwner; the chain's balls hang under it.
Prefab BallOwnerPrefab();
