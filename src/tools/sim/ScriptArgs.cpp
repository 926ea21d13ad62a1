/*
 * Turns script words into checked values. Each reader fetches its word, parses or matches the
 * whole of it, then tests the range, so a caller gets a value only when every test has passed. An
 * index past the last word throws std::out_of_range from Word, not ScriptError.
 */
#include "tools/sim/ScriptArgs.h"
#include "engine/floattext.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "tools/sim/ScriptError.h"
#include "tools/sim/SimLimits.h"

namespace {
template <class Number>
bool ParseNumber(const std::string& word, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatText::Parse(word, value);
    } else {
        const char* last = word.data() + word.size();
        const auto [end, error] = std::from_chars(word.data(), last, value);
        // Without the `end` test "12abc" would pass as 12.
        return error == std::errc() && end == last;
    }
}

[[noreturn]] void Reject(const std::string& word, const char* expected) {
    throw ScriptError("\"" + word + "\" is not " + expected);
}
}  // namespace

int64_t ScriptArgs::Count(size_t index) const {
    const std::string& word = Word(index);
    int64_t value = 0;
    // A number too large for int64_t fails here, before the limit below is compared.
    if (!ParseNumber(word, value) || value < 0) {
        Reject(word, "a whole number of 0 or more");
    }
    if (value > SimLimits::kMaxCount) {
        throw ScriptError("\"" + word + "\" is more than " + std::to_string(SimLimits::kMaxCount));
    }
    return value;
}

double ScriptArgs::Seconds(size_t index) const {
    const std::string& word = Word(index);
    double value = 0.0;
    // NaN compares false with everything, so without isfinite it would slip past both range tests.
    if (!ParseNumber(word, value) || !std::isfinite(value) || value < 0.0) {
        Reject(word, "a number of seconds of 0 or more");
    }
    if (value > SimLimits::kMaxSeconds) {
        throw ScriptError("\"" + word + "\" is more than 10000000 seconds");
    }
    return value;
}

float ScriptArgs::Coordinate(size_t index) const {
    const std::string& word = Word(index);
    float value = 0.0f;
    if (!ParseNumber(word, value) || !std::isfinite(value)) {
        Reject(word, "a number");
    }
    return value;
}

bool ScriptArgs::Flag(size_t index) const {
    const std::string& word = Word(index);
    if (word != "0" && word != "1") {
        Reject(word, "0 or 1");
    }
    return word == "1";
}
