/*
 * Gives a replay live callbacks onto the running game and freezes the first game's result once its
 * end is seen, which happens only when gameEnd is called.
 */
#include "tools/sim/SimReplayProgress.h"

#include "game/GameStateHash.h"
#include "game/InGame_Imp.h"

ReplayProgress SimReplayProgress::Progress() {
    ReplayProgress progress;
    progress.fixedSteps = [this] { return _loop.fixedSteps(); };
    progress.stateHash = [] { return GameStateHash::Current(); };
    progress.snapshotsSaved = [] { return InGame_Imp::_SnapshotsSaved(); };
    progress.gameEnd = [this] { return End(); };
    return progress;
}

ReplayGameEnd SimReplayProgress::End() {
    const InGame_Imp* game = InGame_Imp::_instance;
    // After the end, later games cannot change the result; with no game or state yet, the last
    // known one stands.
    if (_last.ended || game == nullptr || game->_state == nullptr) {
        return _last;
    }
    const bool inPlay = game->_state == game->_state_OnPlay.get();
    const bool over = game->_state == game->_state_GameOver.get();
    if (inPlay || over) {
        // Until this is set, the title before the first game does not count as leaving it.
        _playing = true;
        _last.score = game->_Score_Current();
        _last.level = InGame_Imp::_CurrentLevel;
    }
    // Left for the title: the score and level stay as they were in play.
    _last.ended = over || (_playing && !inPlay);
    return _last;
}
