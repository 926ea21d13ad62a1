// The play field's surroundings for a test: a virtual screen, the colors, curves and
// materials, the play-field pool holding the spawn-warning template, and frames of chosen
// length. Everything global is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/CreateEffect.h"
#include "look/ColorSet.h"
#include "look/CurveHolder_Imp.h"
#include "look/MaterialHolder_Imp.h"
#include "look/ObjectPool_Imp.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"
#include "scene/StageTemplate.h"

class FieldWorld : public ::testing::Test {
protected:
    void SetUp() override {
        TimeControl::Reset();
        Time::setTimeScale(1.0f);
        System::Install(&system);
        ColorSet::Initialize();
        GameObject* holders = GameObject::Create("Holders");
        holders->AddComponent<CurveHolder_Imp>();
        holders->AddComponent<MaterialHolder_Imp>();
        pool = holders->AddComponent<ObjectPool_Imp>();
        pool->_template_CreateEffect = CreateEffectPoolTemplate();
        CurveHolder::Initialize();
        MaterialHolder::Initialize();
        ObjectPool::Initialize();
    }

    void TearDown() override {
        Scene::Clear();
        System::Install(nullptr);
        TimeControl::Reset();
    }

    void SetScreen(int width, int height) { system.SetScreenSize(width, height); }

    // A host frame of that many seconds at time scale 1.
    static void Frame(double seconds) {
        const auto ticks =
            std::llround(seconds * static_cast<double>(TimeControl::kTicksPerSecond));
        TimeControl::BeginFrame(ticks, ticks);
    }

    static size_t OnStandBy() {
        return ObjectPool::_objectList_ByType_Dic[typeid(CreateEffect)].size();
    }

    HeadlessSystem system;
    ObjectPool_Imp* pool = nullptr;
};

inline void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
