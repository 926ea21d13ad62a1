/*
 * Makes random display names from two word lists and a number, and checks chosen names, returning
 * the first problem found. A chosen name is limited in bytes, decoded to code points and screened
 * one by one; only then are its length and spacing judged, on code points rather than bytes.
 */
#include "PlayerName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Crypto.h"
#include "persistence/nrbf/Utf8.h"

namespace {
constexpr std::array<const char*, 24> kFirst = {
    "Brave", "Swift", "Quiet", "Lucky", "Bright", "Clever", "Happy", "Gentle",
    "Bold",  "Calm",  "Eager", "Jolly", "Merry",  "Nimble", "Proud", "Keen",
    "Wild",  "Sunny", "Witty", "Fuzzy", "Mighty", "Shiny",  "Cosy",  "Zesty"};
constexpr std::array<const char*, 24> kSecond = {
    "Otter",  "Falcon", "Panda", "Badger", "Comet",  "Lynx",   "Koala", "Heron",
    "Fox",    "Puffin", "Yak",   "Gecko",  "Walrus", "Marten", "Orca",  "Raven",
    "Wombat", "Tiger",  "Moose", "Lemur",  "Bison",  "Crane",  "Hare",  "Newt"};

bool IsControl(int32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Code points that draw nothing or change how the text around them reads: format characters,
// joiners, direction marks and overrides, variation selectors, fillers, tags, separators other
// than the plain space, private use and non-characters.
bool IsInvisibleOrUnsafe(int32_t cp) {
    struct Range {
        int32_t first, last;
    };
    // Both ends are inclusive. The scan is linear and does not rely on the table's order, so a new
    // range may go anywhere. The plain space is left out on purpose, since names may contain it.
    static constexpr Range kRanges[] = {
        {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x1680, 0x1680},
        {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},
        {0x3000, 0x3000},   {0x3164, 0x3164},   {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
    };
    if ((cp & 0xFFFE) == 0xFFFE) {
        return true;  // U+FFFE, U+FFFF and their copies in every plane
    }
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp <= r.last) {
            return true;
        }
    }
    return false;
}
}  // namespace

// Bytes 00 00 12 D5 give "Brave", "Otter" and 0x12D5 = 4821, so "BraveOtter4821". The longest
// words have six letters, so a result has at most 16 characters, within the limit for chosen
// names.
std::string PlayerName::Generate() {
    const std::string bytes = Crypto::RandomBytes(4);
    const auto b = [&](int i) { return static_cast<unsigned char>(bytes[static_cast<size_t>(i)]); };
    const unsigned digits = ((b(2) << 8) | b(3)) % 10000;
    std::string number = std::to_string(digits);
    // Pads to four digits, 42 becoming "0042"; the remainder is at most 9999, so the subtraction
    // cannot wrap.
    number.insert(0, 4 - number.size(), '0');
    return std::string(kFirst[b(0) % kFirst.size()]) + kSecond[b(1) % kSecond.size()] + number;
}

std::optional<std::string> PlayerName::Problem(std::string_view name) {
    // Bounds the decoding work before it starts. 96 bytes is 24 code points of four bytes each, so
    // no name of allowed length is turned away here.
    if (name.size() > kMaxBytes) {
        return "name is too long";
    }
    std::vector<int32_t> points;
    // The loop has no step of its own: decoding has to move `at` forward.
    for (size_t at = 0; at < name.size();) {
        const std::optional<uint32_t> code = nrbf::Utf8::Next(name, at);
        if (!code) {
            return "name is not valid UTF-8";
        }
        const auto cp = static_cast<int32_t>(*code);
        if (IsControl(cp)) {
            return "name has a control character";
        }
        if (IsInvisibleOrUnsafe(cp)) {
            return "name has an invisible character";
        }
        points.push_back(cp);
    }
    // An empty name ends here, which is what makes front() and back() valid below.
    if (points.size() < kMinLength) {
        return "name is too short";
    }
    if (points.size() > kMaxLength) {
        return "name is too long";
    }
    if (points.front() == ' ' || points.back() == ' ') {
        return "name starts or ends with a space";
    }
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i] == ' ' && points[i - 1] == ' ') {
            return "name has two spaces in a row";
        }
    }
    return std::nullopt;
}
