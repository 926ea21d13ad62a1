// SetCipher rounds in decimal, on the shortest digits that read back as the float (those of
// std::to_chars): they depend neither on the locale nor on the C library's printf rounding, and
// working on the digits makes a written tie (2.5, 0.125, 1.005) round up as people expect.
#include "services/StringUtil.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/floattext.h"
#include "engine/log.h"

namespace {
// A finite number as sign, significant digits and the power of ten of the last digit.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int lastDigitPower = 0;
};

DecimalDigits ShortestDigits(float number) {
    const FloatText::Digits shortest = FloatText::Shortest(number);
    return {shortest.negative, shortest.digits,
            shortest.exponent - static_cast<int>(shortest.digits.size()) + 1};
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of round(|number| x 10^cipher), half away from zero.
std::string ScaledDigits(const DecimalDigits& d, int cipher) {
    const int shift = d.lastDigitPower + cipher;
    if (shift >= 0) {
        return d.digits + std::string(static_cast<size_t>(shift), '0');
    }
    const size_t dropped = static_cast<size_t>(-shift);
    if (dropped > d.digits.size()) {
        return "0";  // even the first dropped digit is a leading zero
    }
    std::string kept = d.digits.substr(0, d.digits.size() - dropped);
    if (d.digits[d.digits.size() - dropped] >= '5') {
        Increment(kept);
    }
    return kept.empty() ? "0" : kept;
}

int CheckedCipher(int cipher) {
    if (cipher < 0 || cipher > StringUtil::kMaxCipher) {
        Log::Warning("StringUtil: " + std::to_string(cipher) +
                     " decimal digits cannot be shown; using the nearest possible.");
        return cipher < 0 ? 0 : StringUtil::kMaxCipher;
    }
    return cipher;
}

float CheckedNumber(float number) {
    if (!std::isfinite(number)) {
        Log::Warning("StringUtil: a number that is not finite is shown as 0.");
        return 0.0f;
    }
    return number;
}
}  // namespace

std::string StringUtil::SetCipher(float number, int cipher) {
    cipher = CheckedCipher(cipher);
    const DecimalDigits d = ShortestDigits(CheckedNumber(number));
    std::string digits = ScaledDigits(d, cipher);
    const size_t first = digits.find_first_not_of('0');
    const bool zero = first == std::string::npos;
    digits.erase(0, zero ? digits.size() : first);
    const size_t width = static_cast<size_t>(cipher) + 1;  // at least one digit before the point
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (cipher > 0) {
        digits.insert(digits.size() - static_cast<size_t>(cipher), 1, '.');
    }
    return (d.negative && !zero) ? "-" + digits : digits;
}

std::string StringUtil::SetThousandComma(int number) {
    // Through a wider type, so that the most negative int has a magnitude.
    const long long value = number;
    const unsigned long long magnitude =
        static_cast<unsigned long long>(value < 0 ? -value : value);
    char buffer[24];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    const std::string_view digits(buffer, static_cast<size_t>(r.ptr - buffer));
    std::string text = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}
