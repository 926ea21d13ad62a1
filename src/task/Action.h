// A callable reference with zero, one or two arguments; empty means "not set".
#pragma once

#include <functional>
#include <utility>

template <class... Args>
using Action = std::function<void(Args...)>;

// Calls the action only when it is set, so callers need no null check of their own.
template <class... Args, class... Passed>
void Invoke(const Action<Args...>& action, Passed&&... args) {
    if (action) {
        action(std::forward<Passed>(args)...);
    }
}
