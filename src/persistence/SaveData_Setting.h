// Save file "d2": the settings flags.
#pragma once

#include "persistence/SaveData.h"

class SaveData_Setting : public SaveData {
public:
    bool _tutorialPlayed = false;
    bool _onSound = true;
    bool _showRequestRating = true;
};
