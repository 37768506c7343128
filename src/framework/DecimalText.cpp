#include "framework/DecimalText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// 10^0 to 10^22, each exact in a Double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits of a rounded 7-digit whole number (10^7 when the rounding
// carried) scaled by 10^-decimals.
Digits sevenDigits(bool negative, long long whole, int decimals)
{
    Digits d;
    d.negative = negative;
    if (whole >= 10000000) {
        d.digits[0] = '1';
        d.count = 1;
        d.exponent = 7 - decimals;
        return d;
    }
    auto rest = unsigned(whole);
    for (int i = 6; i >= 0; --i) {
        d.digits[i] = char('0' + rest % 10);
        rest /= 10;
    }
    d.count = 7;
    d.exponent = 6 - decimals;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

char* copy(char* p, const char* from, int count)
{
    std::memcpy(p, from, size_t(count));
    return p + count;
}

char* zeros(char* p, int count)
{
    std::memset(p, '0', size_t(count));
    return p + count;
}

// The layout of printf's "%.*G" for digits already rounded to at most
// significantDigits.
char* writeGeneral(char* p, const Digits& d, int significantDigits)
{
    if (d.negative)
        *p++ = '-';
    const int e = d.exponent;
    if (e < -4 || e >= significantDigits) {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = '.';
            p = copy(p, d.digits + 1, d.count - 1);
        }
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        const int magnitude = std::abs(e);
        if (magnitude < 10)
            *p++ = '0';
        return std::to_chars(p, p + 4, magnitude).ptr;
    }
    if (e >= 0) {
        const int whole = e + 1;
        if (d.count <= whole)
            return zeros(copy(p, d.digits, d.count), whole - d.count);
        p = copy(p, d.digits, whole);
        *p++ = '.';
        return copy(p, d.digits + whole, d.count - whole);
    }
    *p++ = '0';
    *p++ = '.';
    return copy(zeros(p, -e - 1), d.digits, d.count);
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

template <typename Write> void appendWith(std::string& out, Write write)
{
    char buf[DecimalText::kMaxLength];
    out.append(buf, size_t(write(buf) - buf));
}

} // namespace

char* DecimalText::writeRounded(char* p, double value, int significantDigits)
{
    if (value == 0.0) {
        *p = '0';
        return p + 1;
    }
    const char* end = std::to_chars(p, p + kMaxLength, value, std::chars_format::general, significantDigits).ptr;
    for (char* c = p; c < end; ++c)
        if (*c == 'e')
            *c = 'E';
    return const_cast<char*>(end);
}

char* DecimalText::writeDouble(char* p, double value)
{
    constexpr int kDigits = 15;
    if (value == 0.0) {
        *p = '0';
        return p + 1;
    }
    if (!std::isnormal(value))
        return writeRounded(p, value, kDigits);
    // A decimal of at most 6 decimals and 15 digits that reads back as the
    // value is its rounded form; most entered amounts are such decimals.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e9) {
        const long long scaled = std::llround(value * 1e6);
        if (double(scaled) / 1e6 == value)
            return writeGeneral(p, scaledDigits(scaled, 6), kDigits);
    } else if (magnitude < 1e15 && value == std::trunc(value)) {
        return writeGeneral(p, scaledDigits((long long)value, 0), kDigits);
    }
    const Digits d = shortestDigits(value);
    if (d.count > kDigits)
        return writeRounded(p, value, kDigits);
    return writeGeneral(p, d, kDigits);
}

char* DecimalText::writeSingle(char* p, float value)
{
    constexpr int kDigits = 7;
    if (value == 0.0f) {
        *p = '0';
        return p + 1;
    }
    if (!std::isnormal(value))
        return writeRounded(p, double(value), kDigits);
    // From 1E-06 to 10^7 the value times the power of ten that leaves 7
    // whole digits is exact in a Double, so rounding it (half to even, as
    // printf does) gives the digits directly.
    const double magnitude = std::fabs(double(value));
    if (magnitude >= 1e-6 && magnitude < 1e7) {
        const int binaryExponent = int((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF) - 127;
        int decimals = kDigits - 1 - ((binaryExponent * 1233) >> 12);
        double scaled = magnitude * kExactPowersOfTen[decimals];
        while (scaled < 1e6)
            scaled = magnitude * kExactPowersOfTen[++decimals];
        while (scaled >= 1e7)
            scaled = magnitude * kExactPowersOfTen[--decimals];
        const long long whole = std::llrint(scaled);
        return writeGeneral(p, sevenDigits(value < 0, whole, decimals), kDigits);
    }
    const Digits d = shortestDigits(value);
    // The shortest digits are the rounded ones when no other 7-digit decimal
    // lies as close: the Single's spacing must be finer than the decimals'.
    // Just below a power of ten the decimals are ten times finer.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const double spacing = std::ldexp(1.0, binaryExponent - std::numeric_limits<float>::digits);
    const int decade = d.count == 1 && d.digits[0] == '1' ? d.exponent - 1 : d.exponent;
    if (d.count > kDigits || spacing >= powerOfTen(decade - (kDigits - 1)))
        return writeRounded(p, double(value), kDigits);
    return writeGeneral(p, d, kDigits);
}

char* DecimalText::writeCurrency(char* p, double value)
{
    // Whole ten-thousandths, exact while they stay far inside a Double's digits.
    const double scaled = std::round(value * 10000.0);
    if (std::fabs(scaled) < 1e15) {
        const long long units = (long long)scaled;
        if (units == 0) {
            *p = '0';
            return p + 1;
        }
        const unsigned long long magnitude = units < 0 ? 0ULL - (unsigned long long)units : (unsigned long long)units;
        if (units < 0)
            *p++ = '-';
        p = std::to_chars(p, p + kMaxLength, magnitude / 10000).ptr;
        unsigned fraction = unsigned(magnitude % 10000);
        if (fraction == 0)
            return p;
        char decimals[4];
        for (int i = 3; i >= 0; --i) {
            decimals[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        int length = 4;
        while (decimals[length - 1] == '0')
            --length;
        *p++ = '.';
        return copy(p, decimals, length);
    }
    // Far beyond the currency range the fixed form would not fit: the general form.
    char buf[kMaxLength];
    const auto r = std::to_chars(buf, buf + sizeof buf, scaled / 10000.0, std::chars_format::fixed, 4);
    if (r.ec != std::errc())
        return writeRounded(p, value, 15);
    const char* end = r.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') {
        *p = '0';
        return p + 1;
    }
    return copy(p, buf, int(end - buf));
}

void DecimalText::appendDouble(std::string& out, double value)
{
    appendWith(out, [&](char* p) { return writeDouble(p, value); });
}

void DecimalText::appendSingle(std::string& out, float value)
{
    appendWith(out, [&](char* p) { return writeSingle(p, value); });
}

void DecimalText::appendCurrency(std::string& out, double value)
{
    appendWith(out, [&](char* p) { return writeCurrency(p, value); });
}

void DecimalText::appendRounded(std::string& out, double value, int significantDigits)
{
    appendWith(out, [&](char* p) { return writeRounded(p, value, significantDigits); });
}
