#include "game/GameState_GameOver.h"

// Nothing moves and no tap is read; only the controller's own effects (the gray fade, the
// shake, a zoom still running) go on.
void GameState_GameOver::Reset() {}

void GameState_GameOver::FixedMoveNext() {}

void GameState_GameOver::MoveNext() {}
