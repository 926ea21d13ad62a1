// A small world for renderer tests: a logical screen of 200 x 200 pixels and helpers that
// place cameras, shapes, trails and labels. With the default camera one world unit is one
// pixel and the world origin is the centre of the picture, y up.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <string>

#include "platform/headless/HeadlessSystem.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/system.h"
#include "platform/time.h"

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// An ARGB picture of the scene, read pixel by pixel (row 0 at the top).
class Picture {
public:
    Picture(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { SDL_FreeSurface(_surface); }

    bool Render() { return RenderSceneToSurface(_surface); }
    SDL_Surface* surface() const { return _surface; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    Rgba At(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch);
        const uint32_t p = row[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
    }
    // World point to pixel under the default camera of a 200 x 200 screen drawn 1:1.
    Rgba AtWorld(float x, float y) const {
        return At(static_cast<int>(100.0f + x), static_cast<int>(100.0f - y));
    }

private:
    SDL_Surface* _surface;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        System::Install(&screen);
        Scene::Clear();
        TimeControl::Reset();
    }
    void TearDown() override { Scene::Clear(); }

    Material* NewMaterial(Shader shader, Color color) {
        Material& m = materials.emplace_back(shader);
        m.color = color;
        return &m;
    }

    Camera* AddCamera(Color background, float depth = 0.0f, float orthographicSize = 100.0f) {
        GameObject* object = GameObject::Create("Camera");
        object->transform().localPosition = {0.0f, 0.0f, -10.0f};
        Camera* camera = object->AddComponent<Camera>();
        camera->backgroundColor = background;
        camera->orthographicSize = orthographicSize;
        camera->depth = depth;
        return camera;
    }

    // A shape whose unit square is scaled to `size` world units, standing at `position`.
    MeshRenderer* AddShape(Shader shader, Color color, Vector3 position, float size,
                           Transform* parent = nullptr) {
        GameObject* object = GameObject::Create("Shape", parent);
        object->transform().localPosition = position;
        object->transform().localScale = {size, size, size};
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(NewMaterial(shader, color));
        return renderer;
    }

    TextMesh* AddLabel(const std::string& text, Font* font, float characterSize, Vector3 position) {
        GameObject* object = GameObject::Create("Label");
        object->transform().localPosition = position;
        auto* label = object->AddComponent<TextMesh>();
        label->text = text;
        label->font = font;
        label->fontStyle = FontStyle::Bold;
        label->characterSize = characterSize;
        return label;
    }

    // A trail whose object has been carried from `from` to `to` in `samples` frames of
    // `frameSeconds`, sampled each frame as the host loop does.
    TrailRenderer* AddMovedTrail(Vector3 from, Vector3 to, int samples, float frameSeconds,
                                 Color color) {
        GameObject* object = GameObject::Create("Trail");
        auto* trail = object->AddComponent<TrailRenderer>();
        trail->SetSharedMaterial(NewMaterial(Shader::Trail, color));
        const auto ticks = static_cast<int64_t>(frameSeconds * TimeControl::kTicksPerSecond);
        for (int i = 0; i < samples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
            object->transform().localPosition = Vector3::Lerp(from, to, t);
            TimeControl::BeginFrame(ticks, ticks);
            trail->Sample(Time::time());
        }
        return trail;
    }

    HeadlessSystem screen{{.screenWidth = 200, .screenHeight = 200, .dataDirectory = "./"}};
    std::deque<Material> materials;
};
