#include "framework/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A finite value as sign, significant digits (no trailing zeros) and the
// decimal exponent of the first digit.
struct Digits {
    bool negative = false;
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// The shortest digits that read back as the value (scientific form parsed).
template <typename T> Digits shortestDigits(T value)
{
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Digits d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digits[d.count++] = *p;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, r.ptr, d.exponent);
    return d;
}

void appendExponent(std::string& out, int exponent)
{
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e < 10)
        out += '0';
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, e);
    out.append(buf, size_t(r.ptr - buf));
}

// The layout of printf's "%.*G" for digits already rounded to at most
// significantDigits.
void appendGeneral(std::string& out, const Digits& d, int significantDigits)
{
    if (d.negative)
        out += '-';
    const int e = d.exponent;
    if (e < -4 || e >= significantDigits) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, size_t(d.count - 1));
        }
        appendExponent(out, e);
    } else if (e >= 0) {
        const int whole = e + 1;
        if (d.count <= whole) {
            out.append(d.digits, size_t(d.count));
            out.append(size_t(whole - d.count), '0');
        } else {
            out.append(d.digits, size_t(whole));
            out += '.';
            out.append(d.digits + whole, size_t(d.count - whole));
        }
    } else {
        out += "0.";
        out.append(size_t(-e - 1), '0');
        out.append(d.digits, size_t(d.count));
    }
}

// The digits of a whole number scaled by 10^-decimals.
Digits scaledDigits(long long scaled, int decimals)
{
    Digits d;
    d.negative = scaled < 0;
    const unsigned long long magnitude = d.negative ? 0ULL - (unsigned long long)scaled : (unsigned long long)scaled;
    const auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude);
    d.count = int(r.ptr - d.digits);
    d.exponent = d.count - 1 - decimals;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// 10^n for the exponents a Single can reach, each the nearest Double.
double powerOfTen(int n)
{
    static const auto table = [] {
        std::array<double, 100> t{};
        for (int i = 0; i < 100; ++i) {
            char text[8] = {'1', 'e'};
            const char* end = std::to_chars(text + 2, text + sizeof text, i - 60).ptr;
            std::from_chars(text, end, t[size_t(i)]);
        }
        return t;
    }();
    return table[size_t(n + 60)];
}

} // namespace

void DecimalText::appendRounded(std::string& out, double value, int significantDigits)
{
    if (value == 0.0) {
        out += '0';
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significantDigits);
    for (char* p = buf; p < r.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    out.append(buf, size_t(r.ptr - buf));
}

void DecimalText::appendDouble(std::string& out, double value)
{
    constexpr int kDigits = 15;
    if (value == 0.0) {
        out += '0';
        return;
    }
    if (!std::isnormal(value)) {
        appendRounded(out, value, kDigits);
        return;
    }
    // A decimal of at most 6 decimals and 15 digits that reads back as the
    // value is its rounded form; most entered amounts are such decimals.
    if (std::fabs(value) < 1e9) {
        const long long scaled = std::llround(value * 1e6);
        if (double(scaled) / 1e6 == value) {
            appendGeneral(out, scaledDigits(scaled, 6), kDigits);
            return;
        }
    } else if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        appendGeneral(out, scaledDigits((long long)value, 0), kDigits);
        return;
    }
    const Digits d = shortestDigits(value);
    if (d.count > kDigits) {
        appendRounded(out, value, kDigits);
        return;
    }
    appendGeneral(out, d, kDigits);
}

void DecimalText::appendSingle(std::string& out, float value)
{
    constexpr int kDigits = 7;
    if (value == 0.0f) {
        out += '0';
        return;
    }
    if (!std::isnormal(value)) {
        appendRounded(out, double(value), kDigits);
        return;
    }
    // From 1E-06 to 10^7 the value times the power of ten that leaves 7
    // whole digits is exact in a Double, so rounding it (half to even, as
    // printf does) gives the digits directly.
    const double magnitude = std::fabs(double(value));
    if (magnitude >= 1e-6 && magnitude < 1e7) {
        int binaryExponent = 0;
        std::frexp(magnitude, &binaryExponent);
        int decimals = kDigits - 1 - int(std::floor((binaryExponent - 1) * 0.30102999566398120));
        double scaled = magnitude * powerOfTen(decimals);
        while (scaled < 1e6)
            scaled = magnitude * powerOfTen(++decimals);
        while (scaled >= 1e7)
            scaled = magnitude * powerOfTen(--decimals);
        const long long whole = (long long)std::nearbyint(scaled);
        appendGeneral(out, scaledDigits(value < 0 ? -whole : whole, decimals), kDigits);
        return;
    }
    const Digits d = shortestDigits(value);
    // The shortest digits are the rounded ones when no other 7-digit decimal
    // lies as close: the Single's spacing must be finer than the decimals'.
    // Just below a power of ten the decimals are ten times finer.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const double spacing = std::ldexp(1.0, binaryExponent - std::numeric_limits<float>::digits);
    const int decade = d.count == 1 && d.digits[0] == '1' ? d.exponent - 1 : d.exponent;
    if (d.count > kDigits || spacing >= powerOfTen(decade - (kDigits - 1))) {
        appendRounded(out, double(value), kDigits);
        return;
    }
    appendGeneral(out, d, kDigits);
}

void DecimalText::appendCurrency(std::string& out, double value)
{
    // Whole ten-thousandths, exact while they stay far inside a Double's digits.
    const double scaled = std::round(value * 10000.0);
    if (std::fabs(scaled) < 1e15) {
        const long long units = (long long)scaled;
        if (units == 0) {
            out += '0';
            return;
        }
        const unsigned long long magnitude = units < 0 ? 0ULL - (unsigned long long)units : (unsigned long long)units;
        if (units < 0)
            out += '-';
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude / 10000);
        out.append(buf, size_t(r.ptr - buf));
        unsigned fraction = unsigned(magnitude % 10000);
        if (fraction != 0) {
            char decimals[4];
            for (int i = 3; i >= 0; --i) {
                decimals[i] = char('0' + fraction % 10);
                fraction /= 10;
            }
            int length = 4;
            while (decimals[length - 1] == '0')
                --length;
            out += '.';
            out.append(decimals, size_t(length));
        }
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, scaled / 10000.0, std::chars_format::fixed, 4);
    const char* end = r.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        out += '0';
    else
        out.append(buf, size_t(end - buf));
}
