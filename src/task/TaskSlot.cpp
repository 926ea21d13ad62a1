/*
 * Steps one task, comparing ids so that a replacement survives the old one's end.
 */
#include "task/TaskSlot.h"

void TaskSlot::Tick() {
    const uint64_t running = _task.Id();
    if (running != 0 && !_task.MoveNext() && _task.Id() == running) {
        Clear();
    }
}
