/*
 * Turns floats into the shortest decimal text that reads back as the same float, and parses text
 * that must be a number from end to end. Where the standard library offers floating-point to_chars
 * and from_chars, the public functions use them; elsewhere they fall back on printf and the strto*
 * family, with checks that keep the accepted forms close. The printf route first finds the digits
 * and exponent by trial, then lays them out in fixed and scientific form and keeps the shorter.
 * The two routes meet in the Digits form, which holds sign, digits and decimal exponent apart.
 */
#include "engine/floattext.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
constexpr int kMaxFloatDigits = 9;  // nine significant digits always read back

// "-1.2345e+06" as digits and exponent.
FloatText::Digits ParseScientific(std::string_view text) {
    // The point is dropped because it always follows the first digit: "-1.2345e+06" gives
    // negative, "12345" and exponent 6.
    FloatText::Digits d;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c == '-') {
            d.negative = true;
        } else if (c != '.') {
            d.digits.push_back(c);
        }
    }
    // from_chars reads a minus sign but refuses a plus, so a plus is stepped over.
    const size_t power = e + 1 < text.size() && text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + power, text.data() + text.size(), d.exponent);
    return d;
}

std::string ScientificText(const FloatText::Digits& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits, as printf writes it: "12345" with exponent 6 becomes
    // 1.2345e+06.
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

// A whole number is written with its exact digits, not the shortest ones padded with zeros:
// 123456792, not 123456790 (the same length).
std::string FixedText(const FloatText::Digits& d, float value) {
    const int count = static_cast<int>(d.digits.size());
    // The last digit stands at the units or higher, so the value is whole: "12" with exponent 3 is
    // 1200.
    if (d.exponent >= count - 1) {
        // The largest float has 39 digits before the point, so sign and terminator still fit.
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    std::string text = d.negative ? "-" : "";
    // The point falls inside the digits: "12345" with exponent 2 splits into 123.45.
    if (d.exponent >= 0) {
        text.append(d.digits, 0, static_cast<size_t>(d.exponent + 1));
        text += '.';
        text.append(d.digits, static_cast<size_t>(d.exponent + 1));
    } else {
        text += "0.";
        // The exponent counts the first digit's own place, hence one zero fewer: "5" with exponent
        // -3 gives two zeros, 0.005.
        text.append(static_cast<size_t>(-d.exponent - 1), '0');
        text += d.digits;
    }
    return text;
}

std::string NotFiniteText(float value) {
    // NaN must be caught first, since it fails every ordered comparison and would come out as
    // "inf"; its sign shows only through signbit.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return value < 0.0f ? "-inf" : "inf";
}

// Adds one unit in the last digit; a carry out of the first digit moves the exponent.
void Increment(FloatText::Digits& d) {
    for (auto it = d.digits.rbegin(); it != d.digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when every digit was 9: "99" with exponent 0 turns to "00", then "100", and is
    // cut to "10" with exponent 1, so the digit count stays the same.
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
}

FloatText::Digits Rounded(float value, int significant, char (&buffer)[32]) {
    // The precision of %e counts digits after the point, hence one less. The text stays in the
    // caller's buffer, which ShortestByPrintf reads back directly.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, static_cast<double>(value));
    return ParseScientific(buffer);
}

// Whether printf's rounding to the digits of `rounded` went towards zero: the float's exact
// expansion starts with the same digits.
bool RoundedTowardsZero(float value, const FloatText::Digits& rounded) {
    char exact[160];  // a float's exact decimal expansion has at most 112 significant digits
    // 121 significant digits exceed the longest expansion, so printf has nothing left to round
    // here.
    std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(value));
    const FloatText::Digits full = ParseScientific(exact);
    // Rounding up changes a kept digit or the exponent: 9.5 to one digit is 1e+01, while the exact
    // text starts with 9 and has exponent 0.
    return full.exponent == rounded.exponent &&
           full.digits.compare(0, rounded.digits.size(), rounded.digits) == 0;
}

bool IsPowerOfTwo(float value) {
    int exponent = 0;
    // frexp scales the magnitude into [0.5, 1), and only a power of two lands exactly on 0.5: 8 is
    // 0.5 * 2^4.
    return std::fabs(std::frexp(value, &exponent)) == 0.5f;
}

bool ReadsBack(const FloatText::Digits& d, float value) {
    return std::strtof(ScientificText(d).c_str(), nullptr) == value;
}
}  // namespace

namespace FloatText {

// Expects a finite value. Tries one to eight digits and stops at the first count that reads back,
// so no shorter text is missed; nine digits need no test.
Digits ShortestByPrintf(float value) {
    char buffer[32];
    for (int significant = 1; significant < kMaxFloatDigits; ++significant) {
        Digits nearest = Rounded(value, significant, buffer);
        if (std::strtof(buffer, nullptr) == value) {
            return nearest;
        }
        // Below a power of two the floats lie twice as close: when the nearest decimal lies
        // below and misses, the one above it may still read back.
        if (IsPowerOfTwo(value) && RoundedTowardsZero(value, nearest)) {
            // For 2^90 the nearest eight-digit decimal, 1.2379400e+27, reads back as a smaller
            // float, but 1.2379401e+27 hits the value, which saves the ninth digit.
            Increment(nearest);
            if (ReadsBack(nearest, value)) {
                return nearest;
            }
        }
    }
    return Rounded(value, kMaxFloatDigits, buffer);
}

std::string TextByPrintf(float value) {
    if (!std::isfinite(value)) {
        return NotFiniteText(value);
    }
    const Digits d = ShortestByPrintf(value);
    std::string fixed = FixedText(d, value);
    std::string scientific = ScientificText(d);
    // A tie goes to the fixed form, the same rule as plain to_chars: 10000 stays as it is against
    // 1e+04, while 100000 becomes 1e+05.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

#if defined(__cpp_lib_to_chars)
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    Number read{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, read);
    // Trailing characters count as failure, and the caller's value is written only on success.
    if (error != std::errc() || end != last) {
        return false;
    }
    value = read;
    return true;
}
#else
// strtof and strtod read what from_chars reads and more: leading space, a '+', hexadecimal.
bool FromCharsForm(std::string_view text) {
    if (text.empty() || text.size() > 400) {
        return false;
    }
    // One minus may lead; after it must come a digit, a point or the first letter of inf or nan,
    // which shuts out spaces, a plus and a second sign.
    const size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.' ||
          text[start] == 'i' || text[start] == 'n' || text[start] == 'I' || text[start] == 'N')) {
        return false;
    }
    return text.find_first_of("xX") == std::string_view::npos;
}

template <class Number, class Reader>
bool ParseWhole(std::string_view text, Number& value, Reader read) {
    if (!FromCharsForm(text)) {
        return false;
    }
    const std::string copy(text);  // strto* need the terminating zero
    char* end = nullptr;
    // The strto* functions set errno on a range error but never reset it, so an old ERANGE would
    // make a good number fail.
    errno = 0;
    const Number read_value = read(copy.c_str(), &end);
    // Comparing with the copy's full length also rejects text with a zero byte inside, where the
    // reader stops early.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        return false;
    }
    value = read_value;
    return true;
}
#endif

bool Parse(std::string_view text, float& value) {
#if defined(__cpp_lib_to_chars)
    return ParseWhole(text, value);
#else
    // Read straight to float; going through double could round twice and end on a neighbouring
    // float.
    return ParseWhole(text, value, [](const char* s, char** end) { return std::strtof(s, end); });
#endif
}

bool Parse(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    return ParseWhole(text, value);
#else
    return ParseWhole(text, value, [](const char* s, char** end) { return std::strtod(s, end); });
#endif
}

#if defined(__cpp_lib_to_chars)
Digits Shortest(float value) {
    char buffer[32];
    // Without a precision, to_chars gives the fewest digits that read back; a float's text is far
    // shorter than the buffer, so the error code is not consulted.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return ParseScientific(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::string Text(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}
#else
Digits Shortest(float value) {
    return ShortestByPrintf(value);
}

std::string Text(float value) {
    return TextByPrintf(value);
}
#endif

}  // namespace FloatText
