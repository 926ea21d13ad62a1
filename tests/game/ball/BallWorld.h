// A small play field without a play manager: the holders, the ball pool, the merge director
// and recording audio, with chains made by hand and frames of exactly 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "look/ColorSet.h"
#include "look/CurveHolder_Imp.h"
#include "look/MaterialHolder_Imp.h"
#include "look/ObjectPool_Imp.h"
#include "look/SoundPlayer_Imp.h"
#include "platform/audio.h"
#include "scene/BallTemplate.h"

// Remembers the clip of every play call.
class RecordingAudio : public AudioBackend {
public:
    std::vector<std::string> played;
    void Play(AudioSource& source, float) override {
        played.push_back(source.clip != nullptr ? source.clip->name : "");
    }
    void Stop(AudioSource&) override {}
    bool IsPlaying(const AudioSource&) const override { return false; }
    void SetMasterVolume(float) override {}
    void Forget(const AudioSource&) override {}
};

class BallWorld : public ::testing::Test {
protected:
    static constexpr int64_t kFrame = TimeControl::kTicksPerSecond / 60;

    void SetUp() override {
        TimeControl::Reset();
        Time::setTimeScale(1.0f);
        ColorSet::Initialize();
        GameObject* holders = GameObject::Create("Holders");
        holders->AddComponent<CurveHolder_Imp>();
        CurveHolder::Initialize();
        holders->AddComponent<MaterialHolder_Imp>();
        auto* pool = holders->AddComponent<ObjectPool_Imp>();
        pool->_template_Ball = {typeid(Ball), BallPrefab()};
        sound = holders->AddComponent<SoundPlayer_Imp>();
        MaterialHolder::Initialize();
        ObjectPool::Initialize();
        Audio::Install(&audio);
        SoundPlayer::Initialize(true);
        sound->_sfx_Success = &success;
        sound->_sfx_PlayerGet = &playerGet;
        sound->_sfx_EnemyGet = &enemyGet;
        sound->_sfx_GameOver = &gameOver;
        GameObject::Create("BallMergeDirector")->AddComponent<BallMergeDirector>();
        BallMergeDirector::Initialize();
        InGame_Imp::_playerPowerSource = [this] { return playerPower; };
    }

    void TearDown() override {
        BallMergeDirector::_mergeBall_List.clear();
        BallMergeDirector::_thread_List.Clear();
        BallMergeDirector::_thread_Expired_List.Clear();
        InGame_Imp::_playerPowerSource = nullptr;
        Scene::Clear();
        Audio::Install(nullptr);
        TimeControl::Reset();
    }

    // A chain object of the given kind, with no balls and no movement.
    BallOwner* MakeOwner(OwnerType type) {
        GameObject* object = GameObject::Create("BallOwner");
        auto* owner = object->AddComponent<BallOwner>();
        owner->_transform = &object->transform();
        owner->_data = std::make_shared<BallOwnerData>();
        owner->_data->_ownerType = type;
        return owner;
    }

    // A ball from the pool, set up as a chain would make it (owner may be none).
    Ball* MakeBall(BallOwner* owner, int power, Vector3 position = {}) {
        Ball* ball = ObjectPool::GetObject<Ball>(owner != nullptr ? owner->_transform : nullptr);
        ball->Initialize(std::make_shared<BallData>(power, position));
        ball->SetOwner(
            owner, [this](Ball* b) { powerUps.push_back(b); },
            [this](Ball* mine, Ball* other) {
                triggers.push_back({mine, other});
            });
        ball->gameObject().SetActive(true);
        return ball;
    }

    // One frame of 1/60 s (scaled by the time scale): the balls' animations, then the flights,
    // as the on-play state orders them.
    void Frame(const std::vector<Ball*>& balls = {}) {
        const auto scaled = static_cast<int64_t>(static_cast<double>(kFrame) * Time::timeScale());
        TimeControl::BeginFrame(kFrame, scaled);
        for (Ball* ball : balls) {
            ball->MoveNext();
        }
        BallMergeDirector::MoveNext();
    }

    int Plays(const std::string& clip) const {
        int n = 0;
        for (const std::string& name : audio.played) {
            n += name == clip ? 1 : 0;
        }
        return n;
    }

    // The chain's powers, head first.
    static std::vector<int> Powers(const BallOwner* chain) {
        std::vector<int> powers;
        for (const Ball* ball : chain->_ball_List) {
            powers.push_back(ball->_Power());
        }
        return powers;
    }

    static float Radius(const Ball* ball) { return ball->_transform_Model->localScale.x * 0.5f; }

    int playerPower = 1;
    std::vector<Ball*> powerUps;
    struct Report {
        Ball* mine;
        Ball* other;
    };
    std::vector<Report> triggers;

    RecordingAudio audio;
    SoundPlayer_Imp* sound = nullptr;
    AudioClip success{"success", 8000, {0}};
    AudioClip playerGet{"playerGet", 8000, {0}};
    AudioClip enemyGet{"enemyGet", 8000, {0}};
    AudioClip gameOver{"gameOver", 8000, {0}};
};
