// The game's own fields of the dump: the in-game controller, the chains of the play manager,
// the camera, the stage and the merge director. Every contributor prints nulls (or nothing
// moving) while there is no in-game controller, so a dump never fails.
#pragma once

#include <cstdint>

#include "tools/sim/SimDump.h"

class SimContext;

// level, score, best, state, moveState, createCount, player, enemies.
void DumpGame(const SimContext& sim, DumpFields& fields);
// camera: width, orthoSize, x, y, gray.
void DumpCamera(const SimContext& sim, DumpFields& fields);
// stage: scale, effects; merging: balls in flight.
void DumpStage(const SimContext& sim, DumpFields& fields);
// stateHash: a digest of all the fields above, as 16 hex digits. The floats print as the
// shortest text that reads back as the same float, so equal digests mean equal bits.
void DumpStateHash(const SimContext& sim, DumpFields& fields);

// gameHash: the game's own state hash (GameStateHash), as replays keep it, as 16 hex digits.
void DumpGameHash(const SimContext& sim, DumpFields& fields);

// The digest of DumpStateHash as a number.
uint64_t GameStateHash(const SimContext& sim);
