// Sets the game's level for the length of a test and puts the previous one back, so tests
// that depend on the field's scale do not leak it into each other.
#pragma once

#include "game/InGame_Imp.h"

class LevelScope {
public:
    explicit LevelScope(int level) : _previous(InGame_Imp::_CurrentLevel) {
        InGame_Imp::_CurrentLevel = level;
    }
    ~LevelScope() { InGame_Imp::_CurrentLevel = _previous; }
    LevelScope(const LevelScope&) = delete;
    LevelScope& operator=(const LevelScope&) = delete;

private:
    int _previous;
};
