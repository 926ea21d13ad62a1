// The running game's score record. The holder is shared with the snapshot, so a save writes
// the live score and a continued game picks the stored one up.
#pragma once

#include <memory>

#include "records/Wrapped.h"

class ScoreData {
public:
    std::shared_ptr<Wrapped_Float> _currentScore;
    // Always false here: the record decision is made at game over.
    bool _isNewRecord = false;

    ScoreData();
    // Resets the holder to 0, making one if a continued game brought none.
    void SetWrapped();
};
