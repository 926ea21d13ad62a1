// The replay body's primitives: unsigned LEB128 varints, zigzag for signed ones, and
// little-endian fixed-width words and floats (a float's exact bits). ByteSource reads them
// from a bounded buffer and never reads past it: a read past the end fails and stays failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ReplayBytes {
void PutVarint(std::vector<uint8_t>& out, uint64_t value);
void PutSigned(std::vector<uint8_t>& out, int64_t value);
void PutByte(std::vector<uint8_t>& out, uint8_t value);
void PutWord32(std::vector<uint8_t>& out, uint32_t value);
void PutWord64(std::vector<uint8_t>& out, uint64_t value);
void PutFloat(std::vector<uint8_t>& out, float value);

uint64_t ZigZag(int64_t value);
int64_t UnZigZag(uint64_t value);
}  // namespace ReplayBytes

class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : _data(data), _size(size) {}

    // Each returns false (and leaves `value` alone) when the bytes run out or, for a varint,
    // when it is longer than ten bytes or overflows 64 bits.
    bool Varint(uint64_t& value);
    bool Signed(int64_t& value);
    bool Byte(uint8_t& value);
    bool Word32(uint32_t& value);
    bool Word64(uint64_t& value);
    bool Float(float& value);

    bool AtEnd() const { return _at == _size; }
    size_t offset() const { return _at; }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};
