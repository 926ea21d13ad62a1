#include "platform/physics.h"

#include <algorithm>
#include <vector>

namespace {
struct World {
    std::vector<SphereCollider*> colliders;
    int nextIndex = 0;
};

World& State() {
    static World world;
    return world;
}
}  // namespace

SphereCollider::SphereCollider() : _creationIndex(State().nextIndex++) {
    State().colliders.push_back(this);
}

SphereCollider::~SphereCollider() { std::erase(State().colliders, this); }

void Physics::RunContactPass() {
    // Contact detection arrives with the balls; until then no trigger can meet another.
}
