#include "records/WrappedWord.h"

#include "engine/log.h"
#include "engine/random.h"

namespace {
Random& KeySource() {
    static Random source = Random::ForStream("Wrapped");
    return source;
}

int32_t NewKey() {
    uint32_t key = 0;
    while (key == 0) {  // a zero key would leave the bits in plain sight
        key = KeySource().NextUInt();
    }
    return static_cast<int32_t>(key);
}

// A bijective 32-bit finaliser: any change of its input changes its output.
uint32_t Finalise(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}
}  // namespace

WrappedWord::WrappedWord() : _key(NewKey()), _masked(_key), _check(CheckOf(_key, _masked)) {}

WrappedWord::WrappedWord(int32_t key, int32_t masked, int32_t check)
    : _key(key), _masked(masked), _check(check) {}

void WrappedWord::Reset() {
    RekeyBits(0);
}

bool WrappedWord::IsConsistent(int32_t key, int32_t masked, int32_t check) {
    return CheckOf(key, masked) == check;
}

uint32_t WrappedWord::LoadBits() const {
    if (!IsConsistent(_key, _masked, _check)) {
        Log::Error("Wrapped value check failed");
        return 0;
    }
    return static_cast<uint32_t>(_masked) ^ static_cast<uint32_t>(_key);
}

void WrappedWord::StoreBits(uint32_t bits) {
    _masked = static_cast<int32_t>(bits ^ static_cast<uint32_t>(_key));
    _check = CheckOf(_key, _masked);
}

void WrappedWord::RekeyBits(uint32_t bits) {
    _key = NewKey();
    StoreBits(bits);
}

int32_t WrappedWord::CheckOf(int32_t key, int32_t masked) {
    // With either word held fixed, the other maps one-to-one onto the check (odd multiplier,
    // XOR, bijective finaliser), so changing one word alone always breaks it.
    const uint32_t mixed =
        (static_cast<uint32_t>(key) * 0x9E3779B1u) ^ (static_cast<uint32_t>(masked) + 0x7F4A7C15u);
    return static_cast<int32_t>(Finalise(mixed));
}
