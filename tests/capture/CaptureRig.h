// The capture scene on the headless backend: a virtual 1080 x 1920 screen, frames of exactly
// 1/60 s (one fixed step each) and keys from a script. Everything global is put back to its
// start on both ends.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "capture/CaptureScene.h"
#include "capture/SS_Ball.h"
#include "capture/SS_BallOwner.h"
#include "capture/SS_CreateEffect.h"
#include "capture/SS_Main.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"

class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartState::Restore();
        System::Install(&system);
        scene = BuildCaptureScene();
        loop.Start();
    }
    void TearDown() override { StartState::Restore(); }

    // The key goes down in the next frame, which then runs.
    void Press(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            host.input().PressKey(key);
            loop.RunFrame();
        }
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
        }
    }

    std::array<SS_BallOwner*, 5> Chains() const {
        return {scene->_player, scene->_ballOwner_MoveUp, scene->_ballOwner_MoveDown,
                scene->_ballOwner_MoveLeft, scene->_ballOwner_MoveRight};
    }
    std::array<SS_CreateEffect*, 4> Bands() const {
        return {scene->_effect_Up, scene->_effect_Down, scene->_effect_Left, scene->_effect_Right};
    }
    static Vector3 PositionOf(const SS_Ball* ball) { return ball->_transform->localPosition; }

    HeadlessSystem system;
    HeadlessHost host{system};
    HostLoop loop{host};
    SS_Main* scene = nullptr;
};
