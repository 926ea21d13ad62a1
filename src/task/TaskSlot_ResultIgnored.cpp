/*
 * Steps the held task without clearing the slot when it ends.
 */
#include "task/TaskSlot_ResultIgnored.h"

void TaskSlot_ResultIgnored::Tick() {
    static_cast<void>(_task.MoveNext());
}
