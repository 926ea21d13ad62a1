// A bounds-checked little-endian cursor over the input. Every read either succeeds or leaves
// the cursor where it was and reports failure; nothing reads past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace nrbf {

class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t offset() const { return _offset; }
    size_t remaining() const { return _bytes.size() - _offset; }
    bool AtEnd() const { return _offset == _bytes.size(); }

    bool U8(uint8_t& out) { return Fixed(out); }
    bool U16(uint16_t& out) { return Fixed(out); }
    bool U32(uint32_t& out) { return Fixed(out); }
    bool U64(uint64_t& out) { return Fixed(out); }
    bool I32(int32_t& out) {
        uint32_t raw = 0;
        if (!U32(raw)) {
            return false;
        }
        out = static_cast<int32_t>(raw);
        return true;
    }
    // A view of the next `count` bytes, valid as long as the input is.
    bool Bytes(size_t count, std::string_view& out) {
        if (count > remaining()) {
            return false;
        }
        out = std::string_view(reinterpret_cast<const char*>(_bytes.data()) + _offset, count);
        _offset += count;
        return true;
    }
    bool Peek(uint8_t& out) const {
        if (AtEnd()) {
            return false;
        }
        out = _bytes[_offset];
        return true;
    }

private:
    template <typename T>
    bool Fixed(T& out) {
        if (sizeof(T) > remaining()) {
            return false;
        }
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(static_cast<T>(_bytes[_offset + i]) << (8 * i));
        }
        out = value;
        _offset += sizeof(T);
        return true;
    }

    std::span<const uint8_t> _bytes;
    size_t _offset = 0;
};

}  // namespace nrbf
