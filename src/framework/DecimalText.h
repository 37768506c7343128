#pragma once

#include <string>

// Fractional numbers in the default text form of their type: the value
// rounded to its significant digits (15 for Double, 7 for Single) in the
// general form of printf's "%.*G" (trailing zeros dropped, exponent form
// outside 1E-05 to 10^digits), and Currency rounded to 4 decimals. Zero is
// "0" whatever its sign.
//
// The exact digits are found without the general rounding wherever that is
// provably the same: a Double that is a decimal of up to 15 digits (every
// such decimal comes back from the nearest Double) and a Single between
// 1E-06 and 10^7 (its product with a power of ten is exact). Anything else
// takes the general rounding.
class DecimalText {
public:
    // The most characters one value takes.
    static constexpr int kMaxLength = 32;

    // Each writes at p, which has room for kMaxLength characters, and
    // returns the end of what it wrote.
    static char* writeDouble(char* p, double value);
    static char* writeSingle(char* p, float value);
    static char* writeCurrency(char* p, double value);
    // The general rounding to the given significant digits.
    static char* writeRounded(char* p, double value, int significantDigits);

    static void appendDouble(std::string& out, double value);
    static void appendSingle(std::string& out, float value);
    static void appendCurrency(std::string& out, double value);
    static void appendRounded(std::string& out, double value, int significantDigits);
};
