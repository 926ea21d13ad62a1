/*
 * Returns a factory that builds a new object per call and gives its BallOwner the root's
 * transform.
 */
#include "scene/BallOwnerTemplate.h"

#include "game/BallOwner.h"

Prefab BallOwnerPrefab() {
    return [](Transform* parent) {
        GameObject* root = GameObject::Create("BallOwner", parent);
        root->AddComponent<BallOwner>()->_transform = &root->transform();
        return root;
    };
}
