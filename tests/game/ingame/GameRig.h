// The whole game on the headless backends, run in-process as the simulator runs it: the
// authored scene, the real Main and its start-up, a save directory of its own, and frames of
// exactly 1/60 s. A test may store a snapshot before the launch to start from a field of its
// choosing; Main then continues that game, paused under the pause pop-up until RESUME
// (ContinueStored presses it). Everything global is put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/CameraController_Imp.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Stage.h"
#include "game/TouchInputRecognizer.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveFile.h"
#include "persistence/UserData.h"
#include "platform/audio.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"
#include "scene/MainScene.h"
#include "ui/popup/PopUpController_Imp.h"
#include "ui/popup/PopUp_Pause.h"

class GameRig : public ::testing::Test {
protected:
    void SetUp() override {
        StartState::Restore();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() /
                    ("plimbo-ingame-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        system.SetDataDirectory(directory.string());
    }

    void TearDown() override {
        StartState::Restore();
        loop.reset();
        std::filesystem::remove_all(directory);
    }

    // Builds the scene and runs Main's creation and start: a stored snapshot is continued,
    // otherwise a new game waits behind the title. The player has finished the tutorial before,
    // so it does not open over the game and pause it.
    void Launch() {
        StoreTutorialCleared();
        Random::SetGlobalSeed(1);
        System::Install(&system);
        Audio::Install(&audio);
        BuildMainScene();
        loop = std::make_unique<HostLoop>(host);
        loop->Start();
    }

    // Launch() of a stored game, then RESUME on the pause pop-up it opens with.
    void ContinueStored() {
        Launch();
        Resume();
    }

    static bool PauseOpen() {
        return PopUpController::_currentPopUp == PopUpController_Imp::_instance->_pause;
    }

    // Waits for the pause pop-up to stand open, presses its RESUME as a player would, and runs
    // until it has closed and the game runs again.
    void Resume() {
        ASSERT_TRUE(PauseOpen());
        ASSERT_TRUE(RunUntil([] { return !PopUpController::_thread_Director.IsSet(); }));
        static_cast<PopUp_Pause*>(PopUpController_Imp::_instance->_pause)->ButtonResponse_Resume();
        ASSERT_TRUE(RunUntil([] { return !PopUpController::_IsPopUpOpened(); }));
        ASSERT_EQ(Time::timeScale(), 1.0f);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->RunFrame();
        }
    }

    // Frames until the condition holds (true) or the limit has run out (false).
    bool RunUntil(const std::function<bool()>& condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            loop->RunFrame();
        }
        return condition();
    }

    // A tap at the field point (x, y): the finger lands on the next frame, which this runs.
    void TapWorld(float x, float y) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(Vector3(x, y, 0.0f));
        host.input().Tap({screen.x, screen.y});
        RunFrames(1);
    }

    static InGame_Imp& Game() { return *InGame_Imp::_instance; }
    static PlayManager& Manager() { return *Game()._playManager; }
    static BallOwner& Player() { return *Manager()._ballOwner_Player; }
    static CameraController_Imp& Cameras() { return *Game()._camInstance; }
    static bool InState(const std::unique_ptr<GameState>& state) {
        return Game()._state == state.get();
    }
    static bool Resting() { return Manager()._moveState != PlayerMoveState::ON_MOVE; }

    std::string SnapshotPath() const { return (directory / "p").string(); }

    // The snapshot file as a new launch would read it; null when it holds none.
    std::shared_ptr<PlayStatus> StoredStatus() const {
        return SaveFile::Load<SaveData_PlayStatus>(SnapshotPath()).record->_playStatus;
    }
    std::vector<uint8_t> SnapshotBytes() const {
        return System::ReadFile(SnapshotPath()).value_or(std::vector<uint8_t>{});
    }

    // Before Launch: the game the launch will continue.
    void StoreTutorialCleared() const {
        SaveData_Setting setting;
        setting._tutorialPlayed = true;
        ASSERT_TRUE(SaveFile::Store((directory / "d2").string(), setting));
    }

    void StoreSnapshot(std::shared_ptr<PlayStatus> status) const {
        SaveData_PlayStatus record;
        record._playStatus = std::move(status);
        ASSERT_TRUE(SaveFile::Store(SnapshotPath(), record));
    }

    // A chain record [powers...] with the head at `head` and the other balls spaced below (the
    // player) or to the right of it.
    static std::shared_ptr<BallOwnerData> Chain(OwnerType type, std::vector<int> powers,
                                                TrackIndex track, MoveDirection dir, Vector3 head,
                                                int createIndex, float moveDistance) {
        auto record =
            std::make_shared<BallOwnerData>(type, powers.front(), track, dir, head, createIndex);
        record->_ballData_List.clear();
        const Vector3 step =
            type == OwnerType::PLAYER ? Vector3::down() * 2.5f : Vector3::right() * 2.5f;
        for (size_t i = 0; i < powers.size(); ++i) {
            record->_ballData_List.push_back(
                std::make_shared<BallData>(powers[i], head + step * static_cast<float>(i)));
        }
        record->_moveDistance = moveDistance;
        return record;
    }

    // A stored level-1 game whose player of power 1 rests below the field and whose only other
    // chain is a boss of `bossPower` standing still at the centre of the field.
    static std::shared_ptr<PlayStatus> BossAtCentre(int bossPower) {
        auto status = std::make_shared<PlayStatus>();
        status->_score = std::make_shared<Wrapped_Float>(1.0f);
        // A boss of power p at level 1 is made of 2^(p - 1) chains of one ball of power 1.
        status->_createCount = 1 + (1 << (bossPower - 1));
        status->_enemyData_List = {Chain(OwnerType::BOSS, {bossPower},
                                         TrackIndex::HORIZONTAL_CENTER, MoveDirection::NONE,
                                         Vector3::zero(), 1, 0.0f)};
        return status;
    }

    HeadlessSystem system;
    HeadlessHost host{system};
    HeadlessAudio audio{host.clock()};
    std::unique_ptr<HostLoop> loop;
    std::filesystem::path directory;
};
