// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/updatesignature.h"

#include <QFile>
#include <QMutex>

#include <sodium.h>

#ifndef TALLIX_UPDATE_PUBLIC_KEY
#define TALLIX_UPDATE_PUBLIC_KEY ""
#endif

namespace tallix {

// These tie the header's sizes to libsodium's constants; a mismatch stops the build.
static_assert(InstallerSignature::PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(InstallerSignature::SignatureBytes == crypto_sign_BYTES);

namespace {

// The lock guards the override key, which setTrustedPublicKey may change while another thread
// verifies.
QMutex g_keyLock;
QByteArray g_overrideKey;

bool sodiumReady()
{
    // The static is initialised once, even with several threads. sodium_init returns 0 or 1 on
    // success and -1 on failure.
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

} // namespace

QByteArray InstallerSignature::trustedPublicKey()
{
    {
        // The override is copied out under the lock, and the lock is released before the
        // compiled-in key is decoded.
        QMutexLocker lock(&g_keyLock);
        if (!g_overrideKey.isEmpty()) {
            return g_overrideKey;
        }
    }
    // The build gives the key as hex text; 64 hex digits make the 32 bytes.
    const QByteArray key = QByteArray::fromHex(TALLIX_UPDATE_PUBLIC_KEY);
    // A build without a key of its own (or with a placeholder of zeros) accepts nothing.
    if (key.size() != PublicKeyBytes || key.count('\0') == key.size()) {
        return {};
    }
    return key;
}

void InstallerSignature::setTrustedPublicKey(const QByteArray &key)
{
    QMutexLocker lock(&g_keyLock);
    // Setting an empty key brings the compiled-in one back, because trustedPublicKey uses only a
    // non-empty override.
    g_overrideKey = key;
}

QByteArray InstallerSignature::parseSignature(const QByteArray &file)
{
    // Exactly 64 bytes are taken as the raw signature. The Base64 form of 64 bytes is 88
    // characters, so the two forms never collide.
    if (file.size() == SignatureBytes) {
        return file;
    }
    const QByteArray text = file.trimmed();
    // More than 200 characters cannot be one Base64 signature, so such text is not decoded.
    if (text.isEmpty() || text.size() > 200) {
        return {};
    }
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == SignatureBytes ? decoded.decoded : QByteArray();
}

bool InstallerSignature::verify(QByteArrayView bytes, const QByteArray &signature)
{
    const QByteArray key = trustedPublicKey();
    if (!sodiumReady() || key.size() != PublicKeyBytes || signature.size() != SignatureBytes) {
        return false;
    }
    return ::crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                         reinterpret_cast<const unsigned char *>(bytes.data()),
                                         static_cast<unsigned long long>(bytes.size()),
                                         reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

bool InstallerSignature::verifyFile(const QString &path, const QByteArray &signature)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 size = file.size();
    // An empty file cannot be mapped, so it is checked as zero bytes.
    if (size == 0) {
        return verify({}, signature);
    }
    const uchar *bytes = file.map(0, size);
    if (!bytes) {
        return false;
    }
    const bool ok = verify(QByteArrayView(reinterpret_cast<const char *>(bytes), size), signature);
    // The mapping is released before returning, whatever verify said.
    file.unmap(const_cast<uchar *>(bytes));
    return ok;
}

} // namespace tallix
