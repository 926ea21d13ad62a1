/*
 * Random bytes, digests and their hex text. Failures throw, so a caller never gets short or
 * unfilled output.
 */
#include "Crypto.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

std::string Crypto::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    size_t filled = 0;
    // getrandom may return fewer bytes than asked for, or be interrupted by a signal, so the loop
    // continues until the string is full.
    while (filled < count) {
        const ssize_t n = getrandom(bytes.data() + filled, count - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("getrandom failed: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(n);
    }
    return bytes;
}

uint64_t Crypto::RandomU64() {
    const std::string bytes = RandomBytes(8);
    uint64_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Returns raw bytes, which may include zeros; Hex makes them printable.
std::string Crypto::Sha256(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Crypto::Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would index before the table. Byte 0xAF becomes
    // "af".
    for (const unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}
