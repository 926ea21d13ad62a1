#include "game/GameState_OnPlay.h"

#include "engine/render.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/CameraController_Imp.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "game/Swipe.h"
#include "game/TouchInputRecognizer.h"
#include "look/Haptics.h"

namespace {
// The camera through which taps reach the field: the controller's own, else the scene's.
const Camera* FieldCamera(const InGame_Imp& game) {
    if (game._camInstance != nullptr && game._camInstance->_mainCamera != nullptr) {
        return game._camInstance->_mainCamera;
    }
    return Camera::main();
}
}  // namespace

void GameState_OnPlay::Reset() {
    _game->_playManager->GameStart();
    ActivateInput(true);
}

void GameState_OnPlay::FixedMoveNext() {
    _game->_playManager->FixedMoveNext();
}

void GameState_OnPlay::MoveNext() {
    TouchInputRecognizer::Recognize();
    _game->_playManager->MoveNext();
    BallMergeDirector::MoveNext();
}

void GameState_OnPlay::ActivateInput(bool b) {
    if (b) {
        TouchInputRecognizer::_AnnounceTouch_Start = [this](const Swipe& swipe) {
            DelegateResponse_InputStart(swipe);
        };
    } else {
        TouchInputRecognizer::_AnnounceTouch_Start = nullptr;
    }
}

// The band above half the stage width is left to the score display and the pause button, and
// a travel in progress is never interrupted.
void GameState_OnPlay::DelegateResponse_InputStart(const Swipe& swipe) {
    const Camera* camera = FieldCamera(*_game);
    PlayManager& manager = *_game->_playManager;
    if (camera == nullptr || manager._ballOwner_Player == nullptr) {
        return;
    }
    const Vector3 world = camera->ScreenToWorldPoint(swipe._StartPosition);
    if (world.y > InGame_Imp::_StageWidth_Current() * 0.5f) {
        return;
    }
    if (manager._moveState == PlayerMoveState::ON_MOVE) {
        return;
    }
    manager._ballOwner_Player->ResetDistance();
    if (manager.Move_PlayerBall([this] { Callback_TurnEnd(); })) {
        Haptics::Play_Move();
        InGame_Imp::Save(true);
    }
}

void GameState_OnPlay::Callback_TurnEnd() {
    InGame_Imp::Save(false);
}
