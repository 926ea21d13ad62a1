#include "task/Task.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log.h"
#include "task/TaskPool.h"

namespace {
uint64_t NextTaskId() {
    static uint64_t lastId = 0;
    return ++lastId;
}
}  // namespace

Task::promise_type::promise_type() : _id(NextTaskId()) {}

void Task::promise_type::unhandled_exception() noexcept {
    // The frame then runs to its final suspend, so the task counts as finished.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Task ended by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("Task ended by an unknown exception");
    }
}

void* Task::promise_type::operator new(std::size_t size) {
    return TaskPool::Allocate(size);
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    TaskPool::Free(frame, size);
}

Task::Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The slot holds the newcomer before the old frame goes, in case its teardown looks.
        Task old(std::move(*this));
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    Release();
}

void Task::Release() noexcept {
    Handle handle = std::exchange(_handle, {});
    if (!handle) {
        return;
    }
    if (handle.promise()._running) {
        handle.promise()._orphaned = true;  // MoveNext frees it when the routine yields
    } else {
        handle.destroy();
    }
}

uint64_t Task::Id() const {
    return _handle ? _handle.promise()._id : 0;
}

bool Task::MoveNext() {
    Handle handle = _handle;  // mutable: older libraries resume only through one
    if (!handle || handle.done()) {
        return false;
    }
    promise_type& promise = handle.promise();
    if (promise._running) {
        Log::Error("Task advanced from inside its own routine");
        return false;
    }
    promise._running = true;
    handle.resume();
    // From here on `this` may be destroyed or moved; only the handle is safe.
    promise._running = false;
    if (promise._orphaned) {
        handle.destroy();
        return false;
    }
    return !handle.done();
}
