/*
 * Turns text into Windows-1252 bytes, one per UTF-16 unit, and runs zlib's CRC-32 over them from
 * the second byte on. GetCRC32 chains the two steps.
 */
#include "framework/clsMyCRC32.h"

#include <zlib.h>

namespace {

// Windows-1252 bytes 0x80 to 0x9F and the characters they stand for; the
// five unused positions have none.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char ansiByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The euro sign 0x20AC at index 0 becomes byte 0x80, and 0x0178 at index 31 becomes 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray clsMyCRC32::toAnsi(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    writeAnsi(out.data(), text);
    return out;
}

char* clsMyCRC32::writeAnsi(char* p, QStringView text)
{
    for (const QChar ch : text)
        *p++ = ansiByte(ch.unicode());
    return p;
}

qint32 clsMyCRC32::ofAnsi(const QByteArray& ansi)
{
    return ofAnsi(ansi.constData(), ansi.size());
}

qint32 clsMyCRC32::ofAnsi(const char* bytes, qsizetype size)
{
    // With fewer than two bytes nothing is left to sum, and size - 1 would be negative for empty
    // input.
    if (size < 2)
        return 0;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes) + 1, uInt(size - 1));
    return qint32(quint32(crc));
}

qint32 clsMyCRC32::GetCRC32(const QString& text) const
{
    return ofAnsi(toAnsi(text));
}
