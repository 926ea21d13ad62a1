// A small interface for toolkit tests: a 640 x 960 screen, so one interface unit is half a
// screen pixel, a UI root with its camera, buttons that count their clicks, and frames of
// touches fed through the input seam the way a host writes them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"

class UITest : public ::testing::Test {
protected:
    struct CountedButton {
        GameObject* object = nullptr;
        UIButton* button = nullptr;
        UIHitArea* hitArea = nullptr;
        UISprite* sprite = nullptr;
        int clicks = 0;
    };

    void SetUp() override {
        StartState::Restore();
        System::Install(&screen);
        InputControl::SetTouchSupported(true);
        root = UIRoot::Create("UI Root");
        camera = root->GetComponent<UICamera>();
    }
    void TearDown() override { StartState::Restore(); }

    // A button whose sprite and hit area are `size` units, centred at `position`.
    CountedButton& AddButton(const std::string& name, Vector2 position, Vector2 size, int depth,
                             Transform* parent = nullptr) {
        CountedButton& b = buttons.emplace_back();
        b.object = GameObject::Create(name, parent != nullptr ? parent : &root->transform());
        b.object->transform().localPosition = {position.x, position.y, 0.0f};
        b.sprite = b.object->AddComponent<UISprite>();
        b.sprite->width = static_cast<int>(size.x);
        b.sprite->height = static_cast<int>(size.y);
        b.sprite->depth = depth;
        b.hitArea = b.object->AddComponent<UIHitArea>();
        b.hitArea->size = size;
        b.button = b.object->AddComponent<UIButton>();
        b.button->onClick.push_back([&b] { ++b.clicks; });
        return b;
    }

    // One frame of input: the touches of the frame, then the interface's processing.
    static void Frame(std::vector<Touch> touches) {
        InputControl::BeginFrame();
        InputControl::SetTouches(touches);
        UIInput::Process();
    }
    static Touch At(Vector2 screen, TouchPhase phase, int finger = 0) {
        Touch t;
        t.fingerId = finger;
        t.position = screen;
        t.phase = phase;
        return t;
    }
    // Presses at `from`, moves through `path` and releases at its last point (screen pixels).
    static void Drag(Vector2 from, const std::vector<Vector2>& path) {
        Frame({At(from, TouchPhase::Began)});
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            Frame({At(path[i], TouchPhase::Moved)});
        }
        Frame({At(path.empty() ? from : path.back(), TouchPhase::Ended)});
        Frame({});
    }
    static void Tap(Vector2 screen) { Drag(screen, {}); }
    static Vector2 ScreenOf(const CountedButton& b) {
        const Vector3 p = b.object->transform().position();
        return UICamera::UIToScreen({p.x, p.y});
    }

    HeadlessSystem screen{{.screenWidth = 640, .screenHeight = 960, .dataDirectory = "./"}};
    GameObject* root = nullptr;
    UICamera* camera = nullptr;
    std::deque<CountedButton> buttons;
};
