// Save file "d1": the best score.
#pragma once

#include "persistence/SaveData.h"

class SaveData_Progress : public SaveData {
public:
    float _score_Best = 0.0f;
};
