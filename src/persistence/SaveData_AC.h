// Save file "ac": the interstitial-chance timer.
#pragma once

#include "persistence/SaveData.h"

class SaveData_AC : public SaveData {
public:
    // Seconds.
    float _elapsedTime = 0.0f;
};
