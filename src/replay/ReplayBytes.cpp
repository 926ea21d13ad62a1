/*
 * Writes a replay's numbers as bytes and reads them back. Varints carry seven bits a byte, lowest
 * group first, and fixed words go lowest byte first whatever the machine's order, so both sides
 * must change together. A reader sets its output only on success, and running out of bytes leaves
 * it at the end, so later reads fail too.
 */
#include "replay/ReplayBytes.h"

#include <cstring>

namespace ReplayBytes {
void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits, and the set top bit says more follow: 300 becomes AC
        // 02.
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

uint64_t ZigZag(int64_t value) {
    // Folds the sign into bit 0 so that small negatives stay short: 0, -1, 1, -2 become 0, 1, 2,
    // 3.
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}

int64_t UnZigZag(uint64_t value) {
    // An odd value flips every bit of its half: 3 gives 1 ^ -1 = -2.
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

void PutSigned(std::vector<uint8_t>& out, int64_t value) {
    PutVarint(out, ZigZag(value));
}

void PutByte(std::vector<uint8_t>& out, uint8_t value) {
    out.push_back(value);
}

void PutWord32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutWord64(std::vector<uint8_t>& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutFloat(std::vector<uint8_t>& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutWord32(out, bits);
}
}  // namespace ReplayBytes

bool ByteSource::Varint(uint64_t& value) {
    uint64_t result = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t byte = 0;
        if (!Byte(byte)) {
            return false;
        }
        // The tenth byte may carry only the top bit of 64.
        if (shift == 63 && byte > 1) {
            return false;
        }
        result |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            value = result;
            return true;
        }
    }
    return false;
}

bool ByteSource::Signed(int64_t& value) {
    uint64_t raw = 0;
    if (!Varint(raw)) {
        return false;
    }
    value = ReplayBytes::UnZigZag(raw);
    return true;
}

bool ByteSource::Byte(uint8_t& value) {
    if (_at >= _size) {
        _at = _size;
        return false;
    }
    value = _data[_at++];
    return true;
}

bool ByteSource::Word32(uint32_t& value) {
    // The subtraction relies on the position never passing the size, which every reader here
    // preserves.
    if (_size - _at < 4) {
        _at = _size;
        return false;
    }
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        result |= static_cast<uint32_t>(_data[_at++]) << (8 * i);
    }
    value = result;
    return true;
}

bool ByteSource::Word64(uint64_t& value) {
    if (_size - _at < 8) {
        _at = _size;
        return false;
    }
    uint64_t result = 0;
    for (int i = 0; i < 8; ++i) {
        result |= static_cast<uint64_t>(_data[_at++]) << (8 * i);
    }
    value = result;
    return true;
}

bool ByteSource::Float(float& value) {
    uint32_t bits = 0;
    if (!Word32(bits)) {
        return false;
    }
    // Every bit pattern is accepted, NaN and infinities included.
    std::memcpy(&value, &bits, sizeof value);
    return true;
}
