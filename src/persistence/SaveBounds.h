// What play can produce, held against a decoded record: a value no game reaches (a power past
// the mass bound, a level that is not 1 or a multiple of 4, a creation number never handed out,
// a ball far outside the field, a negative count) makes the file a bad one, loaded as defaults
// like any damaged file. The limits and why they are safe are in records/PlayLimits.h.
#pragma once

#include <string>

#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "records/PlayStatus.h"

class SaveBounds {
public:
    // Plays are counted one per game left; a person plays far fewer, and one more still fits.
    static constexpr int32_t kMaxPlayCount = 1 << 30;

    // Each: empty when every value is one play can produce, otherwise why not.
    static std::string Problem(const SaveData_Progress& record);
    static std::string Problem(const SaveData_Setting& record);
    static std::string Problem(const SaveData_PromoCondition& record);
    static std::string Problem(const SaveData_AC& record);
    static std::string Problem(const SaveData_PlayStatus& record);
    static std::string Problem(const PlayStatus& status);

    // The highest score a game at `level` can show: its largest possible head power plus less
    // than one for the balls behind the head.
    static float MaxScore(int32_t level);
};
