/*
 * Checks the conversions between text and values. parseBool and parseDouble report success in
 * their return value and deliver the result through a reference, so the tables check both. The
 * last test feeds the output of formatDouble to parseDouble, which ties the two forms together.
 */
#include "core/gui_object.h"

#include <gtest/gtest.h>

#include <cmath>

struct BoolCase {
    const char* text;
    bool ok;
    // Compared only when ok is true.
    bool value;
};

TEST(ValueText, parseBoolAcceptsExactlyFourSpellings)
{
    const BoolCase cases[] = {
        {"1", true, true},      {"true", true, true},   {"0", true, false},   {"false", true, false},
        {"True", false, false}, {"TRUE", false, false}, {" 1", false, false}, {"1 ", false, false},
        {"yes", false, false},  {"", false, false},     {"2", false, false},  {"falsey", false, false},
    };
    for (const BoolCase& c : cases) {
        // Starts as the opposite of the expected value, so a parse that reports success without
        // writing is caught.
        bool value = !c.value;
        EXPECT_EQ(parseBool(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ValueText, parseDoubleRejectsTrailingTextButSkipsLeadingBlanks)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"0.5", true, 0.5}, {"  42", true, 42}, {"-1e3", true, -1000}, {"100", true, 100}, {"42 ", false, 0},
        {"", false, 0},     {"0,5", false, 0},  {"abc", false, 0},     {"1.5x", false, 0}, {"   ", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -7, so it can only be left over from before the call.
        double value = -7;
        EXPECT_EQ(parseDouble(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -7) << c.text; // a failure leaves the value alone
    }
}

TEST(ValueText, formatDoubleUsesFifteenSignificantDigits)
{
    EXPECT_EQ(formatDouble(0.5), "0.5");
    EXPECT_EQ(formatDouble(100.0), "100");
    EXPECT_EQ(formatDouble(1e20), "1e+20");
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(formatDouble(-2.25), "-2.25");
}

TEST(ValueText, formatThenParseRoundTripsToFifteenDigits)
{
    for (double v : {0.0, 1.5, -3.25, 12345.678, 1e-7}) {
        double back = 0;
        ASSERT_TRUE(parseDouble(formatDouble(v), back));
        // The tolerance grows with the number, about 1.2e-10 for 12345.678; for 0 it is zero, so 0
        // must come back exactly.
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14);
    }
}
