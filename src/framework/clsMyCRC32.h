#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <string>

// The checksum under every certification key: the IEEE 802.3 CRC-32 of a
// text's Windows-1252 bytes from its second character on (the first character
// is not part of the sum), returned as a signed 32-bit value.
class clsMyCRC32 {
public:
    qint32 GetCRC32(const QString& text) const;

    // The CRC-32 of the bytes of a Windows-1252 text, skipping the first byte.
    static qint32 ofAnsi(const QByteArray& ansi);
    static qint32 ofAnsi(const char* bytes, qsizetype size);
    static qint32 ofAnsi(const std::string& ansi) { return ofAnsi(ansi.data(), qsizetype(ansi.size())); }
    // Windows-1252 bytes of a text; a character the code page lacks becomes "?".
    static QByteArray toAnsi(const QString& text);
    // Writes the Windows-1252 bytes at p (room for one byte per character)
    // and returns their end.
    static char* writeAnsi(char* p, QStringView text);
};
