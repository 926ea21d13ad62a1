/*
 * Turns the scene into passes of draw items in two steps. Gather walks the active objects once and
 * keeps a camera-independent entry for each renderer that has something to draw. EmitCamera then
 * culls and sorts those entries for one camera and appends them to the item list, where a pass is
 * a contiguous range. A grayscale quad splits its pass and recurses into the camera behind its
 * texture, so entries and sorted cameras must stay fixed while passes are emitted.
 */
#include "platform/sdl/render/DrawList.h"

#include <algorithm>
#include <string>

#include "engine/scene.h"

namespace {
const std::string kLuminosityAmount = "_LuminosityAmount";

// A layer outside 0 to 31 gets no bit, so its object passes no camera's culling mask.
uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? Layer::Bit(layer) : 0u;
}

Matrix4x4 LocalMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.localPosition, t.localEulerAngles, t.localScale);
}
}  // namespace

void DrawList::Build(float now) {
    _passes.clear();
    _items.clear();
    _strips.clear();
    Gather(now);
    SortCameras();
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture == nullptr) {
            EmitCamera(*camera, 0.0f, 0);
        }
    }
}

void DrawList::Gather(float now) {
    _entries.clear();
    for (const GameObject* root : Scene::Roots()) {
        if (root->activeSelf()) {
            GatherObject(*root, LocalMatrix(root->transform()), now);
        }
    }
}

// Walks the active hierarchy once, so each world matrix is one product with its parent's.
void DrawList::GatherObject(const GameObject& object, const Matrix4x4& world, float now) {
    for (const auto& component : object.components()) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            GatherRenderer(*renderer, world, now);
        }
    }
    if (object.transform().activeChildCount() == 0) {
        return;  // a pool's objects on stand-by, say: thousands of them, none to draw
    }
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) {
            GatherObject(child->gameObject(), world * LocalMatrix(*child), now);
        }
    }
}

void DrawList::GatherRenderer(const Renderer& renderer, const Matrix4x4& world, float now) {
    if (!renderer.enabled) {
        return;
    }
    const Material* material = renderer.drawnMaterial();
    const auto* text = dynamic_cast<const TextMesh*>(&renderer);
    // Only a text mesh can do without a material, as it has a color of its own.
    if (material == nullptr && text == nullptr) {
        return;
    }
    Entry e;
    e.item.renderer = &renderer;
    e.item.world = world;
    e.item.z = world.m[3][2];
    e.layerBit = LayerBit(renderer.gameObject().layer);
    e.sortingOrder = renderer.sortingOrder;
    e.creationOrder = renderer.creationOrder();
    if (text != nullptr) {
        if (text->font == nullptr || text->text.empty()) {
            return;
        }
        e.item.kind = DrawItem::Kind::Text;
        e.item.shader = Shader::Text;
        e.item.color = material != nullptr ? Multiply(text->color, material->color) : text->color;
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
        e.item.kind = DrawItem::Kind::Trail;
        e.item.shader = Shader::Trail;
        e.item.color = material->color;
        // The strips are built here once, and each pass that shows the trail reuses their range.
        if (!BuildTrail(*trail, now, e.item)) {
            return;
        }
    } else {
        e.item.shader = material->shader;
        e.item.color = material->color;
        if (material->shader == Shader::Text) {
            return;  // glyphs need a text mesh's font and string
        }
        if (material->shader == Shader::Grayscale) {
            e.filterTexture = material->mainTexture;
            const float amount = material->GetFloat(kLuminosityAmount);
            // Clamped because Combine would carry the excess on: 0.5 with 1.5 gives 1 - 0.5 * -0.5
            // = 1.25.
            e.filterAmount = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f;  // NaN: 0
            // EmitCamera takes an entry without a filter texture for an ordinary item, so this
            // quad must not get that far.
            if (e.filterTexture == nullptr) {
                return;
            }
        }
    }
    _entries.push_back(e);
}

// Insertion sort by depth: there are a handful of cameras, and equal depths keep their
// creation order.
void DrawList::SortCameras() {
    _cameras.clear();
    for (const Camera* camera : Camera::allCameras()) {
        if (!camera->enabled || !camera->gameObject().activeInHierarchy()) {
            continue;
        }
        auto at = _cameras.end();
        while (at != _cameras.begin() && (*(at - 1))->depth > camera->depth) {
            --at;
        }
        _cameras.insert(at, camera);
    }
}

// The first match is the one of lowest depth. Disabled and inactive cameras are not in the list,
// so their texture yields nullptr and the quad showing it draws nothing.
const Camera* DrawList::CameraDrawingInto(const Texture* texture) const {
    for (const Camera* camera : _cameras) {
        if (camera->targetTexture == texture) {
            return camera;
        }
    }
    return nullptr;
}

void DrawList::EmitCamera(const Camera& camera, float gray, int nesting) {
    const float eyeZ = camera.transform().position().z;
    // Each nesting level has its own index buffer, because the recursion below runs while this
    // level is still looping over its own.
    std::vector<int>& visible = _visible[static_cast<size_t>(nesting)];
    visible.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        const float depth = e.item.z - eyeZ;
        if ((e.layerBit & camera.cullingMask) != 0 && depth >= camera.nearClipPlane &&
            depth <= camera.farClipPlane) {
            visible.push_back(static_cast<int>(i));
        }
    }
    // std::sort keeps no order among equals, so creation order settles what z and sortingOrder
    // leave tied.
    std::sort(visible.begin(), visible.end(), [this](int a, int b) {
        const Entry& p = _entries[static_cast<size_t>(a)];
        const Entry& q = _entries[static_cast<size_t>(b)];
        if (p.item.z != q.item.z) {
            return p.item.z > q.item.z;
        }
        if (p.sortingOrder != q.sortingOrder) {
            return p.sortingOrder < q.sortingOrder;
        }
        return p.creationOrder < q.creationOrder;
    });

    OpenPass(camera, camera.clearToBackground, gray);
    for (int index : visible) {
        const Entry& e = _entries[static_cast<size_t>(index)];
        if (e.filterTexture == nullptr) {
            _items.push_back(e.item);
            continue;
        }
        const Camera* source = CameraDrawingInto(e.filterTexture);
        // A camera showing its own texture is stopped here at once; a ring of two or more ends at
        // the nesting limit, whose level 4 uses the last of the five buffers. A quad that fails
        // the test is left out.
        if (source != nullptr && source != &camera && nesting < kMaxFilterNesting) {
            // Closed first, since the source's items go into the same list. With 3 items before
            // the quad, 2 from the source and 4 after, the ranges start at 0, 3 and 5.
            ClosePass();
            EmitCamera(*source, Gray::Combine(gray, e.filterAmount), nesting + 1);
            OpenPass(camera, false, gray);
        }
    }
    ClosePass();
}

void DrawList::OpenPass(const Camera& camera, bool clear, float gray) {
    DrawPass pass;
    pass.camera = &camera;
    pass.clear = clear;
    pass.clearColor = camera.backgroundColor;
    pass.gray = gray;
    const Vector3 eye = camera.transform().position() + camera.pictureOffset;
    // The orthographic size is half the view's height: size 5 at scale 1 and aspect 1.6 gives half
    // extents of 8 by 5.
    const float halfHeight = camera.orthographicSize * camera.pictureSizeScale;
    pass.centerX = eye.x;
    pass.centerY = eye.y;
    pass.halfHeight = halfHeight;
    pass.halfWidth = halfHeight * camera.aspect();
    pass.firstItem = static_cast<int>(_items.size());
    _passes.push_back(pass);
}

// Needs a pass opened by OpenPass and still last in the list. An empty pass is dropped, as when a
// filter quad is the camera's last item, unless it clears, which shows even without items.
void DrawList::ClosePass() {
    DrawPass& pass = _passes.back();
    pass.itemCount = static_cast<int>(_items.size()) - pass.firstItem;
    if (pass.itemCount == 0 && !pass.clear) {
        _passes.pop_back();
    }
}
