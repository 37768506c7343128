#pragma once

#include <string>

// Fractional numbers in the default text form of their type: the value
// rounded to its significant digits (15 for Double, 7 for Single) in the
// general form of printf's "%.*G" (trailing zeros dropped, exponent form
// outside 1E-05 to 10^digits), and Currency rounded to 4 decimals. Zero is
// "0" whatever its sign.
//
// The shortest round-trip digits are used wherever they are provably the
// rounded digits: for a normal Double whose shortest form has at most 15
// digits (every decimal of up to 15 digits comes back from the nearest
// Double), and for a Single whose spacing is finer than the 7-digit
// decimals around it. Anything else takes the exact rounding.
class DecimalText {
public:
    static void appendDouble(std::string& out, double value);
    static void appendSingle(std::string& out, float value);
    static void appendCurrency(std::string& out, double value);
    // The exact rounding to the given significant digits.
    static void appendRounded(std::string& out, double value, int significantDigits);
};
