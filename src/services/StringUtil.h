// Numbers as the game shows and shares them. The decimal point is always "." and the group
// separator always ",", whatever locale the user or the process has set: a score reads the
// same on every machine and in every shared message.
#pragma once

#include <string>

class StringUtil {
public:
    // `number` in fixed-point notation with exactly `cipher` digits after the point: (12.5, 2)
    // gives "12.50", (3, 0) gives "3". The float is read as the shortest decimal that gives it
    // back (12.345f is 12.345, not 12.3450002...), then rounded half away from zero, so what
    // is shown agrees with the number as written. A result that rounds to zero has no sign.
    // A negative cipher counts as 0, one above kMaxCipher as kMaxCipher, a non-finite number
    // as 0; each is logged.
    static std::string SetCipher(float number, int cipher);
    // `number` with a "," between groups of three digits and no decimals: "1,234,567".
    static std::string SetThousandComma(int number);

    static constexpr int kMaxCipher = 99;
};
