// A single task slot whose owner ignores the result: the task clears or replaces the slot
// itself when it is done (a one-way move, a fade), replaces itself (a bouncing move), or never
// ends (the interstitial clock).
#pragma once

#include "task/TaskHolder.h"

class TaskSlot_ResultIgnored : public TaskHolder {
public:
    // Advances the task if set.
    void Tick();
};
