// A score as the game-over screen shows it: two decimals, the game's own rounding.
#pragma once

#include <string>

#include "services/StringUtil.h"

inline std::string ScoreText(float score) {
    return StringUtil::SetCipher(score, 2);
}
