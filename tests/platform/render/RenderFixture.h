// A small world for renderer tests: a logical screen of 200 x 200 pixels and helpers that
// place cameras, shapes, trails and labels. With the default camera one world unit is one
// pixel and the world origin is the centre of the picture, y up.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <string>

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/render/Picture.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/system.h"

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartState::Restore();
        System::Install(&screen);
    }
    void TearDown() override { StartState::Restore(); }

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
