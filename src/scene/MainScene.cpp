#include "scene/MainScene.h"

#include "app/Main.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {
GameObject* BuildMainCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
    Camera* camera = object->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 12.0f * 1920.0f / 1080.0f;
    camera->cullingMask = Layer::Bit(Layer::Default);
    return object;
}
}  // namespace

GameObject* BuildMainScene() {
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    BuildMainCamera();
    return root;
}
