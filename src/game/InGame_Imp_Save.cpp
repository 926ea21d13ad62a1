// The snapshot of the running game, written at the start and at the end of every player
// travel. The status refers to the live chains' own records and to the running score holder;
// each record's ball list is refilled from its chain just before the write, so the file holds
// the field as it stands at this moment.
#include "engine/startstate.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "persistence/UserData.h"

namespace {
// Snapshots written since the launch: a replay marks where each was taken.
int64_t g_snapshotsSaved = 0;
[[maybe_unused]] const bool g_snapshotsKept = StartState::Keep(g_snapshotsSaved);
}  // namespace

int64_t InGame_Imp::_SnapshotsSaved() {
    return g_snapshotsSaved;
}

void InGame_Imp::Save(bool onMove) {
    if (_instance == nullptr || _instance->_playManager == nullptr || _status == nullptr) {
        return;
    }
    const PlayManager& manager = *_instance->_playManager;
    PlayStatus& status = *_status;
    status._score = _instance->_data_Score._currentScore;
    status._onMove = onMove;
    status._currentLevel = _CurrentLevel;
    status._moveState = manager._moveState;
    status._createCount = manager._createCount;
    if (manager._ballOwner_Player != nullptr) {
        manager._ballOwner_Player->GetBallData_List();
        status._playerData = manager._ballOwner_Player->_data;
    }
    status._enemyData_List.clear();
    for (BallOwner* enemy : manager._ballOwner_Enemy_List) {
        enemy->GetBallData_List();
        status._enemyData_List.push_back(enemy->_data);
    }
    UserData::Set_PlayStatus(_status);
    ++g_snapshotsSaved;
}
