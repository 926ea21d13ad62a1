// The storage shared by the tamper-resistant number holders. A value's 32 bits are never kept
// as they are: they are XOR-masked with a random key of the holder's own, and a check word
// mixes key and masked bits. Poking any one of the three words breaks the check; such a holder
// logs an error and reads as 0 until it is set again. The three words are what a save file
// stores.
#pragma once

#include <cstdint>

class WrappedWord {
public:
    int32_t _key = 0;
    int32_t _masked = 0;
    int32_t _check = 0;

    // Sets the value to 0 under a fresh key.
    void Reset();
    // Whether the three words belong together.
    static bool IsConsistent(int32_t key, int32_t masked, int32_t check);

protected:
    // Holds 0 under a freshly drawn key.
    WrappedWord();
    // Adopts stored words as they are; the caller has checked them.
    WrappedWord(int32_t key, int32_t masked, int32_t check);

    // The value's bits, or 0 (logged) when the check fails.
    uint32_t LoadBits() const;
    // Stores under the current key.
    void StoreBits(uint32_t bits);
    // Stores under a fresh key, so the stored pattern changes even for the same value.
    void RekeyBits(uint32_t bits);

private:
    static int32_t CheckOf(int32_t key, int32_t masked);
};
