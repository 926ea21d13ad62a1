// Work that may run beside the caller: on a thread of its own where the platform has threads,
// otherwise in order, when its result is first asked for (the browser edition has one thread).
// Either way the caller takes the result from the future.
#pragma once

#include <future>
#include <utility>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kBesideLaunch = std::launch::deferred;
#else
inline constexpr std::launch kBesideLaunch = std::launch::async;
#endif

template <class Work>
auto StartBeside(Work&& work) {
    return std::async(kBesideLaunch, std::forward<Work>(work));
}
