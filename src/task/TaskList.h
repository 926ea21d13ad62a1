// A task list with its expired list. One tick:
//   1. Advance every task by index, reading the length again before each one, so a task
//      appended during the pass (by a callback) runs for the first time in that same pass.
//      A task that returns false goes onto the expired list; nothing is removed yet.
//   2. Remove the first occurrence of each expired task from the list, in order.
//   3. Empty the expired list.
// Tasks are addressed by index, never by a reference held across an advance, because an append
// during the pass may move them. An owner's reset clears both lists, even from inside a task.
#pragma once

#include <cstddef>
#include <vector>

#include "task/ExpiredTaskList.h"
#include "task/Task.h"

class TaskList {
public:
    // Room for a busy pass up front, so that play does not grow the list.
    TaskList() { _task_List.reserve(32); }
    void Add(Task task);
    void Clear();
    std::size_t Count() const { return _task_List.size(); }
    bool IsEmpty() const { return _task_List.empty(); }

    void Tick(ExpiredTaskList& expired);

private:
    void AdvanceAll(ExpiredTaskList& expired);
    void Remove(uint64_t id);

    std::vector<Task> _task_List;
};
