// The host's routine runner: endless helper routines attached to an object (the web-view ad
// refresh, the aspect fitters' screen watch). Unlike the game's tasks, which their owners
// advance, routines are resumed by the host once per frame after the updates.
//
// Why a second coroutine type beside the game's Task: the host, here in the seam below the task
// layer, resumes routines itself and reads how long each one waits (the value it yields), while
// a Task ignores what it yields and is driven only by its owner. One type for both would pull
// the task layer under the seam or the host's waiting into every task.
//
//     Routine Watch() { for (;;) { Refresh(); co_yield WaitSeconds{2.0f}; } }
//     RoutineRunner::Start(gameObject(), Watch());
#pragma once

#include <coroutine>

class GameObject;

struct WaitFrame {};
struct WaitSeconds {
    float seconds;  // scaled time
};

class Routine {
public:
    struct promise_type {
        float waitSeconds = 0.0f;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(WaitFrame) noexcept {
            waitSeconds = 0.0f;
            return {};
        }
        std::suspend_always yield_value(WaitSeconds wait) noexcept {
            waitSeconds = wait.seconds;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend struct RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

struct RoutineRunner {
    // Runs the routine to its first yield now, then once per frame (or after its wait).
    static void Start(GameObject& owner, Routine routine);
    static void StopAll(GameObject& owner);
    static int runningCount();
    // Host use: resumes the routines whose wait is over.
    static void Tick();
    static void Clear();
};
