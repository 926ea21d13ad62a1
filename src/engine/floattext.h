// The shortest decimal text of a float that reads back as the same float, as std::to_chars
// writes it: no locale, no dependence on the C library's rounding of a chosen precision. Where
// the standard library has no floating to_chars, the same digits are found from printf's
// correctly rounded output and strtof; that way is always built so that the two can be compared.
#pragma once

#include <string>
#include <string_view>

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

// The whole of `text` as one number, in the form std::from_chars reads (no leading space or
// '+', no locale); false, leaving `value` as it was, for anything else. Out-of-range numbers
// are refused too.
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, double& value);

// The printf and strtof way to both.
Digits ShortestByPrintf(float value);
std::string TextByPrintf(float value);

}  // namespace FloatText
