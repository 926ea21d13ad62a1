/*
 * Resets the score inside the existing holder, so whoever shares it sees the 0 too.
 */
#include "records/ScoreData.h"

ScoreData::ScoreData() : _currentScore(std::make_shared<Wrapped_Float>()) {}

void ScoreData::SetWrapped() {
    if (!_currentScore) {
        _currentScore = std::make_shared<Wrapped_Float>();
    }
    _currentScore->Reset();
}
