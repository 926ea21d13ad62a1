/*
 * Pins down the text that StringUtil makes of numbers: fixed decimals from SetCipher and comma
 * groups from SetThousandComma. Three tables feed one parameterised test, so a further SetCipher
 * case is one more table entry. Input that cannot be shown is checked together with its log line,
 * and the last tests change the process-wide locale and expect the same separators.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "engine/log.h"
#include "services/StringUtil.h"

namespace {
struct CipherCase {
    // `cipher` is the number of digits after the point; with 0 there is no point at all.
    float number;
    int cipher;
    const char* expected;
};

class SetCipherTest : public testing::TestWithParam<CipherCase> {};

TEST_P(SetCipherTest, FormatsFixedDigits) {
    const CipherCase& c = GetParam();
    EXPECT_EQ(StringUtil::SetCipher(c.number, c.cipher), c.expected)
        << c.number << " with " << c.cipher << " digits";
}

// 123456.78f is really stored as 123456.78125 and must still end in .78. 1e10f is beyond a 32-bit
// int, so the integer part cannot go through one.
INSTANTIATE_TEST_SUITE_P(
    Digits, SetCipherTest,
    testing::Values(CipherCase{12.5f, 2, "12.50"}, CipherCase{3.0f, 0, "3"},
                    CipherCase{0.0f, 2, "0.00"}, CipherCase{12.34f, 3, "12.340"},
                    CipherCase{1234567.0f, 2, "1234567.00"},  // no group separators
                    CipherCase{123456.78f, 2, "123456.78"}, CipherCase{1e10f, 0, "10000000000"}));

// Ties as written round away from zero; carries run through the integer part.
INSTANTIATE_TEST_SUITE_P(
    Rounding, SetCipherTest,
    testing::Values(CipherCase{12.345f, 2, "12.35"}, CipherCase{1.005f, 2, "1.01"},
                    CipherCase{0.125f, 2, "0.13"}, CipherCase{2.5f, 0, "3"},
                    CipherCase{12.344f, 2, "12.34"}, CipherCase{9.995f, 2, "10.00"},
                    CipherCase{99.5f, 0, "100"}, CipherCase{0.004f, 2, "0.00"},
                    CipherCase{0.005f, 2, "0.01"}, CipherCase{1e-5f, 2, "0.00"}));

INSTANTIATE_TEST_SUITE_P(Negative, SetCipherTest,
                         testing::Values(CipherCase{-12.5f, 2, "-12.50"},
                                         CipherCase{-2.5f, 0, "-3"},
                                         CipherCase{-1.005f, 2, "-1.01"},
                                         CipherCase{-0.004f, 2, "0.00"},
                                         CipherCase{-0.0f, 2, "0.00"}));

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    // The sink points into this object, so it is removed with it.
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::string> lines;
};

TEST(SetCipherInputTest, ImpossibleInputIsLoggedAndShownSafely) {
    struct Case {
        float number;
        int cipher;
        std::string expected;
    };
    // A negative digit count acts as 0, so 1.5 rounds to "2"; 1000 is cut to kMaxCipher; NaN and
    // infinity become zero with the digits asked for.
    const Case cases[] = {{1.5f, -1, "2"},
                          {1.0f, 1000, "1." + std::string(StringUtil::kMaxCipher, '0')},
                          {std::nanf(""), 2, "0.00"},
                          {-INFINITY, 1, "0.0"}};
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of one is per call.
        LogCapture log;
        EXPECT_EQ(StringUtil::SetCipher(c.number, c.cipher), c.expected);
        EXPECT_EQ(log.lines.size(), 1u) << c.number << " with " << c.cipher << " digits";
    }
}

TEST(SetThousandCommaTest, GroupsThreeDigitsWithCommas) {
    struct Case {
        int number;
        const char* expected;
    };
    // INT_MIN has no positive counterpart in an int, so negating it as an int would overflow. -999
    // checks that no comma follows the minus sign.
    const Case cases[] = {
        {1234567, "1,234,567"},     {0, "0"},          {999, "999"},   {1000, "1,000"},
        {100000, "100,000"},        {-1234, "-1,234"}, {-999, "-999"}, {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::SetThousandComma(c.number), c.expected);
    }
}

// German separators are the other way round: "1.234.567" and "12,50".
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One byte of value 3, which means groups of three digits, repeated.
    std::string do_grouping() const override { return "\3"; }
};

// The process's C and C++ locales set to German for one test, restored afterwards.
class GermanLocaleTest : public testing::Test {
protected:
    // Also runs after a skipped or failed test, so later tests do not inherit the locale.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    static void ExpectFixedSeparators() {
        EXPECT_EQ(StringUtil::SetThousandComma(1234567), "1,234,567");
        EXPECT_EQ(StringUtil::SetCipher(1234.5f, 2), "1234.50");
    }
};

TEST_F(GermanLocaleTest, StreamLocaleDoesNotChangeSeparators) {
    // The locale owns the facet and deletes it. With a facet of its own it has no name, so the C
    // locale stays as it was.
    std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    ExpectFixedSeparators();
}

TEST_F(GermanLocaleTest, InstalledGermanLocaleDoesNotChangeSeparators) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* found = nullptr;
    for (const char* name : names) {
        // A successful call has already switched the C locale; a failed one changes nothing, so
        // the next spelling can be tried.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no German locale is installed";
    }
    std::locale::global(std::locale(found));
    ExpectFixedSeparators();
}
}  // namespace
