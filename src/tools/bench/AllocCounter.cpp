/*
 * Sends the replaced forms of operator new through one counting allocator and the matching forms
 * of operator delete to free. A request adds to process-wide totals, and a thread-local flag
 * decides whether it also counts for the main thread. Throwing forms turn a null result into
 * bad_alloc; nothrow forms return it. Now reads the running totals, which are never reset, so a
 * caller compares two readings.
 */
#include "AllocCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by static constructors before main are counted
// correctly.
std::atomic<int64_t> g_all{0};
std::atomic<int64_t> g_main{0};
std::atomic<int64_t> g_bytes{0};
// Starts false in each thread, so what a thread allocates before its MarkMainThread call is
// missing from g_main.
thread_local bool t_isMain = false;

// Relaxed order is enough because the counters guard no other data; no increment is lost, but the
// three totals may be read at slightly different moments.
void Count(std::size_t size) {
    g_all.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    if (t_isMain) {
        g_main.fetch_add(1, std::memory_order_relaxed);
    }
}

void* Allocate(std::size_t size, std::size_t alignment) {
    // Counted before the attempt and at the size asked for, so a failed request counts too.
    Count(size);
    // malloc(0) may return null, which the throwing forms would take for a failure.
    if (size == 0) {
        size = 1;
    }
    void* p = nullptr;
    // The plain forms pass 0 and land here, since malloc already aligns for max_align_t.
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else if (posix_memalign(&p, alignment, size) != 0) {
        p = nullptr;
    }
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* p = Allocate(size, alignment);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}
}  // namespace

void AllocCounter::MarkMainThread() {
    t_isMain = true;
}

AllocCounts AllocCounter::Now() {
    return {g_all.load(std::memory_order_relaxed), g_main.load(std::memory_order_relaxed),
            g_bytes.load(std::memory_order_relaxed)};
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// Memory from malloc and posix_memalign alike is released with free, so the forms below ignore
// size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
