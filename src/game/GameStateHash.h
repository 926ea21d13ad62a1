// A digest of the running game's state, the same on every build for the same state: the
// level, the score and the game state; the play manager's move state, creation counter and
// every chain in its list order (type, track, direction, creation number, distance travelled,
// shown or not, each ball's power and position); the balls flying into a merge; the camera's
// width, size, position and gray; the stage's scale and spawn warnings; and the states of the
// field's random streams. Floats go in by their bits, so equal digests mean equal bits.
// Replays keep one a second of game time to name the first frame where a check differs.
#pragma once

#include <cstdint>

class InGame_Imp;

class GameStateHash {
public:
    // The digest of `game`'s state; the digest of no game when it is none.
    static uint64_t Of(const InGame_Imp* game);
    // The digest of the running game (InGame_Imp::_instance).
    static uint64_t Current();
};
