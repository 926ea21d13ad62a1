// The float texts the log and the score display are written with: the printf way, which builds
// where the standard library has no floating to_chars, must give exactly what to_chars gives.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/floattext.h"

namespace {

std::string ToChars(float value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(FloatTextTest, WritesTheShortestTextInTheShorterForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {0.001f, "0.001"},
        {1e-5f, "1e-05"},
        {1e10f, "1e+10"},
        {123456.0f, "123456"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456792"},
        {3.14159265f, "3.1415927"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText::Text(c.value), c.text) << c.text;
        EXPECT_EQ(FloatText::TextByPrintf(c.value), c.text) << c.text;
    }
}

TEST(FloatTextTest, DigitsAreTheFewestThatReadBack) {
    struct Case {
        float value;
        FloatText::Digits digits;
    };
    const Case cases[] = {
        {0.0f, {false, "0", 0}},      {1.0f, {false, "1", 0}},   {-0.125f, {true, "125", -1}},
        {2.675f, {false, "2675", 0}}, {1e10f, {false, "1", 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText::Shortest(c.value), c.digits) << c.value;
        EXPECT_EQ(FloatText::ShortestByPrintf(c.value), c.digits) << c.value;
    }
}

// Every power of two (their neighbour below lies closer than the one above, where the nearest
// decimal can miss and the next one up reads back) and a spread of other bit patterns.
TEST(FloatTextTest, ThePrintfWayMatchesToCharsAcrossTheFloats) {
    int mismatches = 0;
    auto check = [&](float value) {
        if (!std::isfinite(value)) {
            return;
        }
        if (FloatText::TextByPrintf(value) != ToChars(value) && ++mismatches <= 10) {
            ADD_FAILURE() << ToChars(value) << " written as " << FloatText::TextByPrintf(value);
        }
    };
    for (int exponent = -149; exponent <= 127; ++exponent) {
        check(std::ldexp(1.0f, exponent));
        check(-std::ldexp(1.0f, exponent));
    }
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 9973) {
        check(FromBits(static_cast<uint32_t>(bits)));
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
