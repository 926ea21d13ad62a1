// The game-over screen as the scene builds it, on a device whose platform and sign-in state a
// test chooses, driven frame by frame through the host's clocks.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/time.h"
#include "look/CurveHolder_Imp.h"
#include "platform/gameservices.h"
#include "platform/headless/HeadlessGameServices.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/sharesheet.h"
#include "scene/GameOverTemplate.h"
#include "services/Share.h"
#include "ui/AppShell.h"
#include "ui/Director_GameOver.h"
#include "ui/screens/ScreensFixture.h"

class GameOverTest : public ScreensTest {
protected:
    // Frames of 1/64 s add up without rounding, so a phase ends on a step known in advance.
    static constexpr double kFrame = 1.0 / 64.0;

    void SetUp() override {
        ScreensTest::SetUp();
        TimeControl::Reset();
        ShareSheet::Install(&sheet);
    }

    // A fresh scene for the next case of a table.
    void ClearScene() {
        Scene::Clear();
        root = UIRoot::Create("UI Root");
        endReports.clear();
    }

    // The platform decides the store address and the share variant, so it comes first.
    void Start(RuntimePlatform platform, HeadlessGameServices::Player player) {
        system.SetPlatform(platform);
        GameServices::Install(&services.emplace(player));
        AppConfig::Initialize();
        Share::Initialize();
        GameObject::Create("CurveHolder")->AddComponent<CurveHolder_Imp>();
        CurveHolder::Initialize();
        screen = BuildGameOverScreen(guiRoot());
        screen->Initialize();
    }

    // One frame of `realSeconds`, scaled by `timeScale` as the host does, then the screen's
    // step. Returns the number of the step (the first after Direct is 1).
    int Step(double realSeconds = kFrame) {
        TimeControl::BeginFrame(Ticks(realSeconds), Ticks(realSeconds * timeScale));
        ++steps;
        screen->MoveNext();
        return steps;
    }
    void StepTo(int step) {
        while (steps < step) {
            Step();
        }
    }
    void Direct(float score, bool isNewRecord) {
        steps = 0;
        screen->Direct(score, isNewRecord, [this] { endReports.push_back(steps); });
    }
    // Runs the sequence to its completion.
    void RunToEnd() {
        while (screen->_OnDirect() && steps < 10000) {
            Step();
        }
    }

    static int64_t Ticks(double seconds) {
        return std::llround(seconds * static_cast<double>(TimeControl::kTicksPerSecond));
    }
    static bool Shown(const Component* component) { return component->gameObject().activeSelf(); }

    std::optional<HeadlessGameServices> services;
    HeadlessShareSheet sheet{system};
    Director_GameOver* screen = nullptr;
    double timeScale = 1.0;
    int steps = 0;
    std::vector<int> endReports;
};
