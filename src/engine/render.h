// What the game draws: orthographic cameras, materials copied from sources, renderers that
// share a material until their own copy is asked for, trails, 3D text and render textures.
// These are plain components; a backend turns the active ones into pictures each frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fontstyle.h"
#include "engine/math.h"
#include "engine/scene.h"

// Scene layers a camera can draw (Camera::cullingMask is a bit set of these).
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Filter = 8;
inline constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}
}  // namespace Layer

// How a material draws the unit square (-0.5..0.5) of its renderer.
enum class Shader {
    FlatQuad,      // the whole square in the main color
    Disc,          // an anti-aliased disc inscribed in the square
    RingedDisc,    // the disc with a darker ring inside its rim: a mark that needs no color
    SoftDisc,      // a disc whose edge fades out (shadows)
    Trail,         // vertex-colored strips (trail renderers)
    GradientQuad,  // opaque at the bottom edge (y = -0.5), clear at the top
    Text,          // glyphs of a font (text meshes)
    Grayscale,     // shows "_MainTex" blended toward its luminance by "_LuminosityAmount"
};

class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int widthIn, int heightIn, int depthBitsIn) : depthBits(depthBitsIn) {
        width = widthIn;
        height = heightIn;
    }
    int depthBits = 16;
};

class Material {
public:
    explicit Material(Shader shaderIn = Shader::FlatQuad, std::string nameIn = {})
        : shader(shaderIn), name(std::move(nameIn)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    Shader shader;
    std::string name;
    Color color = Color::white();
    Texture* mainTexture = nullptr;

    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const;
    void SetTexture(const std::string& property, Texture* texture);
    Texture* GetTexture(const std::string& property) const;

private:
    struct FloatProperty {
        std::string name;
        float value;
    };
    std::vector<FloatProperty> _floats;
    std::vector<std::pair<std::string, Texture*>> _textures;
};

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled = true;
    int sortingOrder = 0;

    // The shared material; assigning one drops this renderer's own copy.
    Material* sharedMaterial() const { return _shared; }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use after an assignment, so a
    // color change here never touches the shared material or another renderer.
    Material* material();
    // What is drawn: the own copy if there is one, else the shared material.
    const Material* drawnMaterial() const { return _instance ? _instance.get() : _shared; }
    bool hasOwnMaterial() const { return _instance != nullptr; }

    bool isVisible() const;
    uint64_t creationOrder() const { return _creationOrder; }

private:
    Material* _shared = nullptr;
    std::unique_ptr<Material> _instance;
    uint64_t _creationOrder;
};

// Draws its material's shape over the object's unit square.
class MeshRenderer : public Renderer {};

// A fading ribbon behind a moving object. Points are sampled in world space once per frame by
// the host; they live `time` seconds and are drawn from startWidth at the newest point to
// endWidth at the oldest, colored by the material times startColor..endColor.
class TrailRenderer : public Renderer {
public:
    static constexpr int kCapacity = 96;
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::clear();
    bool emitting = true;

    void SetTime(float seconds);
    void Clear();

    struct Point {
        Vector3 position;
        float birth;
    };
    int pointCount() const { return _count; }
    // Oldest first.
    const Point& point(int index) const {
        return _points[static_cast<size_t>((_head + index) % kCapacity)];
    }
    // Host use: records the current position at time `now` and forgets expired points.
    void Sample(float now);
    // The head point that follows the object between samples.
    Vector3 currentPosition() const { return transform().position(); }

protected:
    void OnActiveInHierarchyChanged(bool active) override;

private:
    friend struct RenderRegistry;
    void StopSampling();

    std::array<Point, kCapacity> _points{};
    int _head = 0;
    int _count = 0;
    int _sampledAt = -1;  // place in the list of trails the host samples, or -1
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text standing in the world. One line; characterSize is the height of a line in local units.
class TextMesh : public Renderer {
public:
    std::string text;
    Font* font = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::white();
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool enabled = true;
    bool isMain = false;
    float orthographicSize = 5.0f;  // half the visible height, world units
    Color backgroundColor = Color::black();
    bool clearToBackground = true;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    uint32_t cullingMask = Layer::Bit(Layer::Default);
    float depth = 0.0f;  // cameras draw in increasing depth
    RenderTexture* targetTexture = nullptr;
    // The picture may be taken from a little beside the view: moved by pictureOffset and with a
    // half height of orthographicSize * pictureSizeScale. Touches and every mapping below keep
    // to the view itself, so an effect the player turned down (reduced motion) changes only
    // what is seen, never what the game does.
    Vector3 pictureOffset;
    float pictureSizeScale = 1.0f;

    // The main camera (the enabled one marked isMain), or nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels (origin bottom-left, y up) to world; z of the result is the camera's z
    // plus screen.z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

// The registries the backend draws from, in creation order.
struct RenderRegistry {
    static const std::vector<Renderer*>& Renderers();
    static const std::vector<TrailRenderer*>& Trails();
    // Host use: samples every trail on an object active in the hierarchy, and every other one
    // until its last point has expired; a trail with neither is not visited, as a sample would
    // not change it.
    static void SampleTrails(float now);
};
