// A tamper-resistant 32-bit integer.
#pragma once

#include <cstdint>
#include <optional>

#include "records/WrappedWord.h"

class Wrapped_Int : public WrappedWord {
public:
    Wrapped_Int() = default;
    explicit Wrapped_Int(int32_t value);
    // The holder saved as these three words, or nothing when they do not belong together
    // (the caller reports it).
    static std::optional<Wrapped_Int> FromStored(int32_t key, int32_t masked, int32_t check);

    // The value; 0, with an error logged, when the holder was tampered with.
    int32_t Get() const;
    void Set(int32_t value);
    // Wraps around on overflow rather than invoking undefined behaviour.
    void Add(int32_t amount);
    // Stores a new value under a fresh key.
    void Update(int32_t value);

private:
    Wrapped_Int(int32_t key, int32_t masked, int32_t check) : WrappedWord(key, masked, check) {}
};
