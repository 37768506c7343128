#include "exchange/SealedFile.h"

#include <QFile>
#include <QObject>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <sodium.h>
#include <vector>

namespace {

// File layout: magic, version byte, Argon2id salt, secretstream header, then
// chunks of at most chunkSize plain bytes, each followed by its tag; the last
// chunk carries the final tag. The magic, version and salt are authenticated
// as the first chunk's additional data.
constexpr char magic[] = "TALLYROLL-SEALED";
constexpr qsizetype magicSize = sizeof(magic) - 1;
constexpr unsigned char formatVersion = 1;
constexpr qsizetype chunkSize = 64 * 1024;
constexpr qsizetype saltSize = crypto_pwhash_SALTBYTES;
constexpr qsizetype streamHeaderSize = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qsizetype prefixSize = magicSize + 1 + saltSize;
// Key derivation cost of format version 1 (libsodium's "interactive" limits).
constexpr unsigned long long kdfOps = 2;
constexpr size_t kdfMemory = 64 * 1024 * 1024;

using Key = std::array<unsigned char, crypto_secretstream_xchacha20poly1305_KEYBYTES>;

void ensureSodium()
{
    if (sodium_init() < 0)
        throw SealedFileError(QObject::tr("The encryption library could not be started."));
}

// Wipes the derived key when it leaves scope.
struct ScopedKey {
    Key key{};
    ~ScopedKey() { sodium_memzero(key.data(), key.size()); }
};

void deriveKey(ScopedKey& out, const QString& password, const unsigned char* salt)
{
    QByteArray secret = password.toUtf8();
    const int rc = crypto_pwhash(out.key.data(), out.key.size(), secret.constData(),
                                 static_cast<unsigned long long>(secret.size()), salt, kdfOps, kdfMemory,
                                 crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(secret.data(), static_cast<size_t>(secret.size()));
    if (rc != 0)
        throw SealedFileError(QObject::tr("There is not enough memory to derive the export file key."));
}

void openInput(QFile& in)
{
    if (!in.open(QIODevice::ReadOnly))
        throw SealedFileError(QObject::tr("The file %1 cannot be read: %2")
                                  .arg(QFileInfo(in.fileName()).fileName(), in.errorString()));
}

// The output is the user's alone: certified data, sealed or opened.
void openOutput(QSaveFile& out)
{
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw SealedFileError(QObject::tr("The file %1 cannot be written: %2")
                                  .arg(QFileInfo(out.fileName()).fileName(), out.errorString()));
}

void write(QSaveFile& out, const void* data, qsizetype size)
{
    if (out.write(static_cast<const char*>(data), size) != size)
        throw SealedFileError(QObject::tr("The file %1 cannot be written: %2")
                                  .arg(QFileInfo(out.fileName()).fileName(), out.errorString()));
}

void commit(QSaveFile& out)
{
    if (!out.commit())
        throw SealedFileError(QObject::tr("The file %1 cannot be written: %2")
                                  .arg(QFileInfo(out.fileName()).fileName(), out.errorString()));
}

QByteArray readChunk(QFile& in, qsizetype size)
{
    QByteArray data = in.read(size);
    if (in.error() != QFileDevice::NoError)
        throw SealedFileError(QObject::tr("The file %1 cannot be read: %2")
                                  .arg(QFileInfo(in.fileName()).fileName(), in.errorString()));
    return data;
}

SealedFileError damaged(const QString& path)
{
    return SealedFileError(QObject::tr("The export file %1 cannot be opened: the password is wrong "
                                       "or the file is damaged.").arg(QFileInfo(path).fileName()));
}

SealedFileError incomplete(const QString& path)
{
    return SealedFileError(QObject::tr("The export file %1 is incomplete; it may have been cut off "
                                       "while it was copied.").arg(QFileInfo(path).fileName()));
}

} // namespace

void sealFile(const QString& plainPath, const QString& sealedPath, const QString& password)
{
    ensureSodium();
    QFile in(plainPath);
    openInput(in);
    QSaveFile out(sealedPath);
    openOutput(out);

    QByteArray prefix(magic, magicSize);
    prefix.append(static_cast<char>(formatVersion));
    std::array<unsigned char, saltSize> salt{};
    randombytes_buf(salt.data(), salt.size());
    prefix.append(reinterpret_cast<const char*>(salt.data()), saltSize);

    ScopedKey key;
    deriveKey(key, password, salt.data());
    crypto_secretstream_xchacha20poly1305_state state;
    std::array<unsigned char, streamHeaderSize> header{};
    crypto_secretstream_xchacha20poly1305_init_push(&state, header.data(), key.key.data());
    write(out, prefix.constData(), prefix.size());
    write(out, header.data(), header.size());

    std::vector<unsigned char> cipher(chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES);
    bool first = true;
    QByteArray chunk = readChunk(in, chunkSize);
    for (;;) {
        const QByteArray next = chunk.size() == chunkSize ? readChunk(in, chunkSize) : QByteArray();
        const bool last = next.isEmpty();
        unsigned long long cipherSize = 0;
        crypto_secretstream_xchacha20poly1305_push(
            &state, cipher.data(), &cipherSize, reinterpret_cast<const unsigned char*>(chunk.constData()),
            static_cast<unsigned long long>(chunk.size()),
            first ? reinterpret_cast<const unsigned char*>(prefix.constData()) : nullptr,
            first ? static_cast<unsigned long long>(prefix.size()) : 0,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        write(out, cipher.data(), static_cast<qsizetype>(cipherSize));
        if (last)
            break;
        first = false;
        chunk = next;
    }
    sodium_memzero(&state, sizeof state);
    commit(out);
}

namespace {

// Reads the sealed file through to its final tag, handing each plain chunk to
// the sink (none when only checking); throws at the first fault.
void readSealedFile(const QString& sealedPath, const QString& password, QSaveFile* out)
{
    ensureSodium();
    QFile in(sealedPath);
    openInput(in);

    const QByteArray prefix = readChunk(in, prefixSize);
    if (prefix.size() < magicSize || !prefix.startsWith(QByteArray(magic, magicSize)))
        throw SealedFileError(QObject::tr("The file %1 is not an export file of this program.")
                                  .arg(QFileInfo(sealedPath).fileName()));
    if (prefix.size() < prefixSize)
        throw incomplete(sealedPath);
    if (static_cast<unsigned char>(prefix.at(magicSize)) != formatVersion)
        throw SealedFileError(QObject::tr("The export file %1 was made by another version of this "
                                          "program and cannot be opened.").arg(QFileInfo(sealedPath).fileName()));
    const QByteArray header = readChunk(in, streamHeaderSize);
    if (header.size() < streamHeaderSize)
        throw incomplete(sealedPath);

    ScopedKey key;
    deriveKey(key, password, reinterpret_cast<const unsigned char*>(prefix.constData()) + magicSize + 1);
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &state, reinterpret_cast<const unsigned char*>(header.constData()), key.key.data()) != 0)
        throw damaged(sealedPath);

    std::vector<unsigned char> plain(chunkSize);
    bool first = true;
    for (;;) {
        const QByteArray cipher = readChunk(in, chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES);
        if (cipher.isEmpty())
            throw incomplete(sealedPath);
        unsigned long long plainSize = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, plain.data(), &plainSize, &tag, reinterpret_cast<const unsigned char*>(cipher.constData()),
                static_cast<unsigned long long>(cipher.size()),
                first ? reinterpret_cast<const unsigned char*>(prefix.constData()) : nullptr,
                first ? static_cast<unsigned long long>(prefix.size()) : 0) != 0)
            throw damaged(sealedPath);
        if (out)
            write(*out, plain.data(), static_cast<qsizetype>(plainSize));
        first = false;
        if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
            if (!in.atEnd())
                throw damaged(sealedPath);
            break;
        }
    }
    sodium_memzero(&state, sizeof state);
    sodium_memzero(plain.data(), plain.size());
}

} // namespace

void openSealedFile(const QString& sealedPath, const QString& plainPath, const QString& password)
{
    QSaveFile out(plainPath);
    openOutput(out);
    readSealedFile(sealedPath, password, &out);
    commit(out);
}

void checkSealedFile(const QString& sealedPath, const QString& password)
{
    readSealedFile(sealedPath, password, nullptr);
}
