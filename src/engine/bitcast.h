// The bits of one value read as another type of the same size, as std::bit_cast does; not every
// standard library the game builds with has it yet.
#pragma once

#include <cstring>
#include <type_traits>

template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "BitCast copies bytes");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
