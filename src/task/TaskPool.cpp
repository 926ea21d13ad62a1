/*
 * Rounds each request up to a multiple of 64 bytes and serves it from the free list of that size,
 * asking the heap only when the list is empty. Free pushes the block back onto the same list, and
 * both keep the shared counters in step. In bypass builds both go straight to the heap. Nothing
 * here is locked, so calls must not overlap between threads.
 */
#include "task/TaskPool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PLIMBO_TASK_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMBO_TASK_POOL_BYPASS 1
#endif
#endif

namespace {
#if defined(PLIMBO_TASK_POOL_BYPASS)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

// A free block stores the link to the next free block of its class in its own first bytes.
struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::vector<FreeBlock*> freeLists;  // index: size class
    TaskPool::Stats stats;
};

Pool& State() {
    // Never destroyed: frames of static owners may be freed after static destruction began.
    static Pool& pool = *new Pool();
    return pool;
}

// Class n takes sizes 64n + 1 to 64n + 64, so 64 falls in class 0 and 65 in class 1. Zero is
// handled apart because size - 1 would wrap around.
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / TaskPool::kClassBytes;
}
std::size_t BlockBytes(std::size_t sizeClass) {
    return (sizeClass + 1) * TaskPool::kClassBytes;
}

void* TakeFromHeap(Pool& pool, std::size_t bytes) {
    void* block = ::operator new(bytes);
    ++pool.stats.heapAllocations;
    pool.stats.bytesReserved += bytes;
    return block;
}

void* TakeFromClass(Pool& pool, std::size_t sizeClass) {
    if (sizeClass >= pool.freeLists.size()) {
        pool.freeLists.resize(sizeClass + 1, nullptr);  // a bigger frame than ever before
    }
    FreeBlock*& head = pool.freeLists[sizeClass];
    if (head == nullptr) {
        return TakeFromHeap(pool, BlockBytes(sizeClass));
    }
    FreeBlock* block = head;
    head = block->next;
    --pool.stats.blocksFree;
    return block;
}
}  // namespace

void* TaskPool::Allocate(std::size_t size) {
    Pool& pool = State();
    void* block = kPooling ? TakeFromClass(pool, ClassOf(size)) : TakeFromHeap(pool, size);
    ++pool.stats.blocksLive;
    return block;
}

void TaskPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    Pool& pool = State();
    --pool.stats.blocksLive;
    if (!kPooling) {
        // A bypassed block was reserved at its exact size, not rounded up to a class.
        pool.stats.bytesReserved -= size;
        ::operator delete(block);
        return;
    }
    // The size must fall in the class used by Allocate, or a later taker gets a block of the wrong
    // length.
    FreeBlock*& head = pool.freeLists[ClassOf(size)];
    head = ::new (block) FreeBlock{head};
    ++pool.stats.blocksFree;
}

TaskPool::Stats TaskPool::Statistics() {
    return State().stats;
}

void TaskPool::ReleaseFreeBlocks() noexcept {
    Pool& pool = State();
    for (std::size_t sizeClass = 0; sizeClass < pool.freeLists.size(); ++sizeClass) {
        FreeBlock*& head = pool.freeLists[sizeClass];
        while (head != nullptr) {
            // The link lives inside the block, so it is read before the block is deleted.
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
            pool.stats.bytesReserved -= BlockBytes(sizeClass);
            --pool.stats.blocksFree;
        }
    }
}

bool TaskPool::IsPooling() {
    return kPooling;
}
