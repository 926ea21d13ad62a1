// Authoring of the ball. The disc and its shadow are unit squares scaled by the ball; the
// trail emitter sits at the root, in front of every shadow and behind every disc (discs stand
// at z -0.3 to -0.5, shadows at +0.1 and +0.2). Materials are assigned by the ball itself.
#include "scene/BallTemplate.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/Ball.h"

namespace {
Transform* Child(GameObject* root, const char* name) {
    return &GameObject::Create(name, &root->transform())->transform();
}

TrailRenderer* AddTrail(Transform* emitter) {
    TrailRenderer* trail = emitter->gameObject().AddComponent<TrailRenderer>();
    trail->time = Ball::TrailTime;
    trail->startColor = Color::white();
    trail->endColor = Color::clear();
    return trail;
}

void WireLook(Ball* ball, GameObject* root) {
    ball->_transform = &root->transform();
    ball->_transform_TextMesh = Child(root, "TextMesh");
    ball->_transform_Model = Child(root, "Model");
    ball->_transform_Trail = Child(root, "Trail");
    ball->_transform_Model_Shadow = Child(root, "Model_Shadow");
    ball->_transform_Trail_Shadow = Child(root, "Trail_Shadow");

    TextMesh* label = ball->_transform_TextMesh->gameObject().AddComponent<TextMesh>();
    label->anchor = TextAnchor::MiddleCenter;
    label->fontStyle = FontStyle::Bold;
    label->characterSize = Ball::LabelCharacterSize(1);
    ball->_textMesh = label;
    ball->_renderer_Model = ball->_transform_Model->gameObject().AddComponent<MeshRenderer>();
    ball->_renderer_Model_Shadow =
        ball->_transform_Model_Shadow->gameObject().AddComponent<MeshRenderer>();
    ball->_renderer_Trail = AddTrail(ball->_transform_Trail);
    ball->_renderer_Trail_Shadow = AddTrail(ball->_transform_Trail_Shadow);
}

void WirePhysics(Ball* ball, GameObject* root) {
    ball->_collider = root->AddComponent<SphereCollider>();
    ball->_collider->isTrigger = true;
    ball->_collider->radius = 1.0f;
    ball->_collider->onTriggerEnter = [ball](SphereCollider& other) {
        ball->OnTriggerEnter(other);
    };
    ball->_rigidbody = root->AddComponent<Rigidbody>();
    ball->_rigidbody->isKinematic = true;
}
}  // namespace

Prefab BallPrefab() {
    return [](Transform* parent) {
        GameObject* root = GameObject::Create("Ball", parent);
        Ball* ball = root->AddComponent<Ball>();
        WireLook(ball, root);
        WirePhysics(ball, root);
        return root;
    };
}
