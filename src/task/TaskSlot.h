// A single task slot cleared when its task finishes.
#pragma once

#include "task/TaskHolder.h"

class TaskSlot : public TaskHolder {
public:
    // Advances the task if set and clears the slot when it finishes. A task put into the slot
    // while the old one ran (say, by its end callback) stays and starts on the next tick.
    void Tick();
};
