// A device with a throw-away save folder, the look and texts of a chosen language, and an
// interface root to build the screens under, as Main prepares them before the interface.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/ui.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/UserData.h"
#include "platform/system.h"
#include "ui/TextSet.h"

class ScreensTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::Clear();
        AppConfig::Initialize();
        UserData::Initialize();
        TextSet::Initialize(SystemLanguage::English);
        ColorSet::Initialize();
        root = UIRoot::Create("UI Root");
    }
    void TearDown() override { StartState::Restore(); }

    Transform* guiRoot() { return &root->transform(); }

    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    GameObject* root = nullptr;
};
