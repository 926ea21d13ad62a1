#include "scene/CameraRig.h"

#include "engine/render.h"
#include "game/CameraController_Imp.h"

namespace {
// The main camera's size for the default field on the reference 9:16 screen, until the game
// sets the zoom for the real screen.
constexpr float kMainOrthographicSize = 12.0f * 1920.0f / 1080.0f;
// Drawn after the main camera, which renders into the filter's texture while the filter is on.
constexpr float kFilterCameraDepth = 1.0f;

// The authored grayscale material; the quad draws its own copy.
Material& FilterSourceMaterial() {
    static Material material(Shader::Grayscale, "Grayscale");
    return material;
}

Camera* BuildMainCamera(Transform* parent) {
    GameObject* object = GameObject::Create("Main Camera", parent);
    object->layer = Layer::Default;
    object->transform().localPosition = CameraController_Imp::kRestPosition;
    Camera* camera = object->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = kMainOrthographicSize;
    camera->cullingMask = Layer::Bit(Layer::Default);
    return camera;
}

Camera* BuildFilterCamera(Transform* parent) {
    GameObject* object = GameObject::Create("RT Camera", parent);
    object->layer = Layer::Filter;
    object->transform().localPosition = CameraController_Imp::kRestPosition;
    Camera* camera = object->AddComponent<Camera>();
    camera->cullingMask = Layer::Bit(Layer::Filter);
    camera->depth = kFilterCameraDepth;
    camera->backgroundColor = Color::black();
    object->SetActive(false);
    return camera;
}

Renderer* BuildFilterQuad(Camera& filterCamera) {
    GameObject* object = GameObject::Create("RT Quad", &filterCamera.transform());
    object->layer = Layer::Filter;
    MeshRenderer* quad = object->AddComponent<MeshRenderer>();
    quad->SetSharedMaterial(&FilterSourceMaterial());
    return quad;
}
}  // namespace

CameraController_Imp* BuildCameraRig(Transform* parent) {
    GameObject* object = GameObject::Create("Cameras", parent);
    CameraController_Imp* controller = object->AddComponent<CameraController_Imp>();
    controller->_mainCamera = BuildMainCamera(&object->transform());
    controller->_rtCamera = BuildFilterCamera(&object->transform());
    controller->_rtRenderer = BuildFilterQuad(*controller->_rtCamera);
    return controller;
}
