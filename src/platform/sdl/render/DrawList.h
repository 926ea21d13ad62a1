// What the cameras see this frame, in drawing order, with no device in sight.
//
// Every enabled camera that draws to the screen makes a pass, in increasing depth. A pass
// holds the visible renderers whose layer the camera culls in and whose depth lies between
// its near and far planes, back to front (larger z first, then sortingOrder, then creation
// order). A camera that draws into a render texture is not drawn on its own: where a pass meets
// a quad whose grayscale material shows that texture, the texture's camera is drawn instead,
// straight to the screen, with every color blended toward its luminance by the material's
// "_LuminosityAmount". The blend is linear, so it equals filtering the finished picture. The
// pass that met the quad then continues without clearing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace Gray {
// Rec. 601 luma weights.
inline float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}
// lerp(c, luminance(c), amount) on the color channels; alpha is kept.
inline Color Blend(Color c, float amount) {
    if (amount <= 0.0f) {
        return c;
    }
    const float y = Luminance(c);
    return {c.r + (y - c.r) * amount, c.g + (y - c.g) * amount, c.b + (y - c.b) * amount, c.a};
}
// Two filters in a row gray by 1 - (1 - a)(1 - b): luminance of a gray blend is unchanged.
inline float Combine(float a, float b) {
    return 1.0f - (1.0f - a) * (1.0f - b);
}
}  // namespace Gray

struct DrawItem {
    enum class Kind : uint8_t { Shape, Trail, Text };
    Kind kind = Kind::Shape;
    Shader shader = Shader::FlatQuad;  // the shape drawn over the unit square (Shape)
    const Renderer* renderer = nullptr;
    Matrix4x4 world;     // the object's world matrix (Shape, Text)
    Color color;         // material color; for text also times the mesh's color
    float z = 0.0f;      // world z of the object
    int firstStrip = 0;  // Trail: range of DrawList::strips()
    int stripCount = 0;
};

// One cross-section of a trail: its two edge points in world x, y and its color.
struct StripPoint {
    Vector2 left;
    Vector2 right;
    Color color;
};

struct DrawPass {
    const Camera* camera = nullptr;
    bool clear = false;  // fill the screen with clearColor first
    Color clearColor;
    float gray = 0.0f;  // 0: colors as they are, 1: fully gray
    // The camera's view in world units: its centre and half extents.
    float centerX = 0.0f;
    float centerY = 0.0f;
    float halfWidth = 1.0f;
    float halfHeight = 1.0f;
    int firstItem = 0;  // range of DrawList::items()
    int itemCount = 0;
};

class DrawList {
public:
    // Rebuilds the list from the scene; `now` is the clock the trails were sampled with.
    // Reuses its buffers, so a steady scene allocates nothing.
    void Build(float now);

    const std::vector<DrawPass>& passes() const { return _passes; }
    const std::vector<DrawItem>& items() const { return _items; }
    const std::vector<StripPoint>& strips() const { return _strips; }

    static constexpr int kMaxFilterNesting = 4;

private:
    // A visible renderer with what every pass needs to know of it.
    struct Entry {
        DrawItem item;
        uint32_t layerBit = 0;
        int sortingOrder = 0;
        uint64_t creationOrder = 0;
        const Texture* filterTexture = nullptr;  // a grayscale quad: the texture it shows
        float filterAmount = 0.0f;
    };

    // Channel by channel, as a material tint multiplies.
    static Color Multiply(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    void Gather(float now);
    void GatherObject(const GameObject& object, const Matrix4x4& world, float now);
    void GatherRenderer(const Renderer& renderer, const Matrix4x4& world, float now);
    bool BuildTrail(const TrailRenderer& trail, float now, DrawItem& item);
    void SortCameras();
    void EmitCamera(const Camera& camera, float gray, int nesting);
    void OpenPass(const Camera& camera, bool clear, float gray);
    void ClosePass();
    const Camera* CameraDrawingInto(const Texture* texture) const;

    std::vector<Entry> _entries;
    std::vector<const Camera*> _cameras;
    std::array<std::vector<int>, kMaxFilterNesting + 1> _visible;
    std::vector<DrawPass> _passes;
    std::vector<DrawItem> _items;
    std::vector<StripPoint> _strips;
    std::vector<Vector3> _trailPath;
    std::vector<float> _trailAge;
};
