// A tamper-resistant float: the game's score.
#pragma once

#include <cstdint>
#include <optional>

#include "records/WrappedWord.h"

class Wrapped_Float : public WrappedWord {
public:
    Wrapped_Float() = default;
    explicit Wrapped_Float(float value);
    // The holder saved as these three words, or nothing when they do not belong together
    // (the caller reports it).
    static std::optional<Wrapped_Float> FromStored(int32_t key, int32_t masked, int32_t check);

    // The value; 0, with an error logged, when the holder was tampered with.
    float Get() const;
    void Set(float value);
    void Add(float amount);
    // Stores a new value under a fresh key.
    void Update(float value);

private:
    Wrapped_Float(int32_t key, int32_t masked, int32_t check) : WrappedWord(key, masked, check) {}
};
