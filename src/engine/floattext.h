// The shortest decimal text of a float that reads back as the same float, as std::to_chars
// writes it: no locale, no dependence on the C library's rounding of a chosen precision. Where
// the standard library has no floating to_chars, the same digits are found from printf's
// correctly rounded output and strtof; that way is always built so that the two can be compared.
#pragma once

#include <string>

namespace FloatText {

// A finite number as ±d.ddd × 10^exponent: `digits` holds d ddd, no leading zero unless the
// number is zero ("0").
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    friend bool operator==(const Digits&, const Digits&) = default;
};

// The fewest significant digits that read back as `value` (finite), the closest of them.
Digits Shortest(float value);
// The text std::to_chars(first, last, value) writes: fixed or scientific, whichever is shorter.
std::string Text(float value);

// The printf and strtof way to both.
Digits ShortestByPrintf(float value);
std::string TextByPrintf(float value);

}  // namespace FloatText
