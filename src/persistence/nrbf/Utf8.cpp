/*
 * Decodes and checks UTF-8 text one sequence at a time, with no state kept between calls.
 * SequenceLength judges the lead byte alone, and DecodeOne builds on it to check the remaining
 * bytes and the decoded value. Next and IsValid cut a single sequence out of a longer text and
 * hand it to DecodeOne, so the two accept the same sequences.
 */
#include "persistence/nrbf/Utf8.h"

namespace nrbf {

size_t Utf8::SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;  // a continuation byte, an overlong two-byte lead, or beyond U+10FFFF
}

bool Utf8::DecodeOne(std::string_view sequence, uint32_t& codePoint) {
    if (sequence.empty()) {
        return false;
    }
    const auto lead = static_cast<uint8_t>(sequence[0]);
    const size_t length = SequenceLength(lead);
    if (length == 0 || length != sequence.size()) {
        return false;
    }
    static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The length picks the mask that strips the lead's marker bits: for E2 82 AC, 0xE2 & 0x0F
    // leaves 2, and the two later bytes add six bits each, giving 0x20AC.
    uint32_t value = lead & kLeadMask[length];
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(sequence[i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Some bad sequences have a valid lead: E0 80 80 decodes to 0, below the 0x800 a three-byte
    // form must reach, and ED A0 80 to the surrogate 0xD800.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    codePoint = value;
    return true;
}

std::optional<uint32_t> Utf8::Next(std::string_view text, size_t& at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    const size_t length = SequenceLength(static_cast<uint8_t>(text[at]));
    uint32_t codePoint = 0;
    // The subtraction cannot wrap, since `at` is known to be below the size here.
    if (length == 0 || length > text.size() - at ||
        !DecodeOne(text.substr(at, length), codePoint)) {
        return std::nullopt;
    }
    at += length;
    return codePoint;
}

bool Utf8::IsValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {  // the common case, without the general decoder
            ++i;
            continue;
        }
        const size_t length = SequenceLength(lead);
        uint32_t ignored = 0;
        if (length == 0 || length > text.size() - i ||
            !DecodeOne(text.substr(i, length), ignored)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace nrbf
