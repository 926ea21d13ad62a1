/*
 * Keeps the list of interface cameras and converts between screen pixels and interface units. Each
 * UICamera joins the list when constructed and leaves it when destroyed, and main() searches it
 * afresh on every call, in construction order. The conversions are static and read the current
 * screen size, so they need no camera.
 */
#include <algorithm>

#include "engine/screen.h"
#include "engine/ui.h"

namespace {
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}
}  // namespace

GameObject* UIRoot::Create(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    root->layer = Layer::UI;
    root->AddComponent<UIRoot>();
    root->AddComponent<UICamera>();
    return root;
}

UICamera::UICamera() {
    Cameras().push_back(this);
}

UICamera::~UICamera() {
    std::erase(Cameras(), this);
}

UICamera* UICamera::main() {
    for (UICamera* camera : Cameras()) {
        if (camera->enabled && camera->gameObject().activeInHierarchy()) {
            return camera;
        }
    }
    return nullptr;
}

// The interface's height fills the screen's: a unit is the same size across and down.
float UICamera::PixelsPerUnit() {
    const int h = Screen::height();
    // The fallback of 1 keeps ScreenToUI from dividing by zero without a screen; a height of 960
    // gives 0.5.
    return h > 0 ? static_cast<float>(h) / UIRoot::kHeight : 1.0f;
}

Vector2 UICamera::ScreenToUI(Vector2 screen) {
    const float unit = PixelsPerUnit();
    return {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / unit,
            (screen.y - static_cast<float>(Screen::height()) * 0.5f) / unit};
}

Vector2 UICamera::UIToScreen(Vector2 ui) {
    const float unit = PixelsPerUnit();
    return {ui.x * unit + static_cast<float>(Screen::width()) * 0.5f,
            ui.y * unit + static_cast<float>(Screen::height()) * 0.5f};
}
