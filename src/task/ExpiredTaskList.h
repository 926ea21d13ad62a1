// The expired list of a task list: the tasks that finished during the current pass, by id.
// It is filled and emptied inside TaskList::Tick; an owner only clears it on reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ExpiredTaskList {
public:
    // Room for a busy pass up front, so that play does not grow the list.
    ExpiredTaskList() { _id_List.reserve(32); }
    void Clear() { _id_List.clear(); }
    std::size_t Count() const { return _id_List.size(); }

private:
    friend class TaskList;
    std::vector<uint64_t> _id_List;
};
