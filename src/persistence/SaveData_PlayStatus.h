// Save file "p": the snapshot of an unfinished game, or null when there is none.
#pragma once

#include <memory>

#include "persistence/SaveData.h"
#include "records/PlayStatus.h"

class SaveData_PlayStatus : public SaveData {
public:
    std::shared_ptr<PlayStatus> _playStatus;
};
