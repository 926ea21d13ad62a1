// The secure random source (the kernel's getrandom) and SHA-256 (OpenSSL's libcrypto).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Crypto {
// `count` bytes from the kernel's random source; throws if it cannot give them.
std::string RandomBytes(size_t count);
uint64_t RandomU64();
// The 32-byte digest of `data`.
std::string Sha256(std::string_view data);
std::string Hex(std::string_view bytes);
}  // namespace Crypto
