// The authored pop-up layer on a fresh device: a save folder, texts, colors and curves, the
// authored tutorial in the how-to-play slot, and shell hooks that count their calls.
// Frames are stepped as the host does while the game is paused: real time runs, scaled does not.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/CurveHolder_Imp.h"
#include "persistence/AppConfig.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/UserData.h"
#include "scene/HowToPlayTemplate.h"
#include "scene/PopUpTemplate.h"
#include "ui/AppShell.h"
#include "ui/TextSet.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/popup/PopUpController_Imp.h"

class PopUpTest : public testing::Test {
protected:
    static constexpr int64_t kFrame = TimeControl::kTicksPerSecond / 60;

    void SetUp() override {
        Scene::Clear();
        TimeControl::Reset();
        AppConfig::Initialize();
        UserData::Initialize();
        TextSet::Initialize(SystemLanguage::English);
        ColorSet::Initialize();
        GameObject::Create("CurveHolder")->AddComponent<CurveHolder_Imp>();
        CurveHolder::Initialize();
        root = UIRoot::Create("GUI");
        controller = BuildPopUps(&root->transform());
        controller->_howToPlay = BuildHowToPlay(&controller->transform());
        AppShell::Pause = [this] { ++pauses; };
        AppShell::UnPause = [this] { ++unpauses; };
        AppShell::BackToTitle = [this] { ++backToTitles; };
        PopUpController::_callback_PromoPopUpClose = nullptr;
        PopUpController::Initialize([this] { ++guiCloses; });
        pauses = unpauses = 0;
    }
    void TearDown() override { StartState::Restore(); }

    // One host frame of 1/60 s with the game held at time scale 0, then the controller's step.
    void Step() {
        TimeControl::BeginFrame(kFrame, 0);
        PopUpController::MoveNext();
    }
    // Steps until the running animation ends; the number of steps.
    int StepToEnd() {
        int steps = 0;
        while (PopUpController::_thread_Director.IsSet() && steps < 1000) {
            Step();
            ++steps;
        }
        return steps;
    }
    void OpenFully(PopUp* popUp) {
        PopUpController::OpenPopUp(popUp);
        StepToEnd();
    }

    static bool Shown(const Component* component) {
        return component->gameObject().activeInHierarchy();
    }
    UISprite* Dimmer() const { return controller->_alphaScreen; }
    static bool ButtonsEnabled(const PopUp* popUp) {
        for (const UIHitArea* area : popUp->_collider_Array) {
            if (!area->enabled) {
                return false;
            }
        }
        return !popUp->_collider_Array.empty();
    }

    TempDirectory folder;
    FakeSystem system{folder.path().string()};
    GameObject* root = nullptr;
    PopUpController_Imp* controller = nullptr;
    int pauses = 0;
    int unpauses = 0;
    int backToTitles = 0;
    int guiCloses = 0;
};
