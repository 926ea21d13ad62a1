/*
 * Keeps started routines in one static list, each with its owner and the scaled time at which it
 * may go on. Start runs a routine to its first yield and lists it only if it is unfinished; Tick
 * resumes those that are due. A null owner marks an entry as ended, and Tick's closing sweep
 * destroys its coroutine frame.
 */
#include "engine/routine.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"

namespace {
struct Running {
    GameObject* owner;
    Routine routine;
    float resumeAt;
};

std::vector<Running>& List() {
    static std::vector<Running> list;
    return list;
}
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Work, [] { List().clear(); });
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Exception("A routine threw and was stopped");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void RoutineRunner::Start(GameObject& owner, Routine routine) {
    if (!routine._handle) {
        return;
    }
    routine._handle.resume();
    if (routine._handle.done()) {
        return;
    }
    const float wait = routine._handle.promise().waitSeconds;
    List().push_back({&owner, std::move(routine), Time::time() + wait});
}

void RoutineRunner::StopAll(GameObject& owner) {
    for (Running& r : List()) {
        if (r.owner == &owner) {
            r.owner = nullptr;  // removed after the current pass
        }
    }
}

int RoutineRunner::runningCount() {
    return static_cast<int>(std::count_if(List().begin(), List().end(),
                                          [](const Running& r) { return r.owner != nullptr; }));
}

void RoutineRunner::Tick() {
    auto& list = List();
    const float now = Time::time();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].owner == nullptr || now < list[i].resumeAt) {
            continue;
        }
        if (!list[i].owner->activeInHierarchy()) {
            continue;  // an inactive object's routines wait for it
        }
        // A copy of the handle, because the routine may Start another one and the list's growth
        // would move its entries; the coroutine frame itself stays where it is.
        auto handle = list[i].routine._handle;
        handle.resume();
        if (handle.done()) {
            list[i].owner = nullptr;
        } else {
            // Counted from this tick, not from the time that was due: a 2 s wait due at 12.0 but
            // resumed at 12.01 is next due at 14.01. A frame wait is 0, so it is due again at the
            // next tick.
            list[i].resumeAt = now + handle.promise().waitSeconds;
        }
    }
    std::erase_if(list, [](const Running& r) { return r.owner == nullptr; });
}

void RoutineRunner::Clear() {
    List().clear();
}
