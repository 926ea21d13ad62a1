/*
 * Keeps the process-wide lists of renderers, trails and cameras, which constructors join and
 * destructors leave, and implements the materials, trail sampling and camera mappings behind them.
 * A trail is in the renderer list as well as its own, and while it is active or still has points
 * it is also in the sampled list that SampleTrails walks. Each trail stores its points in a ring
 * buffer, so expiring and adding points moves no data.
 */
#include "engine/render.h"

#include <algorithm>

#include "engine/screen.h"

namespace {
// The renderer, trail and camera lists hold plain pointers and own nothing. They are appended to
// and erased from in place, which keeps them in creation order; only the sampled list is reordered
// on removal.
struct Registry {
    std::vector<Renderer*> renderers;
    std::vector<TrailRenderer*> trails;
    std::vector<TrailRenderer*> sampled;  // in no particular order: each sample is the trail's own
    std::vector<Camera*> cameras;
    uint64_t nextOrder = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}
}  // namespace

void Material::SetFloat(const std::string& property, float value) {
    for (FloatProperty& p : _floats) {
        if (p.name == property) {
            p.value = value;
            return;
        }
    }
    _floats.push_back({property, value});
}

float Material::GetFloat(const std::string& property) const {
    for (const FloatProperty& p : _floats) {
        if (p.name == property) {
            return p.value;
        }
    }
    // An unset property reads as 0, the same as one set to 0; HasFloat tells them apart.
    return 0.0f;
}

bool Material::HasFloat(const std::string& property) const {
    return std::any_of(_floats.begin(), _floats.end(),
                       [&](const FloatProperty& p) { return p.name == property; });
}

void Material::SetTexture(const std::string& property, Texture* texture) {
    // This name is an alias of the mainTexture field, so it never enters the list and both ways of
    // access agree.
    if (property == "_MainTex") {
        mainTexture = texture;
        return;
    }
    for (auto& entry : _textures) {
        if (entry.first == property) {
            entry.second = texture;
            return;
        }
    }
    _textures.emplace_back(property, texture);
}

Texture* Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") {
        return mainTexture;
    }
    for (const auto& entry : _textures) {
        if (entry.first == property) {
            return entry.second;
        }
    }
    return nullptr;
}

Renderer::Renderer() : _creationOrder(State().nextOrder++) {
    State().renderers.push_back(this);
}

Renderer::~Renderer() {
    std::erase(State().renderers, this);
}

void Renderer::SetSharedMaterial(Material* material) {
    _shared = material;
    // Destroys the own copy even when the same material is assigned again, so a pointer obtained
    // from material() is invalid after this.
    _instance.reset();
}

// Copies the shared material as it is at this moment; later changes to the shared one don't reach
// the copy. With no shared material the copy is a default one, which also gives isVisible
// something to draw.
Material* Renderer::material() {
    if (!_instance) {
        _instance = std::make_unique<Material>(_shared != nullptr ? *_shared : Material());
    }
    return _instance.get();
}

bool Renderer::isVisible() const {
    return enabled && drawnMaterial() != nullptr && gameObject().activeInHierarchy();
}

TrailRenderer::TrailRenderer() {
    State().trails.push_back(this);
}
TrailRenderer::~TrailRenderer() {
    // Must leave the sampled list before the object is gone, or the next SampleTrails would follow
    // a dangling pointer.
    StopSampling();
    std::erase(State().trails, this);
}

// A trail deactivated with points left keeps its place so that they can still expire; SampleTrails
// removes it later. Reactivated before that, it already has a place and isn't added twice.
void TrailRenderer::OnActiveInHierarchyChanged(bool active) {
    if (active && _sampledAt < 0) {
        std::vector<TrailRenderer*>& sampled = State().sampled;
        _sampledAt = static_cast<int>(sampled.size());
        sampled.push_back(this);
    } else if (!active && _count == 0) {
        StopSampling();
    }
}

// Removes in constant time by moving the last trail into the gap: taking B out of A, B, C, D
// leaves A, D, C, with D's place now 1. The own place is reset last because it is needed until
// then, and because the last trail may be this one.
void TrailRenderer::StopSampling() {
    if (_sampledAt < 0) {
        return;
    }
    std::vector<TrailRenderer*>& sampled = State().sampled;
    TrailRenderer* last = sampled.back();
    sampled[static_cast<size_t>(_sampledAt)] = last;
    last->_sampledAt = _sampledAt;
    sampled.pop_back();
    _sampledAt = -1;
}

void TrailRenderer::SetTime(float seconds) {
    time = seconds;
    if (seconds <= 0.0f) {
        Clear();
    }
}

void TrailRenderer::Clear() {
    _head = 0;
    _count = 0;
}

void TrailRenderer::Sample(float now) {
    // Points are stored oldest first, so expiry stops at the first one still young enough. It runs
    // before the emitting check so that a stopped or inactive trail still fades away.
    while (_count > 0 && now - point(0).birth >= time) {
        _head = (_head + 1) % kCapacity;
        --_count;
    }
    if (!emitting || time <= 0.0f || !gameObject().activeInHierarchy()) {
        return;
    }
    const Vector3 here = currentPosition();
    // An object at rest adds no points, so its trail shrinks as the old ones expire.
    if (_count > 0 && Vector3::Distance(point(_count - 1).position, here) < minVertexDistance) {
        return;
    }
    // When full, the oldest point gives way. With _head 95 and 96 points, _head wraps to 0, the
    // count drops to 95, and the new point goes into slot 95, just freed.
    if (_count == kCapacity) {
        _head = (_head + 1) % kCapacity;
        --_count;
    }
    _points[static_cast<size_t>((_head + _count) % kCapacity)] = {here, now};
    ++_count;
}

Camera::Camera() {
    State().cameras.push_back(this);
}
Camera::~Camera() {
    std::erase(State().cameras, this);
}

// If several cameras qualify, the one created first wins.
Camera* Camera::main() {
    for (Camera* camera : State().cameras) {
        if (camera->isMain && camera->enabled && camera->gameObject().activeInHierarchy()) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return State().cameras;
}

// A camera with a target texture measures in that texture's pixels, so aspect and both mappings
// follow it instead of the screen.
int Camera::pixelWidth() const {
    return targetTexture != nullptr ? targetTexture->width : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture != nullptr ? targetTexture->height : Screen::height();
}

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Uses only the camera's position, not its rotation. With size 5, a 200 by 100 picture and the
// camera at the origin, the half width is 10, and pixel (150, 75) maps to (5, 2.5).
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    return {eye.x + nx * halfWidth, eye.y + ny * halfHeight, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float sx =
        ((world.x - eye.x) / halfWidth + 1.0f) * 0.5f * static_cast<float>(pixelWidth());
    const float sy =
        ((world.y - eye.y) / halfHeight + 1.0f) * 0.5f * static_cast<float>(pixelHeight());
    // Subtracting the camera's z undoes the addition in ScreenToWorldPoint, so a point survives
    // the round trip up to rounding.
    return {sx, sy, world.z - eye.z};
}

const std::vector<Renderer*>& RenderRegistry::Renderers() {
    return State().renderers;
}
const std::vector<TrailRenderer*>& RenderRegistry::Trails() {
    return State().trails;
}

void RenderRegistry::SampleTrails(float now) {
    std::vector<TrailRenderer*>& sampled = State().sampled;
    for (size_t i = 0; i < sampled.size();) {
        TrailRenderer* trail = sampled[i];
        // Sampling comes before the test, so an inactive trail whose last point expires now leaves
        // in this same pass.
        trail->Sample(now);
        if (trail->gameObject().activeInHierarchy() || trail->_count > 0) {
            ++i;
        } else {
            trail->StopSampling();  // the last trail moves into place i
        }
    }
}
