/*
 * Carries a signed integer through the masked storage as its unsigned bits, leaving masking and
 * checking to the base class.
 */
#include "records/Wrapped_Int.h"

Wrapped_Int::Wrapped_Int(int32_t value) {
    Set(value);
}

std::optional<Wrapped_Int> Wrapped_Int::FromStored(int32_t key, int32_t masked, int32_t check) {
    if (!IsConsistent(key, masked, check)) {
        return std::nullopt;
    }
    return Wrapped_Int(key, masked, check);
}

int32_t Wrapped_Int::Get() const {
    return static_cast<int32_t>(LoadBits());
}

void Wrapped_Int::Set(int32_t value) {
    StoreBits(static_cast<uint32_t>(value));
}

void Wrapped_Int::Add(int32_t amount) {
    // The sum is taken unsigned, where overflow wraps: 2147483647 plus 1 gives -2147483648.
    Set(static_cast<int32_t>(static_cast<uint32_t>(Get()) + static_cast<uint32_t>(amount)));
}

void Wrapped_Int::Update(int32_t value) {
    RekeyBits(static_cast<uint32_t>(value));
}
