// A resumable task: a C++20 coroutine advanced explicitly by its owner.
//
// A factory (`Thread_Move`, `Direct_Open`, ...) returns a Task that has only copied its
// arguments. Each MoveNext() runs the routine from where it stopped to its next `co_yield`
// (whatever is yielded is ignored) and returns true, or runs it to its end and returns false.
// A finished, empty or moved-from task returns false and does nothing.
//
// The subtle part: a routine may drop or replace the very Task that holds it while it runs (a
// one-way move clears its chain's slot, a bouncing move puts its successor into that slot, a
// callback resets a whole task list). Destroying the frame then would pull the stack out from
// under the running code, and the slot itself may have moved (a vector that grew). So a Task
// released while its routine runs only marks the frame orphaned; MoveNext keeps a local copy of
// the handle, never touches `this` after resuming, destroys an orphaned frame once the routine
// is back at a yield point (or its end), and reports false.
//
// An exception escaping a routine is logged and finishes the task; it never leaves MoveNext.
// Frames come from TaskPool, so steady play does not touch the heap.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Runs the routine to its next yield (true) or to its end (false).
    bool MoveNext();

    // True when this holds a routine, finished or not.
    explicit operator bool() const { return static_cast<bool>(_handle); }

    // A number unique to this routine for the whole run (0 when empty). Lists use it to find a
    // task again after a pass, because a freed frame's address may be handed out again.
    uint64_t Id() const;

private:
    explicit Task(Handle handle) : _handle(handle) {}
    void Release() noexcept;

    Handle _handle;
};

struct Task::promise_type {
    promise_type();

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // The yielded value is never looked at.
    template <class Yielded>
    std::suspend_always yield_value(Yielded&&) noexcept {
        return {};
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    uint64_t _id;
    bool _running = false;
    bool _orphaned = false;
};
