// The tamper-resistant numbers a game keeps: a 32-bit integer (Wrapped_Int) and a float
// (Wrapped_Float, the game's score), both stored as WrappedWord's three words.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/bitcast.h"
#include "records/WrappedWord.h"

template <class T>
class Wrapped : public WrappedWord {
    static_assert(sizeof(T) == sizeof(uint32_t), "a holder keeps one 32-bit word");

public:
    Wrapped() = default;
    explicit Wrapped(T value) { Set(value); }
    // The holder saved as these three words, or nothing when they do not belong together
    // (the caller reports it).
    static std::optional<Wrapped> FromStored(int32_t key, int32_t masked, int32_t check) {
        if (!IsConsistent(key, masked, check)) {
            return std::nullopt;
        }
        return Wrapped(key, masked, check);
    }

    // The value; 0, with an error logged, when the holder was tampered with.
    T Get() const { return BitCast<T>(LoadBits()); }
    void Set(T value) { StoreBits(BitCast<uint32_t>(value)); }
    // An integer wraps around on overflow rather than invoking undefined behaviour.
    void Add(T amount) {
        if constexpr (std::is_integral_v<T>) {
            Set(BitCast<T>(BitCast<uint32_t>(Get()) + BitCast<uint32_t>(amount)));
        } else {
            Set(Get() + amount);
        }
    }
    // Stores a new value under a fresh key.
    void Update(T value) { RekeyBits(BitCast<uint32_t>(value)); }

private:
    Wrapped(int32_t key, int32_t masked, int32_t check) : WrappedWord(key, masked, check) {}
};

using Wrapped_Int = Wrapped<int32_t>;
using Wrapped_Float = Wrapped<float>;
