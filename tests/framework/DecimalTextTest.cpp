/*
 * Checks the text forms of doubles, singles and currency amounts byte for byte. The fast
 * conversions are compared with appendRounded at 15 or 7 digits, and for finite values
 * appendRounded is in turn compared with printf's %G, so a failure shows which of the two layers
 * is off. Currency has its own reference built on std::to_chars. Hand-picked values cover the
 * known turning points, and seeded random values and sweeps cover the ranges between them.
 */
#include "framework/DecimalText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

std::string fast(double v)
{
    std::string out;
    DecimalText::appendDouble(out, v);
    return out;
}

std::string fastSingle(float v)
{
    std::string out;
    DecimalText::appendSingle(out, v);
    return out;
}

std::string rounded(double v, int digits)
{
    std::string out;
    DecimalText::appendRounded(out, v, digits);
    return out;
}

// Zero is answered ahead of printf, which would write negative zero as "-0".
std::string printfForm(double v, int digits)
{
    if (v == 0.0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}

// The exact rounding is printf's form; the fast forms must give it byte for byte.
void expectDouble(double v)
{
    // The ASSERT macros leave this helper but not the calling test, so a sweep goes on after a
    // mismatch and can report many values. Infinity and NaN are compared just between the two
    // DecimalText forms, not with printf.
    const std::string exact = rounded(v, 15);
    ASSERT_EQ(fast(v), exact) << std::hexfloat << v;
    if (std::isfinite(v)) {
        ASSERT_EQ(exact, printfForm(v, 15)) << std::hexfloat << v;
    }
}

void expectSingle(float v)
{
    // Widening a float to double is exact, so both references round the very value that the fast
    // form was given.
    const std::string exact = rounded(double(v), 7);
    ASSERT_EQ(fastSingle(v), exact) << std::hexfloat << v;
    if (std::isfinite(v)) {
        ASSERT_EQ(exact, printfForm(double(v), 7)) << std::hexfloat << v;
    }
}

// The currency form as it was first written: fixed to 4 decimals, zeros dropped.
std::string currencyReference(double value)
{
    // The conversion's error code is not examined, so a value has to fit the buffer in fixed form.
    // The largest used here has 15 digits before the point, which takes 21 characters with sign
    // and decimals.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::round(value * 10000.0) / 10000.0,
                                 std::chars_format::fixed, 4);
    const char* end = r.ptr;
    // The point stops this loop, so zeros of the whole part survive: "1000.0000" becomes "1000."
    // and then "1000".
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    // A small negative amount such as -0.000000001 rounds to "-0.0000" and is trimmed to "-0",
    // which has to read "0".
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        return "0";
    return std::string(static_cast<const char*>(buf), end);
}

} // namespace

TEST(DecimalText, TrickyDoublesMatchTheExactRounding)
{
    const double cases[] = {
        0.1, 0.2, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 0.5, 12.5, -3.75, 100, 1e14, 1e15, 1e15 - 1, 1e16, 999999999999999.0,
        9999999999999999.0, 123456789012345.6, 1234567.891234567, 99999.99999999999, 0.0001, 0.00001, 0.000012345,
        0.00009999999999999999, 1e-5 - 1e-21, 1.0000000000000002, 0.9999999999999999, 4.35, 2.675, 1.005, 1e22, 1e23,
        9.999999999999999e22, 9007199254740992.0, 9007199254740993.0, 123456.7890123449, 0.30000000000000004,
        DBL_MIN, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 5e-324, 2.2250738585072009e-308, DBL_EPSILON, -0.0, 0.0,
        1e-300, 1e300, 5e-5, 4.9999999999999996e-5, 0.000099999999999999995, 999999999999999.5, 99999999999999.95,
        -1e-5, -123.456, 1.5e15, 1e100, 1e-100, 1234567890123456789.0,
    };
    for (double v : cases)
        expectDouble(v);
    // The exponent form begins at 10 to the 15th and below 0.0001. So 999999999999999 keeps its 15
    // digits, while one more gives "1E+15".
    EXPECT_EQ(fast(1e15), "1E+15");
    EXPECT_EQ(fast(0.00001), "1E-05");
    EXPECT_EQ(fast(0.0001), "0.0001");
    EXPECT_EQ(fast(999999999999999.0), "999999999999999");
    EXPECT_EQ(fast(1234567.891234567), "1234567.89123457");
    EXPECT_EQ(fast(-0.0), "0");
    EXPECT_EQ(fast(std::numeric_limits<double>::infinity()), rounded(std::numeric_limits<double>::infinity(), 15));
    EXPECT_EQ(fast(std::nan("")), rounded(std::nan(""), 15));
}

TEST(DecimalText, DoubleSweepsMatchTheExactRounding)
{
    // The fixed seed makes the engine repeat the same bit patterns on each run, so a failing value
    // can be found again. Reading raw 64-bit patterns as doubles reaches the whole exponent range,
    // subnormals included, which a uniform distribution over values would hardly touch.
    std::mt19937_64 random(20030701);
    for (int i = 0; i < 200000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
            expectDouble(v);
    }
    // Short decimals as entry screens hold them, over many magnitudes.
    for (int n = -20000; n <= 20000; n += 7)
        for (double scale : {1.0, 0.1, 0.01, 0.001, 0.125, 1e-6, 1e9, 1e13, 1e14})
            expectDouble(n * scale);
    std::uniform_real_distribution<double> amounts(-1e7, 1e7);
    for (int i = 0; i < 100000; ++i)
        expectDouble(amounts(random));
    // Neighbours of the powers of ten, where the layout and the digit count change.
    for (int e = -20; e <= 25; ++e) {
        // The walk starts 50 steps below the power and takes 100 upward, so it crosses the power
        // itself and ends 49 steps above it.
        double v = std::pow(10.0, e);
        for (int k = 0; k < 50; ++k)
            v = std::nextafter(v, 0.0);
        for (int k = 0; k < 100; ++k, v = std::nextafter(v, HUGE_VAL))
            expectDouble(v);
    }
}

TEST(DecimalText, SinglesMatchTheExactRounding)
{
    const float cases[] = {0.1f, 1234.567f, 12345678.f, 16777216.f, 16777217.f, 0.25f, 1e-5f, 9.999999e9f, 8.6e9f,
                           8.600001e9f, FLT_MIN, FLT_MAX, FLT_TRUE_MIN, -FLT_MAX, 3.4028235e38f, 1e10f, 1e-38f,
                           0.0f, -0.0f, 100.f, 1e7f, 9999999.f, 1.1754942e-38f};
    for (float v : cases)
        expectSingle(v);
    // Seven digits cannot hold the eight of 12345678, so it is rounded to 1.234568 with an
    // exponent; the fixed form ends below 10 to the 7th.
    EXPECT_EQ(fastSingle(12345678.f), "1.234568E+07");
    EXPECT_EQ(fastSingle(0.1f), "0.1");

    std::mt19937 random(20030701);
    for (int i = 0; i < 200000; ++i) {
        // std::bit_cast needs source and target of equal size, hence the narrowing of the engine's
        // result to 32 bits.
        const float v = std::bit_cast<float>(std::uint32_t(random()));
        if (std::isfinite(v))
            expectSingle(v);
    }
    for (int n = -100000; n <= 100000; ++n)
        expectSingle(float(n) * 0.25f);
    // Halves at the eighth digit: exact ties, which go to the even digit.
    for (int n = 1000000; n < 1040000; ++n)
        expectSingle(float(n) + 0.5f);
    // Steps of 0.0000005 reach 0.0001 at n = 200, so the sweep passes from the exponent form into
    // the fixed form.
    for (int n = 1; n < 40000; ++n)
        expectSingle(float(n) * 0.0000005f);
    // Every Single in a stretch where its spacing is coarser than 7-digit decimals.
    for (float v = 8.59e9f, k = 0; k < 20000; ++k, v = std::nextafter(v, HUGE_VALF))
        expectSingle(v);
    for (int e = -37; e <= 38; ++e) {
        // The power is taken in double and then narrowed; 1e38 is still below FLT_MAX, so the walk
        // stays among finite values.
        float v = float(std::pow(10.0, e));
        for (int k = 0; k < 200; ++k)
            v = std::nextafter(v, 0.0f);
        for (int k = 0; k < 400; ++k, v = std::nextafter(v, HUGE_VALF))
            expectSingle(v);
    }
}

TEST(DecimalText, CurrencyMatchesTheFixedForm)
{
    // The values around 0.00005 lie at the border between rounding to nothing and to 0.0001, on
    // both sides of zero. Others sit near 1e11 and at the ends of the 64-bit currency range.
    const double cases[] = {0, -0.0, 12.34567, 1000, -0.5, 0.00005, -0.00005, 0.000049, 1.23455, 2.675, 1e11 - 0.00005,
                            99999999999.9999, 1e11, 5e14, 922337203685477.5807, -922337203685477.5808, 0.1 + 0.2,
                            1e-9, -1e-9, 123456789.12345};
    for (double v : cases) {
        std::string out;
        DecimalText::appendCurrency(out, v);
        EXPECT_EQ(out, currencyReference(v)) << std::hexfloat << v;
    }
    std::mt19937_64 random(20030701);
    std::uniform_real_distribution<double> amounts(-2e11, 2e11);
    for (int i = 0; i < 200000; ++i) {
        // Odd turns take an arbitrary amount, which needs rounding. Even turns take a whole number
        // divided by 10000, for example 123456 / 10000 = 12.3456, which has at most four decimals
        // and must come back unchanged.
        const double v = i % 2 ? amounts(random) : std::round(amounts(random) * 100) / 10000.0;
        std::string out;
        DecimalText::appendCurrency(out, v);
        ASSERT_EQ(out, currencyReference(v)) << std::hexfloat << v;
    }
}
