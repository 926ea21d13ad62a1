// Storage for coroutine frames. Frames are grouped in size classes of 64 bytes; a freed frame
// goes onto its class's free list and the next frame of that class reuses it, so once every
// kind of task has run once, play allocates nothing. Single-threaded, like all tasks.
//
// Under AddressSanitizer frames go straight to the heap instead, so the sanitizer sees the true
// lifetime of every frame (a pooled block would hide a use after free).
#pragma once

#include <cstddef>

class TaskPool {
public:
    struct Stats {
        std::size_t blocksLive = 0;       // frames in use
        std::size_t blocksFree = 0;       // blocks waiting on a free list
        std::size_t bytesReserved = 0;    // bytes taken from the heap and not handed back
        std::size_t heapAllocations = 0;  // times the pool asked the heap, since the start
    };

    static constexpr std::size_t kClassBytes = 64;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    static Stats Statistics();
    // Hands every free block back to the heap (for shutdown or a measurement from zero).
    static void ReleaseFreeBlocks() noexcept;
    // False when frames bypass the pool (sanitizer builds).
    static bool IsPooling();
};
