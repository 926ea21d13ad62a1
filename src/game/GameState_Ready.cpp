#include "game/GameState_Ready.h"

// Nothing moves and no tap is read: the title page shows the field frozen.
void GameState_Ready::Reset() {}

void GameState_Ready::FixedMoveNext() {}

void GameState_Ready::MoveNext() {}
