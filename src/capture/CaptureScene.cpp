// Authoring of the capture scene. The ball is a unit disc scaled by its own code, with a label
// and a trail emitter at its root; the band is a gradient quad turned a quarter and shifted
// half a unit, so that its opaque edge lies on the band's root and its clear edge one unit
// along the root's x axis, where the stage's inside is once the root is turned for its edge.
#include "capture/CaptureScene.h"

#include "capture/SS_Ball.h"
#include "capture/SS_BallOwner.h"
#include "capture/SS_CreateEffect.h"
#include "capture/SS_Main.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "look/CurveHolder_Imp.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder_Imp.h"

namespace {
constexpr Vector3 kCameraPosition{0.0f, 0.0f, -10.0f};
constexpr Vector3 kBandOffset{0.5f, 0.0f, 0.0f};
constexpr Vector3 kBandTurn{0.0f, 0.0f, -90.0f};

template <class T>
T* Holder(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

Transform* Child(GameObject* root, const char* name) {
    return &GameObject::Create(name, &root->transform())->transform();
}

void BuildResourceHolders(Transform* parent) {
    Holder<FontHolder>("FontHolder", parent)->LoadGameFonts();
    Holder<CurveHolder_Imp>("CurveHolder", parent);
    Holder<MaterialHolder_Imp>("MaterialHolder", parent);
}

Camera* BuildCamera(Transform* parent) {
    GameObject* object = GameObject::Create("Camera", parent);
    object->transform().localPosition = kCameraPosition;
    Camera* camera = object->AddComponent<Camera>();
    camera->isMain = true;
    camera->cullingMask = Layer::Bit(Layer::Default);
    return camera;
}

GameObject* BallOwnerPrefab(Transform* parent) {
    GameObject* root = GameObject::Create("SS_BallOwner", parent);
    root->AddComponent<SS_BallOwner>()->_transform = &root->transform();
    return root;
}

GameObject* BallPrefab(Transform* parent) {
    GameObject* root = GameObject::Create("SS_Ball", parent);
    SS_Ball* ball = root->AddComponent<SS_Ball>();
    ball->_transform = &root->transform();
    ball->_transform_Model = Child(root, "Model");
    ball->_renderer_Model = ball->_transform_Model->gameObject().AddComponent<MeshRenderer>();
    ball->_transform_TextMesh = Child(root, "TextMesh");
    ball->_textMesh = ball->_transform_TextMesh->gameObject().AddComponent<TextMesh>();
    ball->_textMesh->anchor = TextAnchor::MiddleCenter;
    ball->_textMesh->fontStyle = FontStyle::Bold;
    ball->_transform_Trail = Child(root, "Trail");
    ball->_renderer_Trail = ball->_transform_Trail->gameObject().AddComponent<TrailRenderer>();
    ball->_renderer_Trail->startColor = Color::white();
    ball->_renderer_Trail->endColor = Color::clear();
    return root;
}

GameObject* EffectPrefab(Transform* parent) {
    GameObject* root = GameObject::Create("SS_CreateEffect", parent);
    SS_CreateEffect* effect = root->AddComponent<SS_CreateEffect>();
    effect->_transform = &root->transform();
    effect->_transform_Model = Child(root, "Model");
    effect->_transform_Model->localPosition = kBandOffset;
    effect->_transform_Model->localEulerAngles = kBandTurn;
    effect->_renderer_Model = effect->_transform_Model->gameObject().AddComponent<MeshRenderer>();
    return root;
}
}  // namespace

SS_Main* BuildCaptureScene() {
    GameObject* resources = GameObject::Create("Resources");
    BuildResourceHolders(&resources->transform());
    Camera* camera = BuildCamera(nullptr);
    GameObject* root = GameObject::Create("SS_Main");
    SS_Main* ssMain = root->AddComponent<SS_Main>();
    ssMain->_template_BallOwner = &BallOwnerPrefab;
    ssMain->_template_Ball = &BallPrefab;
    ssMain->_template_Effect = &EffectPrefab;
    ssMain->_camera = camera;
    return ssMain;
}
