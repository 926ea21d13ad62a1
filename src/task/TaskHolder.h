// What the two single-task slots share: one task reference that starting a new task overwrites
// (the old one is abandoned without running the rest of it).
#pragma once

#include <utility>

#include "task/Task.h"

class TaskHolder {
public:
    void Set(Task task) { _task = std::move(task); }
    void Clear() { _task = Task(); }
    bool IsSet() const { return static_cast<bool>(_task); }

protected:
    Task _task;
};
