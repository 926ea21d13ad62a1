/*
 * Moves a float in and out of the masked integer storage as its raw bits, with no numeric
 * conversion.
 */
#include "records/Wrapped_Float.h"

#include "engine/bitcast.h"

Wrapped_Float::Wrapped_Float(float value) {
    Set(value);
}

std::optional<Wrapped_Float> Wrapped_Float::FromStored(int32_t key, int32_t masked, int32_t check) {
    if (!IsConsistent(key, masked, check)) {
        return std::nullopt;
    }
    return Wrapped_Float(key, masked, check);
}

float Wrapped_Float::Get() const {
    return BitCast<float>(LoadBits());
}

void Wrapped_Float::Set(float value) {
    StoreBits(BitCast<uint32_t>(value));
}

void Wrapped_Float::Add(float amount) {
    // A holder that fails its check reads as 0, so the sum restarts from the amount and is
    // consistent again.
    Set(Get() + amount);
}

void Wrapped_Float::Update(float value) {
    RekeyBits(BitCast<uint32_t>(value));
}
