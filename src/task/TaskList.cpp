#include "task/TaskList.h"

#include <algorithm>
#include <utility>

void TaskList::Add(Task task) {
    _task_List.push_back(std::move(task));
}

void TaskList::Clear() {
    // The list is already empty while the dropped frames are torn down; the buffer comes back
    // afterwards so the next game appends without allocating.
    std::vector<Task> dropped;
    dropped.swap(_task_List);
    dropped.clear();
    if (_task_List.empty()) {
        _task_List.swap(dropped);
    }
}

void TaskList::Tick(ExpiredTaskList& expired) {
    AdvanceAll(expired);
    for (const uint64_t id : expired._id_List) {
        Remove(id);
    }
    expired.Clear();
}

void TaskList::AdvanceAll(ExpiredTaskList& expired) {
    for (std::size_t index = 0; index < _task_List.size(); ++index) {
        // Read before advancing: the slot may hold another task afterwards (a reset mid-pass).
        const uint64_t id = _task_List[index].Id();
        if (!_task_List[index].MoveNext()) {
            expired._id_List.push_back(id);
        }
    }
}

void TaskList::Remove(uint64_t id) {
    const auto found = std::find_if(_task_List.begin(), _task_List.end(),
                                    [id](const Task& task) { return task.Id() == id; });
    if (found != _task_List.end()) {
        Task finished = std::move(*found);
        _task_List.erase(found);
    }
}
