// The in-game controller's life: set-up, a new game behind the title, a continued game, the
// score, and the game-over effect. Saving and the level-up zoom have files of their own.
#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/startstate.h"
#include "game/CameraController_Imp.h"
#include "game/GameSeed.h"
#include "game/GameState_GameOver.h"
#include "game/GameState_OnPlay.h"
#include "game/GameState_Ready.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Stage.h"
#include "look/Haptics.h"
#include "look/SoundPlayer_Imp.h"

namespace {
// The game-over effect: the shake fades from a tenth to a hundredth of half the visible width
// while the picture fades to gray.
constexpr float kGameOverTiltStart = 0.1f;
constexpr float kGameOverTiltEnd = 0.01f;
constexpr float kGameOverDuration = 0.6f;
}  // namespace

InGame_Imp::InGame_Imp() = default;

InGame_Imp::~InGame_Imp() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool InGame_Imp::IsWired() const {
    return _stage != nullptr && _playManager != nullptr;
}

void InGame_Imp::Initialize_Instance() {
    _instance = this;
    _camInstance = dynamic_cast<CameraController_Imp*>(_cameras);
    _state_Ready = std::make_unique<GameState_Ready>(*this);
    _state_OnPlay = std::make_unique<GameState_OnPlay>(*this);
    _state_GameOver = std::make_unique<GameState_GameOver>(*this);
    if (!IsWired()) {
        Log::Error("InGame_Imp: the stage or the play manager is not set; there is no game.");
        return;
    }
    _stage->Initialize();
    _playManager->Initialize([this](float score) { Callback_ScoreChange(score); },
                             [this](BallOwner* boss) { Callback_BossDie(boss); },
                             [this] { Callback_GameOver(); });
}

void InGame_Imp::Reset_Instance() {
    _CurrentLevel = 1;
    _thread_Direct.Clear();
    _status = std::make_shared<PlayStatus>();
    if (IsWired()) {
        _playManager->Reset(*_status);
        ApplyLevelScale();
    }
    SetState(_state_Ready.get());
}

void InGame_Imp::StartTutorial_Instance() {
    EnterPlay();
}

void InGame_Imp::StartGame_Instance() {
    SeedGame(GameSeed::Begin());
    EnterPlay();
}

void InGame_Imp::SeedGame(uint64_t seed) {
    if (_playManager != nullptr) {
        _playManager->SeedRandom(seed);
    }
    if (_cameras != nullptr) {
        _cameras->SeedRandom(seed);
    }
}

// Play needs the field; without it the game stays where it is.
void InGame_Imp::EnterPlay() {
    if (IsWired()) {
        SetState(_state_OnPlay.get());
    }
}

void InGame_Imp::Continue(std::shared_ptr<PlayStatus> status) {
    if (status == nullptr) {
        Log::Error("InGame_Imp: no stored game to continue.");
        return;
    }
    _thread_Direct.Clear();
    _status = std::move(status);
    if (_status->_score != nullptr) {
        _data_Score._currentScore = _status->_score;
    } else {
        // Stored before its first score: the game goes on from the fresh score of the reset.
        Log::Warning("InGame_Imp: the stored game has no score; it continues from 0.");
    }
    _CurrentLevel = _status->_currentLevel;
    // A continued game draws a seed of its own: the snapshot keeps no generator.
    SeedGame(GameSeed::Begin());
    if (IsWired()) {
        _playManager->Reset(*_status);
        ApplyLevelScale();
    }
    EnterPlay();
}

void InGame_Imp::ApplyLevelScale() {
    _stage->SetScaleRatio(GetScaleRatio(_CurrentLevel));
    SetCameraWidth(_CameraWidth_Current());
}

void InGame_Imp::SetCameraWidth(float width) {
    if (_camInstance != nullptr) {
        _camInstance->SetStageWidth(width);
    }
}

void InGame_Imp::CreateEffect(MoveDirection dir) {
    if (_instance != nullptr && _instance->_stage != nullptr) {
        _instance->_stage->Direct_Create(dir);
    }
}

// The score never falls, even when the player chain loses balls; Main still hears every
// report, with a change of 0 when it did not raise the score.
void InGame_Imp::Callback_ScoreChange(float score) {
    Set_Score_Current(std::max(_Score_Current(), score));
}

void InGame_Imp::Callback_GameOver() {
    GameOver_Instance();
}

void InGame_Imp::GameOver_Instance() {
    SoundPlayer_Imp::Play_GameOver(1.0f);
    Haptics::Play_GameOver();
    if (_cameras != nullptr) {
        _cameras->Tilt(kGameOverTiltStart, kGameOverTiltEnd, kGameOverDuration, nullptr);
        _cameras->SetGrayScale(0.0f, 1.0f, kGameOverDuration,
                               [this] { Callback_GameOverDirectEnd(); });
    }
    SetState(_state_GameOver.get());
    if (_cameras == nullptr) {
        // Without cameras there is no effect to wait for.
        Callback_GameOverDirectEnd();
    }
}

void InGame_Imp::Callback_GameOverDirectEnd() {
    Invoke(_callback_GameOver);
}

void InGame_Imp::FixedMoveNext_Instance() {}

void InGame_Imp::MoveNext_Instance() {
    _thread_Direct.Tick();
    if (_stage != nullptr) {
        _stage->MoveNext();
    }
}

int InGame_Imp::_PlayerPower() {
    return _playerPowerSource ? _playerPowerSource() : 1;
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        InGame_Imp::_instance = nullptr;
        InGame_Imp::_status.reset();
        InGame_Imp::_playerPowerSource = nullptr;
    });
}  // namespace
