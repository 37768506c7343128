/*
 * Encrypts a file under a password and decrypts or checks it again, chunk by chunk, so memory use
 * does not grow with the file. Sealing writes the prefix and the stream through push, commits,
 * then reads the result back. Opening and checking share readOpening, deriveKey and pullStream,
 * and differ in whether pullStream gets an output. The opening must be read before the key is
 * derived, since it holds the salt. File errors of the output are passed on as SealedFileError.
 */
#include "exchange/SealedFile.h"

#include "platform/FileError.h"
#include "platform/SyncedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <array>
#include <sodium.h>
#include <vector>

namespace {

// File layout: magic, version byte, Argon2id salt, secretstream header, then
// chunks of at most chunkSize plain bytes, each followed by its tag; the last
// chunk carries the final tag. The magic, version and salt are authenticated
// as the first chunk's additional data.
constexpr char magic[] = "TALLYROLL-SEALED";
// Leaves out the string's terminating zero, which is not written to the file.
constexpr qsizetype magicSize = sizeof(magic) - 1;
constexpr unsigned char formatVersion = 1;
// Part of the file format: the reader cuts the stream at this size plus the tag, so another value
// would make existing files fail authentication.
constexpr qsizetype chunkSize = 64 * 1024;
constexpr qsizetype saltSize = crypto_pwhash_SALTBYTES;
constexpr qsizetype streamHeaderSize = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
// 16 magic bytes, 1 version byte and 16 salt bytes make 33.
constexpr qsizetype prefixSize = magicSize + 1 + saltSize;
// Key derivation cost of format version 1 (libsodium's "interactive" limits).
constexpr unsigned long long kdfOps = 2;
// 64 MiB. The costs are not stored in the file, so a change to either one gives other keys and
// needs a new format version.
constexpr size_t kdfMemory = 64 * 1024 * 1024;

using Key = std::array<unsigned char, crypto_secretstream_xchacha20poly1305_KEYBYTES>;

void ensureSodium()
{
    // sodium_init returns 1 when the library is already running, so each entry point can call
    // this; only a negative result is a failure.
    if (sodium_init() < 0)
        throw SealedFileError(QObject::tr("The encryption library could not be started."));
}

// Wipes the derived key when it leaves scope.
struct ScopedKey {
    Key key{};
    // sodium_memzero is used because a plain memset just before the end of an object's life may be
    // optimised away.
    ~ScopedKey() { sodium_memzero(key.data(), key.size()); }
};

void deriveKey(ScopedKey& out, const QString& password, const unsigned char* salt)
{
    QByteArray secret = password.toUtf8();
    const int rc = crypto_pwhash(out.key.data(), out.key.size(), secret.constData(),
                                 static_cast<unsigned long long>(secret.size()), salt, kdfOps, kdfMemory,
                                 crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is looked at, so that the throw below cannot skip it.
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

// Returns fewer bytes than asked for at the end of the file, and none once past it. The callers
// read a short result as the end, so a read error has to be told apart here.
QByteArray readChunk(QFile& in, qsizetype size)
{
    QByteArray data = in.read(size);
    if (in.error() != QFileDevice::NoError)
        throw SealedFileError(QObject::tr("The file %1 cannot be read: %2")
                                  .arg(QFileInfo(in.fileName()).fileName(), in.errorString()));
    return data;
}

// A wrong key and altered bytes both show up as a failed authentication, so one message has to
// cover both.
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

// The prefix and stream header of a sealed file, checked for form.
struct Opening {
    QByteArray prefix;
    QByteArray header;
    // Points into prefix, so it is valid only while this object lives and once the prefix has its
    // full 33 bytes, which readOpening ensures.
    const unsigned char* salt() const { return reinterpret_cast<const unsigned char*>(prefix.constData()) + magicSize + 1; }
};

Opening readOpening(QFile& in, const QString& path)
{
    Opening o;
    o.prefix = readChunk(in, prefixSize);
    // The magic is tested before the length, so that a short foreign file is not called
    // incomplete: 10 bytes of any content are no export file, while 20 bytes that start with the
    // magic are a cut-off one.
    if (o.prefix.size() < magicSize || !o.prefix.startsWith(QByteArray(magic, magicSize)))
        throw SealedFileError(QObject::tr("The file %1 is not an export file of this program.")
                                  .arg(QFileInfo(path).fileName()));
    if (o.prefix.size() < prefixSize)
        throw incomplete(path);
    if (static_cast<unsigned char>(o.prefix.at(magicSize)) != formatVersion)
        throw SealedFileError(QObject::tr("The export file %1 was made by another version of this "
                                          "program and cannot be opened.").arg(QFileInfo(path).fileName()));
    o.header = readChunk(in, streamHeaderSize);
    if (o.header.size() < streamHeaderSize)
        throw incomplete(path);
    return o;
}

// Authenticates the stream to its final tag and the end of the file; the
// plain bytes go to the output when there is one.
void pullStream(QFile& in, const Opening& o, const Key& key, const QString& path, SyncedFile* out)
{
    crypto_secretstream_xchacha20poly1305_state state;
    // A wrong password is not noticed here; it shows when the first chunk fails to authenticate.
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &state, reinterpret_cast<const unsigned char*>(o.header.constData()), key.data()) != 0)
        throw damaged(path);
    std::vector<unsigned char> plain(chunkSize);
    bool first = true;
    for (;;) {
        // A full chunk is 65536 plain bytes plus 17 bytes of overhead, 65553 in all; only the last
        // one may be shorter.
        const QByteArray cipher = readChunk(in, chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES);
        // The file ended on a chunk boundary before the final tag. A cut inside a chunk fails
        // authentication instead and is reported as damaged.
        if (cipher.isEmpty())
            throw incomplete(path);
        unsigned long long plainSize = 0;
        unsigned char tag = 0;
        // The additional data must be exactly the prefix for the first chunk and nothing for the
        // later ones, as push wrote them; otherwise authentication fails.
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, plain.data(), &plainSize, &tag, reinterpret_cast<const unsigned char*>(cipher.constData()),
                static_cast<unsigned long long>(cipher.size()),
                first ? reinterpret_cast<const unsigned char*>(o.prefix.constData()) : nullptr,
                first ? static_cast<unsigned long long>(o.prefix.size()) : 0) != 0)
            throw damaged(path);
        // Each chunk is written once it has authenticated, but before the end of the stream is
        // known to be there. The caller must therefore commit only after this function returns.
        if (out)
            out->write(reinterpret_cast<const char*>(plain.data()), static_cast<qsizetype>(plainSize));
        first = false;
        if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
            // Bytes after the final chunk are not covered by any tag, so their presence alone is
            // an error.
            if (!in.atEnd())
                throw damaged(path);
            break;
        }
    }
    sodium_memzero(&state, sizeof state);
    sodium_memzero(plain.data(), plain.size());
}

// Reads one chunk ahead, because the final tag has to go on the last chunk and a full chunk does
// not tell whether more follows. 100000 bytes become chunks of 65536 and 34464; 131072 bytes
// become two full chunks, the second one final.
void push(SyncedFile& out, QFile& in, const QByteArray& prefix, const Key& key)
{
    crypto_secretstream_xchacha20poly1305_state state;
    std::array<unsigned char, streamHeaderSize> header{};
    crypto_secretstream_xchacha20poly1305_init_push(&state, header.data(), key.data());
    out.write(prefix);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());

    std::vector<unsigned char> cipher(chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES);
    bool first = true;
    QByteArray chunk = readChunk(in, chunkSize);
    for (;;) {
        // A chunk below full size is already the end of the file. An empty input still yields one
        // empty chunk with the final tag, so that pullStream finds a proper end.
        const QByteArray next = chunk.size() == chunkSize ? readChunk(in, chunkSize) : QByteArray();
        const bool last = next.isEmpty();
        unsigned long long cipherSize = 0;
        crypto_secretstream_xchacha20poly1305_push(
            &state, cipher.data(), &cipherSize, reinterpret_cast<const unsigned char*>(chunk.constData()),
            static_cast<unsigned long long>(chunk.size()),
            first ? reinterpret_cast<const unsigned char*>(prefix.constData()) : nullptr,
            first ? static_cast<unsigned long long>(prefix.size()) : 0,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        out.write(reinterpret_cast<const char*>(cipher.data()), static_cast<qsizetype>(cipherSize));
        if (last)
            break;
        first = false;
        chunk = next;
    }
    sodium_memzero(&state, sizeof state);
}

// The written file read back: its size, its prefix and every chunk's authentication.
void readBack(const QString& path, const QByteArray& prefix, qint64 size, const Key& key)
{
    QFile in(path);
    openInput(in);
    if (in.size() != size)
        throw SealedFileError(QObject::tr("The file %1 holds %2 of its %3 bytes.").arg(path).arg(in.size()).arg(size));
    const Opening o = readOpening(in, path);
    if (o.prefix != prefix)
        throw damaged(path);
    pullStream(in, o, key, path, nullptr);
}

} // namespace

void sealFile(const QString& plainPath, const QString& sealedPath, const QString& password)
{
    ensureSodium();
    QFile in(plainPath);
    openInput(in);

    QByteArray prefix(magic, magicSize);
    prefix.append(static_cast<char>(formatVersion));
    std::array<unsigned char, saltSize> salt{};
    // A new salt for each file gives a different key each time, even for the same password.
    randombytes_buf(salt.data(), salt.size());
    prefix.append(reinterpret_cast<const char*>(salt.data()), saltSize);
    ScopedKey key;
    deriveKey(key, password, salt.data());

    try {
        SyncedFile out(sealedPath);
        push(out, in, prefix, key.key);
        out.commit();
        try {
            readBack(sealedPath, prefix, out.size(), key.key);
        } catch (const SealedFileError& e) {
            // The commit has already given the file its name, so a failed read-back has to remove
            // it explicitly.
            QFile::remove(sealedPath);
            throw SealedFileError(QObject::tr("The export file %1 did not read back whole and was removed: %2")
                                      .arg(QFileInfo(sealedPath).fileName(), e.message()));
        }
    } catch (const FileError& e) {
        throw SealedFileError(e.message());
    }
}

void openSealedFile(const QString& sealedPath, const QString& plainPath, const QString& password)
{
    ensureSodium();
    QFile in(sealedPath);
    openInput(in);
    // The form is checked first, so a foreign or cut-off file is refused without the cost of
    // deriving a key.
    const Opening o = readOpening(in, sealedPath);
    ScopedKey key;
    deriveKey(key, password, o.salt());
    try {
        SyncedFile out(plainPath, SyncedFile::Kind::Work);
        pullStream(in, o, key.key, sealedPath, &out);
        // Reached only after the final tag and the end of the file were seen; when pullStream
        // throws, the output is never committed.
        out.commit();
    } catch (const FileError& e) {
        throw SealedFileError(e.message());
    }
}

void checkSealedFile(const QString& sealedPath, const QString& password)
{
    ensureSodium();
    QFile in(sealedPath);
    openInput(in);
    const Opening o = readOpening(in, sealedPath);
    ScopedKey key;
    deriveKey(key, password, o.salt());
    pullStream(in, o, key.key, sealedPath, nullptr);
}
