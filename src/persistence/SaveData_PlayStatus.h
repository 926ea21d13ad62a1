// Save file "p": the snapshot of an unfinished game, or null when there is none.
#pragma once

#include <memory>

#include "game/PlayStatus.h"
#include "persistence/SaveData.h"

class SaveData_PlayStatus : public SaveData {
public:
    std::shared_ptr<PlayStatus> _playStatus;
};
